// The application object on a manual clock against the stand-in Java side:
// the start hook's order, the first run against a return run, the screen
// set-up, and what background and foreground do with ads and the session.
#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include "Classes/app/AppLifecycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/app/Common.h"
#include "Classes/app/GameScale.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "LifecycleFixture.h"
#include "Classes/board/MapManager.h"
#include "Classes/scenes/Splash.h"
#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

namespace {

// These numbers are the second field of a recorded request line, so "void 49 0 " is matched by 49.
// takeRequests uses them to pick lines.
constexpr int kActionBiDeviceType = 107;
constexpr int kActionOsFullName = 106;
constexpr int kActionInstallSource = 111;
constexpr int kActionMoreGameEvents = 89;
constexpr int kActionClearNotifications = 49;
constexpr int kActionMoreGameData = 21;
constexpr int kActionRatingOnStartup = 22;
constexpr int kActionShowInterstitial = 31;
constexpr int kActionAttribution = 44001;

// Drives AppLifecycle through its platform hooks by hand, in place of a real run loop.
class AppLifecycleTest : public LifecycleFixture {
protected:
    // The view has to exist before the application launches, and the context attributes are set
    // before the launch hook as well. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void start(float width = 1080, float height = 1920) {
        makeView(width, height);
        app = std::make_unique<AppLifecycle>();
        app->initGLContextAttrs();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
    }
    // Leaves for ms of wall time and comes back.
    void awayFor(int64_t ms) {
        app->applicationDidEnterBackground();
        // Only the wall clock moves. No frames run while away, so scheduled work stays pending
        // until a later run().
        clock.advance(static_cast<double>(ms));
        app->applicationWillEnterForeground();
    }
    void TearDown() override {
        // The application is destroyed before the base class takes down the director, view and
        // files it was using.
        app.reset();
        LifecycleFixture::TearDown();
    }

    std::unique_ptr<AppLifecycle> app;
};

TEST_F(AppLifecycleTest, FirstStartRunsItsStepsInOrder) {
    // Created before start() so that lines logged during the launch are caught.
    engine::LogCapture log;
    start();

    // The "install" values, the cross-promotion events, the notifications
    // cleared, in this order; the session refresh 2 s later.
    EXPECT_EQ(takeRequests({kActionBiDeviceType, kActionOsFullName, kActionInstallSource, kActionMoreGameEvents,
                            kActionClearNotifications, kActionMoreGameData}),
              (Lines{"retstring 107 0 ", "retstring 106 0 ", "retstring 111 0 ", "void 89 0 ", "void 49 0 "}));
    EXPECT_EQ(trackingEvents(2), (Lines{"install Desktop Linux 3 ", "login"}));
    EXPECT_EQ(log.count("-- APP TARGET Google --"), 1);
    // The manual clock starts at 1,800,000,000,000 ms; the login time is kept in whole seconds.
    EXPECT_EQ(QuillwickHelper::s_loginTime, 1'800'000'000);

    auto* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Splash*>(running->getChildren().at(0)), nullptr);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::Application::getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(engine::Application::getGLContextAttrs().stencilBits, 8);

    // The bridge started, the first-run flags moved on, the install day and start stored.
    EXPECT_TRUE(YKUtils::isBridgeStarted());
    EXPECT_FALSE(YKUtils::isInstallRun());
    EXPECT_TRUE(YKUtils::isFirstRunAfterInstall());
    auto* store = engine::KeyValueStore::getInstance();
    EXPECT_EQ(store->getStringForKey("installdayFun", ""), YKUtils::getSystemYMD());
    EXPECT_TRUE(store->getBoolForKey("initABTeam", false));

    // 38 frames bring the time to 1.9 s, just short of the refresh. Four more reach 2.1 s and must
    // release both requests.
    run(1.9f);
    EXPECT_EQ(takeRequests({kActionMoreGameData, kActionRatingOnStartup}), Lines{});
    run(0.2f);
    const Lines refresh = takeRequests({kActionMoreGameData, kActionRatingOnStartup});
    ASSERT_EQ(refresh.size(), 2u);
    // rfind with position 0 is a prefix test; the rest of the line is not compared.
    EXPECT_EQ(refresh[0].rfind("void 21 0 ,1,", 0), 0u) << refresh[0];
    EXPECT_EQ(refresh[1].rfind("void 22 0 ,,", 0), 0u) << refresh[1];
}

TEST_F(AppLifecycleTest, ReturnRunChecksRetentionInsteadOfInstall) {
    start();
    EXPECT_EQ(trackingEvents(2).at(0).rfind("install ", 0), 0u);
    app.reset();
    // Resets the bridge and the scenes but leaves the store and the files alone, which is what
    // makes the next start a return run.
    newProcess();
    // Drops the first launch's requests, so the install actions listed below would be found only
    // if the second start sent them.
    takeAllRequests();

    clock.advance(24.0 * 3600 * 1000); // the next day
    start();
    EXPECT_EQ(takeRequests({kActionBiDeviceType, kActionOsFullName, kActionInstallSource, kActionAttribution}),
              (Lines{"void 44001 0 event:Day 1 Retained;type:s_Day 1 Retained"}));
    // Tracking events count from the beginning of the test: the first two belong to the first
    // launch, and the second adds a login but no install.
    EXPECT_EQ(trackingEvents(3), (Lines{"install Desktop Linux 3 ", "login", "login"}));
    EXPECT_FALSE(YKUtils::isFirstRunAfterInstall());
}

// The expected design height for a frame size, and whether the height scale gets the extra factor
// of 1.1.
struct ScreenCase {
    float width, height;
    float designHeight;
    bool tall;
};

