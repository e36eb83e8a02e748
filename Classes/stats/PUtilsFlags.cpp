#include "PUtils.h"

#include "Classes/analytics/AppsflyerHelper.h"
#include "PUtilsDetail.h"
#include "engine/platform/KeyValueStore.h"

using putils_detail::flush;
using putils_detail::numberedKey;
using putils_detail::store;

namespace {

constexpr const char* kGameTheme = "gameTheme";
constexpr const char* kGameABTest = "gameABTest";

void setFlag(const std::string& key) {
    store()->setBoolForKey(key, true);
    flush();
}

std::string noviceKey(int step) { return numberedKey("noviceComplete", step); }
std::string retentionKey(int i) { return numberedKey("isStatisFaceBook", i); }
std::string gamesPlayedKey(int i) { return numberedKey("fbDayStatis", i); }
std::string scoreKey(int points) { return numberedKey("fbscorenum", points); }

} // namespace

bool PUtils::isNoviceCompleted(int step) {
    // A saved game means the tutorial was finished (also after an update
    // that brought new tutorial flags).
    return isSavedPListData() || store()->getBoolForKey(noviceKey(step), false);
}

void PUtils::setNoviceCompleted(int step) { setFlag(noviceKey(step)); }

int PUtils::getGameTheme() { return store()->getIntegerForKey(kGameTheme, kGameThemeDay); }

void PUtils::setGameTheme(GameTheme theme) {
    store()->setIntegerForKey(kGameTheme, theme);
    flush();
}

int PUtils::getGameABTeam() { return store()->getIntegerForKey(kGameABTest, kGameABTeamA); }

void PUtils::setGameABTeam(GameABTeam team) {
    store()->setIntegerForKey(kGameABTest, team);
    flush();
}

bool PUtils::isFaceBookHavedStatistics(int i) { return store()->getBoolForKey(retentionKey(i), false); }

void PUtils::saveFaceBookHavedStatistics(const std::string& eventName, int i) {
    AppsflyerHelper::trackEvent(eventName);
    setFlag(retentionKey(i));
}

bool PUtils::isDayStatisticsHaved(int i) { return store()->getBoolForKey(gamesPlayedKey(i), false); }

void PUtils::setDayStatisticsHaved(int i) { setFlag(gamesPlayedKey(i)); }

void PUtils::saveGameScoreNumberFB(int points) {
    const std::string key = scoreKey(points);
    if (store()->getBoolForKey(key, false) || getGameMaxScore() < points) return;
    AppsflyerHelper::trackEvent("Scored " + std::to_string(points) + " points");
    setFlag(key);
}
