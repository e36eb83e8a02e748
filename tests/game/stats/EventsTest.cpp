// The retention and milestone events as the Java side receives them, and
// their one-time flags across restarts.
#include <filesystem>

#include "Classes/stats/PUtils.h"
#include "StatsFixture.h"
#include "engine/platform/KeyValueStore.h"

namespace {

using Events = std::vector<std::string>;

// The name appears twice: "Day 1 Retained" gives "event:Day 1 Retained;type:s_Day 1 Retained".
std::string event(const std::string& name) { return "event:" + name + ";type:s_" + name; }

// Writes the key directly, so that damaged or impossible dates can be planted too. The flush is
// needed because a restart keeps only what was flushed.
void storeInstallDay(const char* ymd) {
    engine::KeyValueStore::getInstance()->setStringForKey("installdayFun", ymd);
    engine::KeyValueStore::getInstance()->flush();
}

} // namespace

TEST_F(StatsTest, RetentionEventsOncePerInstallationOnExactDays) {
    struct Case {
        const char* what;
        const char* installDay;        // null: never stored
        std::vector<int> openedOnDays; // after 2027-01-31
        Events expected;
    };
    // Only an exact day counts: opening on days 2 and 4 does not make up for day 3. A missing,
    // future or unreadable install day sends nothing at all.
    const Case cases[] = {
        {"31 January to 1 February is day 1", "20270131", {1}, {event("Day 1 Retained")}},
        {"day 1 twice sends once", "20270131", {1, 1}, {event("Day 1 Retained")}},
        {"day 3", "20270131", {3}, {event("Day 3 Retained")}},
        {"days 2 and 4 send nothing, day 7 still does", "20270131", {2, 4, 7}, {event("Day 7 Retained")}},
        {"every day of the first week",
         "20270131",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {event("Day 1 Retained"), event("Day 3 Retained"), event("Day 7 Retained")}},
        {"no install day stored", nullptr, {0, 1, 3, 7}, {}},
        {"an install day after today (clock set back)", "20270201", {0}, {}},
        {"a damaged install day", "2027-1-31", {1}, {}},
        {"an impossible install day", "20270230", {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file has to go before the restart, so that the store comes up empty. Otherwise the
        // sent flags of one case would silence the next.
        std::filesystem::remove(temp.path() + engine::KeyValueStore::kFileName);
        restartStore();
        if (c.installDay) storeInstallDay(c.installDay);
        for (int day : c.openedOnDays) {
            setDay(day);
            PUtils::StatisticsFaceBookDayInfor();
            // Each launch starts from what was flushed.
            restartStore();
        }
        // Taken after all launches of the case, so both the order and any repeat would show.
        EXPECT_EQ(takeEvents(), c.expected);
    }
}

TEST_F(StatsTest, RetentionAcrossLeapDayCountsCalendarDays) {
    // 28 February 2028 to 2 March 2028 is three days, 29 February among them.
    storeInstallDay("20280228");
    // Set directly, as setDay() counts from 31 January 2027. Leaving out 29 February would give
    // two days and no event.
    clock.set(1'835'611'200'000); // 2028-03-02 12:00 UTC: day 3
    PUtils::StatisticsFaceBookDayInfor();
    EXPECT_EQ(takeEvents(), Events{event("Day 3 Retained")});
}

TEST_F(StatsTest, FirstLaunchInstallDayThenDayOne) {
    PUtils::saveInstallDay();
    // The install day itself is day 0, for which there is no event.
    PUtils::StatisticsFaceBookDayInfor();
    EXPECT_EQ(takeEvents(), Events{});
    restartStore();
    setDay(1);
    PUtils::StatisticsFaceBookDayInfor();
    EXPECT_EQ(takeEvents(), Events{event("Day 1 Retained")});
    // Sending the day 1 event also sets flag 2, while flag 4, which goes with day 3, stays clear.
    EXPECT_TRUE(PUtils::isFaceBookHavedStatistics(2));
    EXPECT_FALSE(PUtils::isFaceBookHavedStatistics(4));
}

TEST_F(StatsTest, ScoreMilestonesOnceWhenTheBestScoreReachesThem) {
    // One point short of the second milestone: 4999 reaches 1000 but not 5000.
    PUtils::saveGameMaxScore(4999);
    for (int points : {1000, 5000}) PUtils::saveGameScoreNumberFB(points);
    EXPECT_EQ(takeEvents(), Events{event("Scored 1000 points")});

    PUtils::saveGameMaxScore(5000);
    restartStore();
    // The best score now reaches both, but the flag for 1000 survived the restart, so only 5000 is
    // sent.
    for (int points : {1000, 5000}) PUtils::saveGameScoreNumberFB(points);
    EXPECT_EQ(takeEvents(), Events{event("Scored 5000 points")});

    restartStore();
    for (int points : {1000, 5000}) PUtils::saveGameScoreNumberFB(points);
    EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(StatsTest, MilestoneFlagsAreIndependent) {
    PUtils::setDayStatisticsHaved(5);
    // This call both sends the event and sets the flag, while the one above only sets a flag. That
    // is why a single event is expected at the end.
    PUtils::saveFaceBookHavedStatistics("Day 3 Retained", 4);
    restartStore();
    EXPECT_TRUE(PUtils::isDayStatisticsHaved(5));
    EXPECT_FALSE(PUtils::isDayStatisticsHaved(10));
    EXPECT_TRUE(PUtils::isFaceBookHavedStatistics(4));
    EXPECT_FALSE(PUtils::isFaceBookHavedStatistics(2));
    EXPECT_EQ(takeEvents(), Events{event("Day 3 Retained")});
}
