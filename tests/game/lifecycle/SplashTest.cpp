// The first scene on a manual clock: it builds the game scene in the frame
// after it came on screen and switches to it no earlier than 3 s after its
// own start, then tells the Java side the launch is over.
#include "Classes/scenes/Splash.h"

#include <gtest/gtest.h>

#include <string>

#include "LifecycleFixture.h"
#include "Classes/scenes/P002.h"
#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kActionLaunchOver = 14;

struct BuildCase {
    int buildMs;           // how long building the game scene takes
    int switchAfterInitMs; // when the switch is asked for, after the splash's initialisation
};

// Reading the game scene's layout takes the build's time on the manual clock.
class SlowLayoutFiles : public engine::FileUtils {
public:
    SlowLayoutFiles(engine::ManualClock& clock, int ms) : _clock(clock), _ms(ms) {}
    engine::Data getDataFromFile(const std::string& filename) const override {
        if (filename.find(P002::LAYOUT) != std::string::npos) _clock.advance(_ms);
        return engine::FileUtils::getDataFromFile(filename);
    }

private:
    engine::ManualClock& _clock;
    int _ms;
};

class SplashTest : public LifecycleFixture, public ::testing::WithParamInterface<BuildCase> {
protected:
    class TestApplication : public engine::Application {
    public:
        bool applicationDidFinishLaunching() override { return true; }
    };

    void SetUp() override {
        LifecycleFixture::SetUp();
        makeView(768, 1363);
        YKUtils::start();
        engine::FileUtils::setDelegate(&files);
    }
    void TearDown() override {
        engine::FileUtils::setDelegate(nullptr);
        LifecycleFixture::TearDown();
    }

    TestApplication application;
    SlowLayoutFiles files{clock, GetParam().buildMs};
};

TEST_P(SplashTest, SwitchesNoEarlierThanThreeSecondsAfterItsStart) {
    const BuildCase& c = GetParam();
    engine::Scene* splashScene = Splash::createScene();
    ASSERT_NE(splashScene, nullptr);
    ASSERT_EQ(splashScene->getChildrenCount(), 1u);
    auto* splash = dynamic_cast<Splash*>(splashScene->getChildren().at(0));
    ASSERT_NE(splash, nullptr);
    const int64_t initMs = splash->getInitTimeMs();
    EXPECT_EQ(initMs, YKUtils::millisecond());
    auto* director = engine::Director::getInstance();
    director->runWithScene(splashScene);
    takeAllRequests();
    EXPECT_EQ(splash->getNextScene(), nullptr); // not built in the frame of its entering transition

    run(0.05f);
    EXPECT_EQ(YKUtils::millisecond() - initMs, 50 + c.buildMs); // built in the next frame
    engine::Scene* gameScene = splash->getNextScene() ? splash->getNextScene() : director->getNextScene();
    ASSERT_NE(gameScene, nullptr);
    ASSERT_EQ(gameScene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<P002*>(gameScene->getChildren().at(0)), nullptr);

    // Frame by frame until the launch-over action goes out.
    int64_t launchOverMs = -1;
    for (int frame = 0; frame < 200 && launchOverMs < 0; ++frame) {
        for (const std::string& line : takeRequests({kActionLaunchOver})) {
            EXPECT_EQ(line, "void 14 0 ");
            launchOverMs = YKUtils::millisecond() - initMs;
            // The switch was asked for first: it happens at the start of the next frame.
            EXPECT_EQ(director->getNextScene(), gameScene);
            EXPECT_EQ(director->getRunningScene(), splashScene);
        }
        if (launchOverMs < 0) run(0.05f);
    }
    EXPECT_GE(launchOverMs, c.switchAfterInitMs);
    EXPECT_LE(launchOverMs, c.switchAfterInitMs + 50);
    run(0.05f);
    EXPECT_EQ(director->getRunningScene(), gameScene);
    EXPECT_TRUE(takeRequests({kActionLaunchOver}).empty());
}

// A 1.2 s build switches 3 s after the start, not 3 s after the build; a
// 3.5 s build switches right after it (the build starts one frame in).
INSTANTIATE_TEST_SUITE_P(Builds, SplashTest, ::testing::Values(BuildCase{1200, 3000}, BuildCase{3500, 3550}),
                         [](const auto& info) { return "build" + std::to_string(info.param.buildMs) + "ms"; });

} // namespace
