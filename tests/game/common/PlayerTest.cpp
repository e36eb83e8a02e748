// The A/B team, the rating prompts and the contact e-mail.
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "CommonFixture.h"
#include "Classes/config/CommonTemplate.h"
#include "Classes/stats/PUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"

namespace {

using Lines = std::vector<std::string>;

// Expected texts come from the template table, so editing a row there needs no edit here. The row
// is dereferenced at once, so the key has to exist.
std::string setting(const char* key) { return CommonTemplate::Tem(key)->value; }

// Plays the part of an app restart for stored values only; other state of the process, such as
// statics, stays as it is.
void restartStore() { engine::KeyValueStore::getInstance()->reload(); }

// The team is the remainder of the tail divided by two: "00000b" is 11 and gives 1, "12345a" is
// 1193050 and gives 0. With -1 for each digit, "zzzzzz" reads as -1118481, whose remainder is -1.
TEST_F(CommonTest, TeamFromTheUserIdsLastSixHexDigits) {
    struct Case {
        const char* what;
        const char* userId;
        const char* fallbackId;
        int team;
    };
    const Case cases[] = {
        {"odd tail", "device-00000b", "", 1},
        {"even tail", "abcdef12345a", "", 0},
        {"six characters", "0000ff", "", 1},
        {"no id: the fallback id", "", "fallback-0000fe", 0},
        // Characters that are no hex digits count as -1: the tail reads as
        // a negative number and the remainder keeps its sign.
        {"no hex digits", "zzzzzz", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The team is chosen only while this flag is unset. Without the delete, the second row
        // would still see team 1 from the first.
        engine::KeyValueStore::getInstance()->deleteValueForKey("initABTeam");
        // Property ret.105 supplies the user id and ret.112 the fallback id, which counts only
        // when the user id is empty.
        java_side::setProperty("ret.105", c.userId);
        java_side::setProperty("ret.112", c.fallbackId);
        Common::initGameABTeam();
        EXPECT_EQ(PUtils::getGameABTeam(), c.team);
        EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("initABTeam", false));
    }
}

// Five characters are one short of the six that the tail needs, so the id has no say and the
// random draw stands.
TEST_F(CommonTest, ShortUserIdKeepsTheRandomTeam) {
    constexpr long kSeed = 12345;
    // The same seed is set twice: once to learn the first draw, once so that the game code gets
    // that very draw. This works only while the code neither reseeds nor draws another number
    // first.
    srand48(kSeed);
    const int drawn = static_cast<int>(lrand48() % 2);
    java_side::setProperty("ret.105", "abcd1"); // five characters
    srand48(kSeed);
    Common::initGameABTeam();
    EXPECT_EQ(PUtils::getGameABTeam(), drawn);
}

TEST_F(CommonTest, TeamChosenOnceAndKeptAcrossRestarts) {
    java_side::setProperty("ret.105", "device-00000b");
    Common::initGameABTeam();
    ASSERT_EQ(PUtils::getGameABTeam(), 1);
    restartStore();
    // This id is even and would give team 0 if the choice were made again, so a 1 below shows that
    // the stored team was kept.
    java_side::setProperty("ret.105", "device-00000a");
    Common::initGameABTeam();
    EXPECT_EQ(PUtils::getGameABTeam(), 1);
    restartStore();
    // No init call comes before this check, so the team itself must come back from the store, not
    // just the flag.
    EXPECT_EQ(PUtils::getGameABTeam(), 1);
}

TEST_F(CommonTest, FirstTimeRatingOncePerInstallation) {
    const std::string url = setting("Google:THIS_APP_STORE_URL");
    ASSERT_FALSE(url.empty());
    Common::showFirstTimeRate();
    // The text after action 22 and value 0 is a comma-separated list whose first two fields are
    // empty.
    EXPECT_EQ(takeRequests(), Lines{"void 22 0 ,," + url + ",0"});
    Common::showFirstTimeRate();
    restartStore();
    Common::showFirstTimeRate();
    // Covers both later calls, the one in the same run and the one after the reload, because the
    // earlier request has already been taken.
    EXPECT_EQ(takeRequests(), Lines{});
}

// The direct jump sends action 1 with the bare address, unlike the first-time prompt with its
// action 22 and list of fields.
TEST_F(CommonTest, JumpRateOpensTheStorePage) {
    Common::jumpRate();
    EXPECT_EQ(takeRequests(), Lines{"void 1 0 " + setting("Google:THIS_APP_STORE_URL")});
}

// Fields are joined with "|", so a "|" inside the version or the id has to become a space: "a|b"
// arrives as "a b". An empty user id gives way to the fallback.
TEST_F(CommonTest, ContactEmailCarriesVersionAndUserId) {
    struct Case {
        const char* what;
        const char* userId;
        const char* fallbackId;
        const char* version;
        const char* expectedTail; // after the feedback setting
    };
    const Case cases[] = {
        {"user id", "device-1", "fallback", "1.2.3", "1.2.3|User ID : device-1\n\nType Your Message Here:"},
        {"no user id: the fallback", "", "fallback", "1.2.3", "1.2.3|User ID : fallback\n\nType Your Message Here:"},
        // A separator inside a value would shift the fields after it.
        {"separators in the values", "a|b", "", "1|2", "1 2|User ID : a b\n\nType Your Message Here:"},
    };
    const std::string feedback = setting("Google:EMAIL_FEEDBACK");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java_side::setProperty("ret.105", c.userId);
        java_side::setProperty("ret.112", c.fallbackId);
        java_side::setProperty("ret.18", c.version);
        Common::showContactEmail();
        EXPECT_EQ(takeRequests(), Lines{"void 2 0 " + feedback + c.expectedTail});
    }
}

} // namespace
