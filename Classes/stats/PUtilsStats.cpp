#include "PUtils.h"

#include <cmath>

#include "PUtilsDetail.h"
#include "engine/platform/KeyValueStore.h"

using putils_detail::flush;
using putils_detail::store;

namespace {

constexpr const char* kMaxScore = "maxScore";
constexpr const char* kTotalGame = "totalGame";
constexpr const char* kStartGameTime = "startGameTime";
constexpr const char* kCostInGameTime = "costInGameTime";
constexpr const char* kCleanRowAndColNum = "CleanRowAndColNum";
constexpr const char* kDoubleCleanNum = "doubleCleanNum";
constexpr const char* kCostTiledNum = "costTiledNum";
constexpr const char* kCompGame = "CompGame";

// The largest whole number a double holds exactly.
constexpr double kMaxExactSeconds = 9007199254740992.0;

// Epoch seconds pass 32 bits in 2038; a double keeps them exact (and a plist
// <real> of whole digits stays readable).
void storeStartTimeNow() {
    const int64_t now = putils_detail::epochSeconds();
    store()->setDoubleForKey(kStartGameTime, static_cast<double>(now < 0 ? 0 : now));
}

void addToCounter(const char* key, int64_t n) {
    store()->setIntegerForKey(key, putils_detail::saturatingAdd(store()->getIntegerForKey(key, 0), n));
    flush();
}

} // namespace

int PUtils::getGameMaxScore() { return store()->getIntegerForKey(kMaxScore, 0); }

void PUtils::saveGameMaxScore(int score) {
    if (score <= getGameMaxScore()) return;
    store()->setIntegerForKey(kMaxScore, score);
    flush();
}

int PUtils::getGameTimeNumber() { return store()->getIntegerForKey(kTotalGame, 0); }

void PUtils::addGameTimeNumber() {
    engine::KeyValueStore* kv = store();
    kv->setIntegerForKey(kTotalGame, putils_detail::saturatingAdd(getGameTimeNumber(), 1));
    storeStartTimeNow();
    kv->setIntegerForKey(kCleanRowAndColNum, 0);
    kv->setIntegerForKey(kDoubleCleanNum, 0);
    kv->setIntegerForKey(kCostTiledNum, 0);
    kv->setIntegerForKey(kCostInGameTime, 0);
    kv->setBoolForKey(kCompGame, false);
    flush();
}

void PUtils::saveGameStartTime() {
    storeStartTimeNow();
    flush();
}

int64_t PUtils::getGameStartTime() {
    if (!store()->isKeyExist(kStartGameTime)) return putils_detail::epochSeconds();
    // Also reads a value stored as an integer; anything not a whole
    // non-negative number of seconds reads as 0 or the largest exact one.
    const double seconds = std::floor(store()->getDoubleForKey(kStartGameTime, 0.0));
    if (!(seconds > 0.0)) return 0;
    return static_cast<int64_t>(seconds < kMaxExactSeconds ? seconds : kMaxExactSeconds);
}

int PUtils::getOneGameCleanRowAndColoumNum() { return store()->getIntegerForKey(kCleanRowAndColNum, 0); }

void PUtils::saveOneGameCleanRowAndColoumNum(int n) { addToCounter(kCleanRowAndColNum, n); }

int PUtils::getHighTwoCleanNum() { return store()->getIntegerForKey(kDoubleCleanNum, 0); }

void PUtils::saveHighTwoCleanNum(int n) { addToCounter(kDoubleCleanNum, n); }

int PUtils::getCostTiledNumber() { return store()->getIntegerForKey(kCostTiledNum, 0); }

void PUtils::saveCostTiledNumber(int n) { addToCounter(kCostTiledNum, n); }

int PUtils::getSavedCostInGameTime() { return store()->getIntegerForKey(kCostInGameTime, 0); }

void PUtils::saveCostInGameTime(int64_t seconds) {
    // A stretch measured across a clock set back is unknown, not negative.
    addToCounter(kCostInGameTime, seconds < 0 ? 0 : seconds);
}
