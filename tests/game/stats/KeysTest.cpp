// Every persisted key: its default, its write, and that the write was flushed
// (a restart of the store still shows it).
#include <climits>
#include <filesystem>
#include <functional>

#include "Classes/stats/PUtils.h"
#include "StatsFixture.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Fetched anew at each use, so no test holds a pointer across restartStore().
engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

// These overloads bring every value to a string, so that one table can hold all keys. Without the
// bool one, true would be promoted to int and read "1".
std::string text(int n) { return std::to_string(n); }
std::string text(int64_t n) { return std::to_string(n); }
std::string text(bool b) { return b ? "true" : "false"; }

} // namespace

TEST_F(StatsTest, EveryKeyDefaultsWritesAndFlushes) {
    // The clock counts in milliseconds and the start time in seconds. With nothing stored the
    // getter answers with the current time, so the unset and the written value are the same here.
    const std::string jan31Seconds = std::to_string(kJan31NoonMs / 1000);
    struct Case {
        // The key is checked in the store by its exact name, while reads and writes mostly go
        // through PUtils. Renaming a key there would lose players' saved values, and this table
        // would catch it.
        const char* key;
        std::function<std::string()> read;
        std::string unset;
        std::function<void()> write;
        std::string written;
    };
    // Writes that depend on the clock move it on afterwards, so that the read
    // shows the stored value rather than "now" or "today".
    const Case cases[] = {
        {"maxScore", [] { return text(PUtils::getGameMaxScore()); }, "0", [] { PUtils::saveGameMaxScore(120); }, "120"},
        {"totalGame", [] { return text(PUtils::getGameTimeNumber()); }, "0", [] { PUtils::addGameTimeNumber(); }, "1"},
        {"startGameTime", [] { return text(PUtils::getGameStartTime()); }, jan31Seconds,
         [this] {
             PUtils::saveGameStartTime();
             // If nothing had been stored, the read would now give a value 5 seconds later.
             clock.advance(5000);
         },
         jan31Seconds},
        {"costInGameTime", [] { return text(PUtils::getSavedCostInGameTime()); }, "0",
         [] { PUtils::saveCostInGameTime(30); }, "30"},
        {"CleanRowAndColNum", [] { return text(PUtils::getOneGameCleanRowAndColoumNum()); }, "0",
         [] { PUtils::saveOneGameCleanRowAndColoumNum(3); }, "3"},
        {"doubleCleanNum", [] { return text(PUtils::getHighTwoCleanNum()); }, "0",
         [] { PUtils::saveHighTwoCleanNum(2); }, "2"},
        {"costTiledNum", [] { return text(PUtils::getCostTiledNumber()); }, "0", [] { PUtils::saveCostTiledNumber(4); },
         "4"},
        {"intoGameLocalTime", [] { return PUtils::getSavedLocalTime(); }, "20270131",
         [this] {
             PUtils::saveLocalTime();
             // A read that fell back on today would now give 20270201.
             setDay(1);
         },
         "20270131"},
        {"installdayFun", [] { return store()->getStringForKey("installdayFun", "unset"); }, "unset",
         [this] {
             // This key is read straight from the store, with "unset" standing for a missing
             // value.
             PUtils::saveInstallDay();
             setDay(1);
         },
         "20270131"},
        {"noviceComplete1", [] { return text(PUtils::isNoviceCompleted(1)); }, "false",
         [] { PUtils::setNoviceCompleted(1); }, "true"},
        {"noviceComplete2", [] { return text(PUtils::isNoviceCompleted(2)); }, "false",
         [] { PUtils::setNoviceCompleted(2); }, "true"},
        {"noviceComplete3", [] { return text(PUtils::isNoviceCompleted(3)); }, "false",
         [] { PUtils::setNoviceCompleted(3); }, "true"},
        {"isStatisFaceBook2", [] { return text(PUtils::isFaceBookHavedStatistics(2)); }, "false",
         [] { PUtils::saveFaceBookHavedStatistics("Day 1 Retained", 2); }, "true"},
        {"isStatisFaceBook4", [] { return text(PUtils::isFaceBookHavedStatistics(4)); }, "false",
         [] { PUtils::saveFaceBookHavedStatistics("Day 3 Retained", 4); }, "true"},
        {"isStatisFaceBook8", [] { return text(PUtils::isFaceBookHavedStatistics(8)); }, "false",
         [] { PUtils::saveFaceBookHavedStatistics("Day 7 Retained", 8); }, "true"},
        {"fbDayStatis5", [] { return text(PUtils::isDayStatisticsHaved(5)); }, "false",
         [] { PUtils::setDayStatisticsHaved(5); }, "true"},
        {"fbDayStatis10", [] { return text(PUtils::isDayStatisticsHaved(10)); }, "false",
         [] { PUtils::setDayStatisticsHaved(10); }, "true"},
        {"fbscorenum1000", [] { return text(store()->getBoolForKey("fbscorenum1000", false)); }, "false",
         [] {
             // The milestone is judged by the best score, which is 0 in an empty store, so it must
             // be raised to 1000 first or no flag is written.
             PUtils::saveGameMaxScore(1000);
             PUtils::saveGameScoreNumberFB(1000);
         },
         "true"},
        {"gameTheme", [] { return text(PUtils::getGameTheme()); }, "0", [] { PUtils::setGameTheme(kGameThemeNight); },
         "1"},
        {"gameABTest", [] { return text(PUtils::getGameABTeam()); }, "0", [] { PUtils::setGameABTeam(kGameABTeamB); },
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each row starts without a file and with an empty store. The clock is then put back to
        // day 0, because an earlier row may have moved it.
        std::filesystem::remove(temp.path() + engine::KeyValueStore::kFileName);
        restartStore();
        setDay(0);
        EXPECT_FALSE(store()->isKeyExist(c.key));
        EXPECT_EQ(c.read(), c.unset);
        c.write();
        EXPECT_TRUE(store()->isKeyExist(c.key));
        EXPECT_EQ(c.read(), c.written);
        restartStore();
        // The read before the restart can be answered from memory. This one can succeed only if
        // the write reached the file.
        EXPECT_EQ(c.read(), c.written) << "not flushed";
    }
}

TEST_F(StatsTest, NewGameResetsThePerGameStatistics) {
    PUtils::addGameTimeNumber();
    PUtils::saveOneGameCleanRowAndColoumNum(7);
    // Cleared rows and columns add up within a game: 7 + 2 = 9.
    PUtils::saveOneGameCleanRowAndColoumNum(2);
    PUtils::saveHighTwoCleanNum(1);
    PUtils::saveCostTiledNumber(12);
    PUtils::saveCostInGameTime(40);
    store()->setBoolForKey("CompGame", true);
    store()->flush();
    EXPECT_EQ(PUtils::getOneGameCleanRowAndColoumNum(), 9);

    // Another day makes the second game's start time differ from the first, so a start time that
    // was not renewed would be noticed.
    setDay(1);
    PUtils::addGameTimeNumber();
    restartStore();
    // The number of games is a lifetime total and goes on counting, unlike the values below.
    EXPECT_EQ(PUtils::getGameTimeNumber(), 2);
    EXPECT_EQ(PUtils::getGameStartTime(), (kJan31NoonMs + kDayMs) / 1000);
    EXPECT_EQ(PUtils::getOneGameCleanRowAndColoumNum(), 0);
    EXPECT_EQ(PUtils::getHighTwoCleanNum(), 0);
    EXPECT_EQ(PUtils::getCostTiledNumber(), 0);
    EXPECT_EQ(PUtils::getSavedCostInGameTime(), 0);
    EXPECT_TRUE(store()->isKeyExist("CompGame"));
    // The default is true, so false can come only from a stored value. The key is reset, not
    // removed.
    EXPECT_FALSE(store()->getBoolForKey("CompGame", true));
}

TEST_F(StatsTest, BestScoreOnlyGrows) {
    PUtils::saveGameMaxScore(100);
    // An unflushed change stays unflushed when the same score comes again:
    // nothing was written, so nothing was flushed.
    store()->setIntegerForKey("maxScore", 100);
    // The marker exists only in memory. Any flush made by the two saves below would carry it into
    // the file, and it would still be there after the restart.
    store()->setIntegerForKey("marker", 1);
    PUtils::saveGameMaxScore(100);
    PUtils::saveGameMaxScore(99);
    restartStore();
    EXPECT_FALSE(store()->isKeyExist("marker"));
    EXPECT_EQ(PUtils::getGameMaxScore(), 100);
    PUtils::saveGameMaxScore(101);
    restartStore();
    EXPECT_EQ(PUtils::getGameMaxScore(), 101);
}

TEST_F(StatsTest, CountersSaturateAndTimePlayedNeverShrinks) {
    PUtils::saveCostTiledNumber(INT_MAX);
    // A plain addition would overflow a signed int, so the total has to stop at INT_MAX.
    PUtils::saveCostTiledNumber(1);
    EXPECT_EQ(PUtils::getCostTiledNumber(), INT_MAX);

    PUtils::saveCostInGameTime(60);
    // A stretch measured across a clock set back.
    PUtils::saveCostInGameTime(-3600);
    // The negative stretch is ignored as a whole: the total is neither 60 - 3600 nor 0.
    EXPECT_EQ(PUtils::getSavedCostInGameTime(), 60);
    // 2^40 lies far above INT_MAX. Its low 32 bits are all zero, so cutting it to an int before
    // the limit is applied would add 0 and leave 60.
    PUtils::saveCostInGameTime(int64_t{1} << 40);
    EXPECT_EQ(PUtils::getSavedCostInGameTime(), INT_MAX);
}
