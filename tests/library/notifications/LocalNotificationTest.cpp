// The return reminders: their delays from the local time of day, their texts
// from the message table, and the requests the Java side receives. Local time
// is UTC unless TZ names another zone for the whole process (the tests run
// again in a zone off a whole hour and in one with summer time).
#include "library/notifications/KTLocalNotification.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "Classes/config/MessageTemplate.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/TempDir.h"

namespace {

constexpr long kHour = 3600;
constexpr long kDay = 86400;
// Both times are wall clock readings written as if they were UTC. A test subtracts the zone's
// offset to get the real instant.
constexpr int64_t kTuesday5amMs = 1'773'118'800'000;       // 2026-03-10 05:00:00 as local time
constexpr int64_t kSummerTuesday5amMs = 1'784'005'200'000; // 2026-07-14 05:00:00 as local time

// The zones the tests run in, with their offsets from UTC in winter and in summer.
struct Zone {
    const char* tz;
    long winterOffset;
    long summerOffset;
};
// TZ strings count hours west of UTC as positive, the offsets here count seconds east: "IST-5:30"
// is 19800 s ahead. The last zone has summer time from the last Sunday in March to the last in
// October, so 10 March is still winter and 14 July is summer.
constexpr Zone kZones[] = {
    {"UTC", 0, 0},
    {"IST-5:30", 5 * kHour + 1800, 5 * kHour + 1800},
    {"CET-1CEST,M3.5.0,M10.5.0/3", kHour, 2 * kHour},
};

// Matches the whole TZ string and returns null for a zone without expectations. The null check
// matters because a std::string must not be built from a null pointer.
const Zone* currentZone() {
    const char* tz = std::getenv("TZ");
    for (const Zone& zone : kZones) {
        if (std::string(tz ? tz : "") == zone.tz) return &zone;
    }
    return nullptr;
}

class NotificationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // No thread runs yet; the zone then stays for the whole process.
        if (!std::getenv("TZ")) setenv("TZ", "UTC", 1);
        // Makes the C library take over TZ before a test converts a time.
        tzset();
        ASSERT_NE(currentZone(), nullptr) << "no expectations for TZ=" << std::getenv("TZ");
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
};
// Registering during static initialisation puts the environment in place before the tests run.
// GoogleTest owns the object and deletes it, so nothing here may.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new NotificationEnvironment);

TEST(NotificationDelayTest, DelaysFromTheTimeOfDay) {
    struct Case {
        long timeOfDay;
        int index;
        int delay;
    };
    // Index 2 aims at 22:00, the later even ones at 18:00 and the odd ones at 12:00. Up to
    // 06:00:00 an index n lands n - 2 days ahead, after that n - 1: at 13:00 index 4 gives 259200
    // - 46800 + 64800 = 277200 s. Index 2 is special between 06:00:01 and 22:00, where it is a
    // flat 24 hours.
    const Case cases[] = {
        {5 * kHour, 2, 17 * kHour}, // 22:00 the same day
        {5 * kHour, 3, 31 * kHour}, // 12:00 the next day
        {6 * kHour, 2, 57600},      // 06:00:00 still counts as early
        {6 * kHour + 1, 2, kDay},
        {22 * kHour - 1, 2, kDay},
        {22 * kHour, 2, kDay}, // 22:00 the next day
        {23 * kHour, 2, 82800},
        {0, 2, 22 * kHour},
        {13 * kHour, 4, 3 * kDay - 46800 + 64800},
        {13 * kHour, 5, 4 * kDay - 46800 + 43200},
        {13 * kHour, 8, 7 * kDay - 46800 + 64800},
        {5 * kHour, 8, 6 * kDay - 5 * kHour + 64800},
        {5 * kHour, 7, 5 * kDay - 5 * kHour + 43200},
    };
    for (const Case& c : cases) {
        // Day -3 matters because a C++ remainder keeps the sign: 05:00 on that day is -241200 s,
        // whose remainder by 86400 is -68400, and it has to count as 18000.
        for (long day : {0L, 20522L, -3L}) { // any day, also before 1970
            EXPECT_EQ(KTLocalNotification::getNotificationDelay(day * kDay + c.timeOfDay, c.index), c.delay)
                << "time of day " << c.timeOfDay << ", index " << c.index << ", day " << day;
        }
    }
}

