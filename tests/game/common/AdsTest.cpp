// Banner and interstitial requests as the Java side receives them, and the
// tracking event of an interstitial that is not ready.
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "CommonFixture.h"
#include "Classes/board/MapManager.h"
#include "bridge/YKUtils.h"
#include "tests/support/JavaStandIn.h"

namespace {

using Lines = std::vector<std::string>;

// The fields of a banner request (action 12).
Lines bannerFields(const std::string& request) {
    const std::string prefix = "void 12 0 ";
    // rfind() from position 0 tests only the start of the text. Any other request comes back as a
    // single field, which fails the caller's check for eight fields.
    if (request.rfind(prefix, 0) != 0) return {"not a banner request: " + request};
    Lines fields;
    YKUtils::split(request.substr(prefix.size()), ",", fields);
    return fields;
}

TEST_F(CommonTest, BannerAtTheTopOrTheBottom) {
    struct Case {
        const char* what;
        void (*show)();
        const char* y;
    };
    // The order matters: the rows that call showAds() without an argument expect the edge chosen
    // by the row before them.
    const Case cases[] = {
        {"top", [] { Common::showAds(true); }, "-1"},
        {"last at the top: top again", [] { Common::showAds(); }, "-1"},
        {"bottom", [] { Common::showAds(false); }, "-2"},
        {"last at the bottom: bottom again", [] { Common::showAds(); }, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        // Taking the requests also empties the list, so each row sees only its own.
        const Lines requests = takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        const Lines fields = bannerFields(requests[0]);
        ASSERT_EQ(fields.size(), 8u) << requests[0];
        // Kind 53 ("5"), centred, the edge, the Java side's own size, the
        // unit id, no offset.
        EXPECT_EQ(fields[0], "5");
        EXPECT_EQ(fields[1], "-2");
        EXPECT_EQ(fields[2], c.y);
        EXPECT_EQ(fields[3], "0");
        EXPECT_EQ(fields[4], "0");
        // Only the presence of the unit id is checked, not its value.
        EXPECT_FALSE(fields[5].empty());
        EXPECT_EQ(fields[6], "0");
        EXPECT_EQ(fields[7], "0");
    }
}

TEST_F(CommonTest, BannerSizeAsksForKind53) {
    // Sets the text that the Java side will answer to request 102; getAdsSize() has to turn
    // "{320,50}" into a size.
    java_side::setProperty("ret.102", "{320,50}");
    EXPECT_EQ(Common::getAdsSize(), engine::Size(320, 50));
    EXPECT_EQ(java_side::recordedAt(java_side::recordedCount() - 1), "retstring 102 0 5");
}

TEST_F(CommonTest, InterstitialOnEveryCallTrackedWhenNotReady) {
    struct Case {
        const char* what;
        bool ready;
        int kind; // recorded through MapManager before asking
        YKChartboostLocation location;
        Lines events;
    };
    const std::string network = "ReachableViaLocalAreaNetwork";
    // The event carries the recorded kind, not the location: the last row changes the location but
    // still reports kind 1, as the game over row does.
    const Case cases[] = {
        {"ready: no event", true, 1, kYKChartboostGameScene, {}},
        {"game over, not ready", false, 1, kYKChartboostGameScene, {"ads 3 1 NotReady " + network}},
        {"return to the foreground", false, 3, kYKChartboostGameScene, {"ads 3 3 NotReady " + network}},
        {"restart", false, 4, kYKChartboostGameScene, {"ads 3 4 NotReady " + network}},
        {"after the snapshot", false, 1, kYKChartboostAfterSnapshot, {"ads 3 1 NotReady " + network}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java_side::setProperty("ads.fail", c.ready ? "0" : "1");
        MapManager::getInstance()->setChartBoostType(c.kind);
        Common::showChartBoost(c.location, false, false);
        // The request goes out whether or not an ad is ready; readiness only decides if an event
        // follows.
        EXPECT_EQ(takeRequests(), Lines{"void 31 0 " + std::to_string(c.location)});
        EXPECT_EQ(takeEvents(), c.events);
    }
}

TEST_F(CommonTest, InterstitialWithoutNetwork) {
    java_side::setProperty("ads.fail", "1");
    // With both network answers set to N, the event ends in NotReachable in place of the local
    // network name.
    java_side::setProperty("ret.104", "N");
    java_side::setProperty("ret.64", "N");
    MapManager::getInstance()->setChartBoostType(3);
    Common::showChartBoost(kYKChartboostGameScene, true, false);
    EXPECT_EQ(takeRequests(), Lines{"void 31 0 3"});
    EXPECT_EQ(takeEvents(), Lines{"ads 3 3 NotReady NotReachable"});
}

TEST_F(CommonTest, DisabledAdsSendNoInterstitial) {
    YKUtils::setAdsDisabled(true);
    Common::showChartBoost(kYKChartboostGameScene, true, true);
    // Switched back straight after the call, so the setting does not carry over into later tests.
    YKUtils::setAdsDisabled(false);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(takeEvents().size(), 1u); // still reported as not ready
}

TEST_F(CommonTest, PlayButtonSkipsTheFirstPressThenShowsOnEachAllowedPress) {
    Common::showChartBoostOnPlayButton(false);
    EXPECT_EQ(takeRequests(), Lines{});
    // An advance of 3001 since the silent first press is enough for an ad, while the 1000 after it
    // is too soon. The last press, 3001 later, shows one again, this time with true as the
    // argument.
    clock.advance(3001);
    Common::showChartBoostOnPlayButton(false);
    EXPECT_EQ(takeRequests(), Lines{"void 31 0 1"});
    clock.advance(1000);
    Common::showChartBoostOnPlayButton(false);
    EXPECT_EQ(takeRequests(), Lines{});
    clock.advance(3001);
    Common::showChartBoostOnPlayButton(true);
    EXPECT_EQ(takeRequests(), Lines{"void 31 0 1"});
}

TEST_F(CommonTest, SignInButton) {
    Common::showHuaweiSignInButton();
    Common::hideHuaweiSignInButton();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Each text ends in a space because the request has no parameters.
    EXPECT_EQ(takeRequests(), (Lines{"void 115 0 ", "void 116 0 "}));
}

} // namespace