class AppLifecycleScreenTest : public AppLifecycleTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AppLifecycleScreenTest, DesignSizeAndScaleFollowTheScreenShape) {
    const ScreenCase& c = GetParam();
    start(c.width, c.height);
    auto* director = engine::Director::getInstance();
    EXPECT_EQ(director->getWinSize(), engine::Size(768, c.designHeight));
    const engine::Size visible = Common::getVisibleSize();
    EXPECT_FLOAT_EQ(TO_SCALE_WIDTH, visible.width / 768);
    // If the visible height equals the design height, a tall screen gives 1.1 and the 768x1024 one
    // gives 1.0.
    EXPECT_FLOAT_EQ(TO_SCALE_HEIGHT, visible.height / c.designHeight * (c.tall ? 1.1f : 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Screens, AppLifecycleScreenTest,
                         ::testing::Values(ScreenCase{1080, 2340, 1663, true}, ScreenCase{1080, 1920, 1663, true},
                                           ScreenCase{768, 1024, 1363, false}),
                         [](const auto& info) {
                             // Builds names such as "1080x2340"; gtest accepts only letters,
                             // digits and underscores here and needs them to be unique.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST_F(AppLifecycleTest, BackgroundStopsTheEngineAndReportsTheSession) {
    start();
    run(2.1f);
    // Discards the launch's requests, so those checked below come from the background and
    // foreground hooks.
    takeAllRequests();
    clock.advance(40'000);
    app->applicationDidEnterBackground();

    EXPECT_TRUE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_EQ(app->getBackgroundTimeMs(), YKUtils::millisecond());
    // 2.1 s of frames plus 40 s of clock make 42.1 s, stored as 42 whole seconds.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("costInGameTime", 0), 42);
    EXPECT_FALSE(takeRequests({50}).empty()); // the local notifications
    // Index 2, because the launch has already sent "install" and "login".
    EXPECT_EQ(trackingEvents(3).at(2), "background 42");

    clock.advance(1000);
    app->applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_EQ(trackingEvents(4).at(3), "login");
    EXPECT_EQ(QuillwickHelper::s_loginTime, YKUtils::millisecond() / 1000);
    EXPECT_EQ(takeRequests({kActionClearNotifications}), (Lines{"void 49 0 "}));
}

TEST_F(AppLifecycleTest, InterstitialComesOnEveryFourthReturnOrAfterFiveMinutesAway) {
    start();
    takeAllRequests();
    // 299 s away four times: only the fourth return shows one.
    for (int i = 1; i <= 4; ++i) {
        awayFor(299'000);
        const Lines shown = takeRequests({kActionShowInterstitial});
        EXPECT_EQ(shown.size(), i == 4 ? 1u : 0u) << "return " << i;
    }
    // Showing the ad on the fourth return also sets the counter back to 0, so the next short
    // absence counts as 1.
    EXPECT_EQ(app->getForegroundCount(), 0);
    awayFor(299'000);
    EXPECT_TRUE(takeRequests({kActionShowInterstitial}).empty());
    EXPECT_EQ(app->getForegroundCount(), 1);

    // 301 s away shows one at once and starts the count again.
    awayFor(301'000);
    // The request carries value 0 and text "3", the same number MapManager reports below.
    EXPECT_EQ(takeRequests({kActionShowInterstitial}), (Lines{"void 31 0 3"}));
    EXPECT_EQ(MapManager::getInstance()->getChartBoostType(), 3);
    EXPECT_EQ(app->getForegroundCount(), 0);
    // Without the reset this would be the second short return and still show nothing; the count of
    // 0 checked above is what proves the reset.
    awayFor(299'000);
    EXPECT_TRUE(takeRequests({kActionShowInterstitial}).empty());
}

struct ResumeCase {
    int64_t awayMs;
    bool resumes;
};

class AppLifecycleResumeTest : public AppLifecycleTest, public ::testing::WithParamInterface<ResumeCase> {};

// The limit is inclusive: 89,999 ms away only logs the message, while 90,000 ms resumes the
// session.
TEST_P(AppLifecycleResumeTest, SessionResumesOnlyAfterMoreThan89999MsAway) {
    const ResumeCase& c = GetParam();
    start();
    run(2.1f); // the start's own refresh
    takeAllRequests();
    engine::LogCapture log;
    awayFor(c.awayMs);
    EXPECT_EQ(log.count("session resume less than: 90000"), c.resumes ? 0 : 1);
    // The refresh follows its trigger by 2 s, so the frames must run past that before its presence
    // or absence means anything.
    run(2.1f);
    EXPECT_EQ(takeRequests({kActionMoreGameData}).size(), c.resumes ? 1u : 0u);
    // A login in every case.
    EXPECT_EQ(trackingEvents(4).at(3), "login");
}

INSTANTIATE_TEST_SUITE_P(Away, AppLifecycleResumeTest,
                         ::testing::Values(ResumeCase{60'000, false}, ResumeCase{89'999, false},
                                           ResumeCase{90'000, true}, ResumeCase{95'000, true}),
                         [](const auto& info) { return std::to_string(info.param.awayMs) + "ms"; });

TEST_F(AppLifecycleTest, CrossPromotionEventsPlayTheirSounds) {
    start();
    run(0.1f);
    // Throws away sounds from the launch, so the first case sees only its own.
    takePlays();
    const struct {
        const char* text;
        Lines plays;
    } cases[] = {{"show", {"popup.mp3"}}, {"close", {"close.mp3"}}, {"selected", {"button.mp3"}}, {"other", {}}};
    for (const auto& c : cases) {
        // The event takes a pointer to mutable data, so the literal is copied into a string that
        // lives through the dispatch.
        std::string text = c.text;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ktMoreGameEvent", text.data());
        run(0.1f);
        EXPECT_EQ(takePlays(), c.plays) << c.text;
    }
}

} // namespace