TEST(NotificationDelayTest, TextVariants) {
    using Variants = std::vector<std::string>;
    struct Case {
        const char* text;
        Variants variants;
    };
    // A separator at the end adds no empty variant, while one at the start or two in a row do.
    // Even an empty text gives one variant, so a random pick has something to choose from.
    const Case cases[] = {
        {"Come back|||Play again|||", {"Come back", "Play again"}},
        {"Come back|||Play again", {"Come back", "Play again"}},
        {"|||Play again", {"", "Play again"}},
        {"No separator | here", {"No separator | here"}},
        {"", {""}},
        {"|||", {""}},
        {"a||||||b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KTLocalNotification::splitVariants(c.text), c.variants) << c.text;
    }
}

class LocalNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(files.path().empty());
        writeMessages(R"(<XML_TABLE><m Key="notifi:nextday" Text="Next day"/>)"
                      R"(<m Key="notifi:thirdday" Text="Third day"/></XML_TABLE>)");
        engine::FileUtils::getInstance()->setSearchPaths({files.path()});
        // File lookups are remembered, so they are dropped whenever the search path or a file
        // under it changes.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ConfigLanguageSetting::instance()->setCurLanguage(engine::LanguageType::ENGLISH);
        YKUtils::resetBridgeState();
        YKUtils::startBridge();
        // Comes last, so that a test starts with an empty record whatever starting the bridge has
        // sent.
        java_side::reset();
    }
    // The table, the bridge state and the search paths belong to the whole process, so they are
    // put back for the tests that follow.
    void TearDown() override {
        emptyTable<MessageTemplate>();
        YKUtils::resetBridgeState();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    void writeMessages(const std::string& xml) {
        files.write("configXml/MessageTemplate.xml", xml);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Emptying the table makes the next lookup load the file just written; otherwise rows read
        // earlier would still answer.
        emptyTable<MessageTemplate>();
    }
    // Reading also clears the record, so two checks in one test do not see each other's requests.
    std::vector<std::string> takeRecorded() {
        std::vector<std::string> lines = java_side::recorded();
        java_side::reset();
        return lines;
    }

    TempDir files;
    GameSettingsScope settings{"en_US.UTF-8"};
    // Must stay above clockScope, which points at it: members are destroyed in reverse order, so
    // the scope ends before the clock is gone.
    engine::ManualClock clock{kTuesday5amMs};
    engine::ClockScope clockScope{&clock};
};

// At 05:00 local time, in winter and in summer, whatever the zone.
TEST_F(LocalNotificationTest, SevenRemindersGoToTheJavaSide) {
    const Zone* zone = currentZone();
    ASSERT_NE(zone, nullptr);
    const struct {
        const char* season;
        int64_t localMs;
        long offset;
    } seasons[] = {{"winter", kTuesday5amMs, zone->winterOffset}, {"summer", kSummerTuesday5amMs, zone->summerOffset}};
    for (const auto& season : seasons) {
        SCOPED_TRACE(std::string(zone->tz) + ", " + season.season);
        // Local time less the offset is the real instant: 05:00 in the half-hour zone is 23:30 UTC
        // the day before. A delay taken from the UTC time of day would therefore be wrong there.
        const int64_t utcMs = season.localMs - int64_t(season.offset) * 1000;
        engine::FileUtils::getInstance()->removeFile(files.path() + "sound/notifi.mp3"); // from the season before
        engine::FileUtils::getInstance()->purgeCachedEntries();
        clock.set(utcMs);
        // The result is the wall clock reading as seconds, so it is the same number in each zone.
        EXPECT_EQ(KTLocalNotification::localWallClockSeconds(), season.localMs / 1000);
        KTLocalNotification::setLocalNotification();
        // Without "sound/notifi.mp3" the sound field stays empty; the row of
        // "notifi:fourthday" is missing, so those texts are empty.
        const std::vector<std::string> expected = {
            "void 50 0 Next day|61200.000000|0|", "void 50 0 Third day|111600.000000|0|",
            "void 50 0 |219600.000000|0|",        "void 50 0 Third day|284400.000000|0|",
            "void 50 0 |392400.000000|0|",        "void 50 0 Third day|457200.000000|0|",
            "void 50 0 |565200.000000|0|",
        };
        // One request for each index from 2 to 8, in that order. The delays are those of 05:00:
        // 61200 s is 17 hours, to 22:00, and 219600 s is 61 hours, to 18:00 two days later. Index
        // 2 has its own text; after it "thirdday" serves the odd and "fourthday" the even indexes.
        EXPECT_EQ(takeRecorded(), expected);

        files.write("sound/notifi.mp3", "ID3");
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Past 06:00 the reminders move on: the first is now a flat 86400 s away, and the third,
        // index 4, is 277200 s away, which is 18:00 three days later.
        clock.set(utcMs + 8 * kHour * 1000); // 13:00
        KTLocalNotification::setLocalNotification();
        const std::vector<std::string> lines = takeRecorded();
        // Has to be an ASSERT, since the lines are indexed next.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "void 50 0 Next day|86400.000000|0|sound:notifi.mp3");
        EXPECT_EQ(lines[2], "void 50 0 |277200.000000|0|sound:notifi.mp3");
    }
}

TEST_F(LocalNotificationTest, RegisterAndClearRequests) {
    KTLocalNotification::registerNotification();
    KTLocalNotification::clearLocalNotification();
    // Both requests go out in call order and carry an empty argument.
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{"void 123 0 ", "void 49 0 "}));
}

TEST_F(LocalNotificationTest, MessagesPickEachVariantAtRandom) {
    writeMessages(R"(<XML_TABLE><m Key="notifi:nextday" Text="A|||B|||C|||"/>)"
                  R"(<m Key="notifi:fourthday" Text="Only one"/></XML_TABLE>)");
    // Fixes the sequence of the drand48 family, so picks drawn from it repeat from run to run.
    srand48(7);
    std::set<std::string> seen;
    // With three variants, 60 even picks miss one of them less than once in a billion runs. The
    // exact set also shows that the separator at the end adds no empty message.
    for (int i = 0; i < 60; ++i) seen.insert(KTLocalNotification::getNotificationMessage(2));
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(KTLocalNotification::getNotificationMessage(4), "Only one");
    // Indexes 4 and 8 share the row "notifi:fourthday", and a text without a separator is returned
    // whole.
    EXPECT_EQ(KTLocalNotification::getNotificationMessage(8), "Only one");
    EXPECT_EQ(KTLocalNotification::getNotificationMessage(3), ""); // no row
}

} // namespace
