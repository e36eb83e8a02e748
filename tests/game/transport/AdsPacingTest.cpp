// Interstitial pacing, rewarded-video interval and unlocks, and the click
// throttle, at their boundaries on the manual wall clock.
#include "BridgeFixture.h"
#include "engine/base/Log.h"

namespace {

using Lines = std::vector<std::string>;

class AdsPacingTest : public BridgeTest {
protected:
    void SetUp() override {
        // The base comes first because it starts the bridge, and requests made before that are
        // dropped.
        BridgeTest::SetUp();
        // Bring the shared pacing counter back to 0.
        YKUtils::showChartboost(1, true, false, kYKChartboostGameScene);
        YKUtils::clearGetFreeUnlocked();
        YKUtils::setGetFreeRewardIntervalTime(0);
        // Last, because the forced call above has itself left a request in the record.
        java_side::reset();
    }
    void TearDown() override {
        // The interval and the unlock map are static and would otherwise reach the next test.
        YKUtils::setGetFreeRewardIntervalTime(0);
        YKUtils::clearGetFreeUnlocked();
        BridgeTest::TearDown();
    }
    // Unique throttle names: the throttle map lives for the process.
    std::string name(const char* base) {
        return std::string(base) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
};

} // namespace

// A press is accepted when more than the given time has passed since the last accepted one, or
// when the clock stands before it. A press exactly at the limit is still refused.
TEST_F(AdsPacingTest, CanClickAtItsBoundaries) {
    struct Step {
        int64_t at; // ms after the start
        bool expected;
    };
    struct Case {
        const char* what;
        long ms;
        std::vector<Step> steps;
    };
    // With 300 ms, a press at 301 is accepted; 601 is only 300 later and refused, 602 passes.
    // After the clock goes back, the press at 900 becomes the new reference: 1100 is 200 ms later
    // and refused, 1201 is 301 ms later and accepted.
    const Case cases[] = {
        {"ms 0", 0, {{0, true}, {0, false}, {1, true}, {1, false}}},
        {"ms 300", 300, {{0, true}, {300, false}, {301, true}, {601, false}, {602, true}}},
        {"a refused press does not restart the wait", 300, {{0, true}, {200, false}, {301, true}}},
        {"clock gone back", 300, {{1000, true}, {900, true}, {1100, false}, {1201, true}}},
        {"clock gone far back", 300, {{0, true}, {-86'400'000, true}, {-86'400'000, false}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A key of its own for each case, so that none inherits the last press of the one before.
        const std::string key = name("throttle") + std::to_string(n++);
        const int64_t start = clock.wallMs();
        for (const Step& s : c.steps) {
            clock.set(start + s.at);
            EXPECT_EQ(YKUtils::canClick(key, c.ms), s.expected) << c.what << " at +" << s.at;
        }
        clock.set(start + 100'000'000);
    }
}

TEST_F(AdsPacingTest, InterstitialPacing) {
    struct Call {
        int every;
        bool force, always;
        bool shows;
    };
    struct Case {
        const char* what;
        std::vector<Call> calls;
    };
    // An unforced call raises the counter and shows only when it equals "every" exactly, after
    // which counting restarts. In the last case three calls with 5 bring it to 3, so the calls
    // with 2 find it at 4 and 5, already past their mark. The forced call shows and returns it to
    // 0, and two more calls reach 2. With 0 the counter never matches.
    const Case cases[] = {
        {"every third",
         {{3, false, false, false},
          {3, false, false, false},
          {3, false, false, true},
          {3, false, false, false},
          {3, false, false, false},
          {3, false, false, true}}},
        {"a forced call restarts the count",
         {{3, false, false, false},
          {3, true, false, true},
          {3, false, false, false},
          {3, false, false, false},
          {3, false, false, true}}},
        {"always", {{3, false, true, true}, {3, false, true, true}}},
        {"every call", {{1, false, false, true}, {1, false, false, true}}},
        {"never until forced", {{0, false, false, false}, {0, false, false, false}, {0, true, false, true}}},
        {"a counter past every only comes back when forced",
         {{5, false, false, false},
          {5, false, false, false},
          {5, false, false, false},
          {2, false, false, false},
          {2, false, false, false},
          {2, true, false, true},
          {2, false, false, false},
          {2, false, false, true}}},
    };
    for (const Case& c : cases) {
        int i = 0;
        for (const Call& call : c.calls) {
            // Cleared for each call, so that the comparison sees this call's request alone.
            java_side::reset();
            YKUtils::showChartboost(call.every, call.force, call.always, kYKChartboostResume);
            EXPECT_EQ(java_side::recorded(), call.shows ? Lines{"void 31 0 2"} : Lines{}) << c.what << ", call " << i;
            ++i;
        }
        // The counter is shared, so a case that ends in mid-count would shift the next one.
        YKUtils::showChartboost(1, true, false, kYKChartboostResume); // counter back to 0
    }
}

TEST_F(AdsPacingTest, DisabledAdsSendNothingButKeepTheBannerPlaceAndTheCount) {
    YKUtils::setAdsDisabled(true);
    YKUtils::showAds("unit", 'B', 10, 77, 100, 50, kYKAlignmentDesign, engine::Vec2());
    // The position is stored although no banner is requested, so layouts that rely on it do not
    // change with the switch.
    EXPECT_EQ(YKUtils::getAdsLastPosY(), 77);
    EXPECT_FALSE(YKUtils::isInterstitialReady(kYKChartboostStartup));
    YKUtils::prepareAdsFullScreen("id");
    YKUtils::showAdsFullScreen();
    YKUtils::showChartboost(kYKChartboostStartup);
    YKUtils::showChartboost(2, false, false, kYKChartboostStartup); // counts: 1
    EXPECT_EQ(takeRecorded(), Lines{});
    YKUtils::playGetFreeRewardVideo("k"); // rewarded videos do not obey the switch
    EXPECT_EQ(takeRecorded(), Lines{"void 51 0 "});
    YKUtils::setAdsDisabled(false);
    // Shows at once because the call suppressed above was counted. If counting stopped while ads
    // are disabled, the counter would be at 1 here and nothing would be sent.
    YKUtils::showChartboost(2, false, false, kYKChartboostStartup); // counts: 2
    EXPECT_EQ(takeRecorded(), Lines{"void 31 0 1"});
}

TEST_F(AdsPacingTest, RequestsBeforeStartAreLoggedAndDropped) {
    YKUtils::showAds("unit", 'B', 1, 55, 1, 1, kYKAlignmentDesign, engine::Vec2());
    // Drops the request of the banner above, which was sent while the bridge was still started.
    java_side::reset();
    YKUtils::resetBridgeState();
    engine::LogCapture capture;
    YKUtils::showAds("unit", 'B', 1, 66, 1, 1, kYKAlignmentDesign, engine::Vec2());
    YKUtils::updateMoreGameData("s", true, "app");
    EXPECT_EQ(capture.count("showAds: please call ::start"), 1u);
    EXPECT_EQ(capture.count("updateMoreGameData: please call ::start"), 1u);
    // Still the 55 from before the reset: a dropped request must not move the stored position to
    // 66.
    EXPECT_EQ(YKUtils::getAdsLastPosY(), 55);
    EXPECT_EQ(takeRecorded(), Lines{});
    // A missing start is only logged; it must not end the application.
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
}

TEST_F(AdsPacingTest, OverlongBannerRequestIsDroppedNotCut) {
    engine::LogCapture capture;
    // A unit name of 300 characters makes the request too long. Sending a shortened one would give
    // the Java side a wrong name or missing fields, so nothing is sent and one line is logged.
    YKUtils::showAds(std::string(300, 'u').c_str(), 'B', 1, 1, 1, 1, kYKAlignmentDesign, engine::Vec2());
    EXPECT_EQ(takeRecorded(), Lines{});
    EXPECT_EQ(capture.count("showAds"), 1u);
}

TEST_F(AdsPacingTest, StartupResumeAndPlayButton) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // The first run after installation shows nothing and does not count.
    YKUtils::showChartboostOnAppStartup(false, true, true, 1);
    store->setBoolForKey("isFirstRunAfterInstall", false);
    // A first argument of true also keeps the ad back, even with the next two set.
    YKUtils::showChartboostOnAppStartup(true, true, true, 1);
    EXPECT_EQ(takeRecorded(), Lines{});
    // With 1 as the last argument every counted call shows. The final number of the request tells
    // the scene, 1 for startup and 2 for resume.
    YKUtils::showChartboostOnAppStartup(false, false, false, 1);
    EXPECT_EQ(takeRecorded(), Lines{"void 31 0 1"});
    YKUtils::showChartboostOnAppResume(false, false, 1);
    EXPECT_EQ(takeRecorded(), Lines{"void 31 0 2"});

    // Play: the first accepted press after installation only clears "isFirstPlay".
    YKUtils::showChartboostOnPlayButton(false, false, false, 1);
    // The default is true, so false proves that the press stored the key.
    EXPECT_FALSE(store->getBoolForKey("isFirstPlay", true));
    clock.advance(3000);
    YKUtils::showChartboostOnPlayButton(false, false, false, 1); // within the 3000 ms throttle
    EXPECT_EQ(takeRecorded(), Lines{});
    clock.advance(1);
    // 3001 ms after the accepted press this one passes the throttle, but it only brings the
    // counter to 1 of 2.
    YKUtils::showChartboostOnPlayButton(false, false, false, 2);
    EXPECT_EQ(takeRecorded(), Lines{});
    clock.advance(3001);
    // The second accepted press reaches 2 and shows.
    YKUtils::showChartboostOnPlayButton(false, false, false, 2);
    EXPECT_EQ(takeRecorded(), Lines{"void 31 0 1"});
}

TEST_F(AdsPacingTest, RewardedVideoThrottleAndLockKey) {
    // Throttle times live for the process, while each test's clock starts at the same instant.
    // Without this step a video played in another test could make the first call here be refused.
    clock.advance(10'000);
    YKUtils::playGetFreeRewardVideo("first");
    clock.advance(1500);
    YKUtils::playGetFreeRewardVideo("second");
    EXPECT_EQ(takeRecorded(), Lines{"void 51 0 "});
    // The refused call must not replace the key, or the reward would unlock the wrong item.
    EXPECT_EQ(YKUtils::getLastRewardVideoLockKey(), "first");
    // 1500 + 501 = 2001 ms since the accepted call. Only 501 ms have passed since the refused one,
    // so the wait is measured from "first".
    clock.advance(501);
    YKUtils::playGetFreeRewardVideo("third");
    EXPECT_EQ(takeRecorded(), Lines{"void 51 0 "});
    EXPECT_EQ(YKUtils::getLastRewardVideoLockKey(), "third");
}

TEST_F(AdsPacingTest, RewardedVideoIntervalAndUnlockMap) {
    java_side::setProperty("ret.52", "1");
    YKUtils::setGetFreeRewardIntervalTime(60);
    // An absent key with false adds nothing.
    YKUtils::setGetFreeUnlocked("k", false);
    EXPECT_FALSE(YKUtils::isGetFreeUnlocked("k"));
    EXPECT_TRUE(YKUtils::isGetFreeRewardVideoReady("k"));
    // Without an unlock time for the key the interval does not apply, and Java is asked at once.
    EXPECT_EQ(takeRecorded(), Lines{"retstring 52 0 "});

    const int64_t unlockedAt = clock.wallMs();
    YKUtils::setGetFreeUnlocked("k", true);
    EXPECT_TRUE(YKUtils::isGetFreeUnlocked("k"));
    clock.set(unlockedAt + 30'000);
    YKUtils::setGetFreeUnlocked("k", false); // keeps the time of the unlock
    EXPECT_FALSE(YKUtils::isGetFreeUnlocked("k"));

    struct Case {
        int64_t after;
        bool asksJava;
    };
    // The interval of 60 s runs from the unlock and is over at exactly 60,000 ms, unlike the click
    // throttle, which needs one more. Had the later call with false moved the time by 30 s, the
    // case at 60,000 would still be waiting.
    const Case cases[] = {
        {59'900, false}, {59'999, false}, {60'000, true},
        {61'000, true},  {-1, true}, // the clock went back: the interval counts as passed
    };
    for (const Case& c : cases) {
        clock.set(unlockedAt + c.after);
        EXPECT_EQ(YKUtils::isGetFreeRewardVideoReady("k"), c.asksJava) << "+" << c.after << " ms";
        // Inside the interval the answer is false without any request to Java.
        EXPECT_EQ(takeRecorded(), c.asksJava ? Lines{"retstring 52 0 "} : Lines{}) << "+" << c.after << " ms";
    }
    // The Java side decides once the interval is over.
    java_side::setProperty("ret.52", "0");
    clock.set(unlockedAt + 60'000);
    EXPECT_FALSE(YKUtils::isGetFreeRewardVideoReady("k"));
    // No interval: always asked.
    YKUtils::setGetFreeRewardIntervalTime(0);
    java_side::setProperty("ret.52", "1");
    // One millisecond after the unlock would be far too early under the interval of 60.
    clock.set(unlockedAt + 1);
    EXPECT_TRUE(YKUtils::isGetFreeRewardVideoReady("k"));

    YKUtils::setGetFreeUnlocked("other", true);
    YKUtils::clearGetFreeUnlocked();
    EXPECT_FALSE(YKUtils::isGetFreeUnlocked("other"));
}

// Positions are scaled and then moved by the viewport origin: 10 * 3 - 400 = -370. Measured from
// the bottom the origin drops out, leaving 30; from the top it counts twice, 30 - 800 = -770.
// Widths and heights are scaled only, so a negative height keeps its sign.
TEST_F(AdsPacingTest, CoordinateConversions) {
    // Scale 3, viewport origin (0, -400).
    EXPECT_EQ(YKUtils::design2RuntimeX(10, kYKAlignmentDesign), 30);
    EXPECT_EQ(YKUtils::design2RuntimeY(10, kYKAlignmentDesign), -370);
    EXPECT_EQ(YKUtils::design2RuntimeY(10, kYKAlignmentLeftBottom), 30);
    EXPECT_EQ(YKUtils::design2RuntimeY(10, kYKAlignmentRightTop), -770);
    EXPECT_EQ(YKUtils::design2RuntimeW(7), 21);
    EXPECT_EQ(YKUtils::design2RuntimeH(-7), -21);
    // The way back keeps the fraction, 10.33 for 31, instead of rounding to whole units.
    EXPECT_FLOAT_EQ(YKUtils::runtime2DesignW(31), 31.0f / 3);
    EXPECT_FLOAT_EQ(YKUtils::runtime2DesignH(30), 10.0f);
}
