// The start time, the time played and the dates, on the injected clock.
#include <algorithm>
#include <cctype>

#include "Classes/stats/PUtils.h"
#include "StatsFixture.h"
#include "engine/platform/KeyValueStore.h"

namespace {

engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

} // namespace

TEST_F(StatsTest, StartTimeKeepsSixtyFourBitSecondsReadably) {
    struct Case {
        const char* what;
        int64_t wallMs;
        int64_t stored;
        const char* fileText;
    };
    // 4102488000 is beyond the range of a 32-bit integer, so that case fails if the seconds pass
    // through one. Its 123 spare milliseconds are dropped, not rounded.
    const Case cases[] = {
        {"2027", kJan31NoonMs, kJan31NoonMs / 1000, "<real>1801396800</real>"},
        {"past 2038", 4'102'488'000'123, 4'102'488'000, "<real>4102488000</real>"},
        {"before 1970 is stored as 0", -5'000, 0, "<real>0</real>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(c.wallMs);
        PUtils::saveGameStartTime();
        // Moves on a minute so that a getter answering with the present second would not match the
        // stored one.
        clock.advance(60'000);
        restartStore();
        EXPECT_EQ(PUtils::getGameStartTime(), c.stored);
        std::string file = readWholeFile(store()->getFilePath());
        // Strips the whitespace so that the search does not depend on how the file is indented.
        file.erase(std::remove_if(file.begin(), file.end(), [](unsigned char ch) { return std::isspace(ch); }),
                   file.end());
        EXPECT_NE(file.find(std::string("<key>startGameTime</key>") + c.fileText), std::string::npos) << file;
    }
}

TEST_F(StatsTest, StartTimeReadsOtherStoredForms) {
    struct Case {
        const char* what;
        std::function<void()> put;
        int64_t expected;
    };
    // A stored fraction is cut to whole seconds, 12.75 to 12, and a negative number reads as 0.
    const Case cases[] = {
        {"an integer", [] { store()->setIntegerForKey("startGameTime", 1'700'000'000); }, 1'700'000'000},
        {"decimal text", [] { store()->setStringForKey("startGameTime", "4102488000"); }, 4'102'488'000},
        {"a fraction", [] { store()->setDoubleForKey("startGameTime", 12.75); }, 12},
        {"negative", [] { store()->setIntegerForKey("startGameTime", -3); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        EXPECT_EQ(PUtils::getGameStartTime(), c.expected);
    }
}

TEST_F(StatsTest, UnsetStartTimeIsNow) {
    clock.set(4'102'488'000'999);
    EXPECT_EQ(PUtils::getGameStartTime(), 4'102'488'000);
    // Reading must not write the key: the present second is only the answer, not a new start time.
    EXPECT_FALSE(store()->isKeyExist("startGameTime"));
}

TEST_F(StatsTest, SecondsPlayedAcrossStretches) {
    // This call has to store the start time. With none stored the getter answers with the present
    // second, and the first stretch would come out as 0.
    PUtils::addGameTimeNumber();
    clock.advance(90'000);
    // Going to the background ends a stretch; coming back starts the next.
    PUtils::saveCostInGameTime(clock.wallMs() / 1000 - PUtils::getGameStartTime());
    clock.advance(3'600'000);
    // Without a new start time the hour in the background would count as played.
    PUtils::saveGameStartTime();
    clock.advance(30'000);
    restartStore();
    // 90 s saved from the first stretch plus 30 s running in the second make 120.
    EXPECT_EQ(PUtils::getSavedCostInGameTime() + clock.wallMs() / 1000 - PUtils::getGameStartTime(), 120);
}

TEST_F(StatsTest, LocalDatesFollowTheClock) {
    // With no date saved yet the getter gives today's, here the last day of January.
    EXPECT_EQ(PUtils::getSavedLocalTime(), "20270131");
    PUtils::saveLocalTime();
    setDay(1);
    // The clock now stands on 1 February, but the saved date stays until it is saved again.
    EXPECT_EQ(PUtils::getSavedLocalTime(), "20270131");
    // The day change compares the saved date with today.
    PUtils::saveLocalTime();
    restartStore();
    EXPECT_EQ(PUtils::getSavedLocalTime(), "20270201");
    // Noon plus eleven and a half hours is still the same day.
    clock.advance(41'400'000);
    PUtils::saveInstallDay();
    EXPECT_EQ(store()->getStringForKey("installdayFun"), "20270201");
}
