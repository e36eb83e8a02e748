// The loading transition between scenes, with the layout preloader
// answering at chosen frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/app/Common.h"
#include "library/toolbar/KTToolbar.h"
#include "Classes/scenes/Loading.h"
#include "Classes/scenes/PLoader.h"
#include "framework/nodes/YKLayer.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/layout/YKLayerJsonPreload.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/ClockedSceneTest.h"

namespace {

constexpr auto kPlainScene = static_cast<GameNumber>(71);
constexpr auto kPreloadedScene = static_cast<GameNumber>(72);
constexpr int kFps = 60;

// What the registered scenes did, for the running test.
struct SceneRecord {
    int created = 0;
    engine::Node* last = nullptr;
    void* data = nullptr;
};
SceneRecord g_record;

engine::Node* makeScene(void* data) {
    ++g_record.created;
    g_record.data = data;
    g_record.last = YKLayer::create();
    return g_record.last;
}

// The preloaded scene asks for one layout; the test holds its result back
// until the frame it chooses.
void preloadScene() {
    YKLayerJsonPreload::getInstance()->setResultsHeld(true);
    YKLayerJsonPreload::getInstance()->asyncPreload("plain.json", nullptr, nullptr);
}

const PLoader g_plain(kPlainScene, makeScene, nullptr);
const PLoader g_preloaded(kPreloadedScene, makeScene, preloadScene);

class LoadingTest : public ClockedSceneTest {
protected:
    LoadingTest() : ClockedSceneTest(768, 1024, 1'900'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(YK_TEST_DATA_DIR) + "/preload/", std::string(YK_RESOURCES_DIR) + "/"});
        engine::AudioEngine::end();
        engine::AudioEngine::setBackend(std::make_unique<engine::RecordingAudioBackend>());
        g_record = SceneRecord();
        Loading::s_isLoading = false;
        Loading::s_loadingType = Loading::kKindScene;
        KTToolbar::setBackKeyEnabled(true);
    }
    void TearDown() override {
        YKLayerJsonPreload::destroyInstance();
        ClockedSceneTest::TearDown();
        Common::sound.clearAllExcept(std::vector<std::string>{});
        engine::AudioEngine::end();
        Loading::s_isLoading = false;
        KTToolbar::setBackKeyEnabled(true);
        settings.reset();
    }

    void frame() {
        clock.advance(1000.0 / kFps);
        engine::Director::getInstance()->step(1.0f / kFps);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // Starts the transition and runs the 0.8 s fade to the loading scene;
    // the load phase begins in the last of these frames.
    void startTransition(GameNumber number) {
        Loading::gotoScene(number, &data);
        EXPECT_TRUE(Loading::s_isLoading);
        EXPECT_FALSE(KTToolbar::isBackKeyEnabled());
        while (!loadingLayer() && loadStartFrames < 200) {
            frame();
            ++loadStartFrames;
        }
        ASSERT_NE(loadingLayer(), nullptr);
    }

    // The loading layer once its scene runs and its entering fade is over.
    Loading* loadingLayer() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || running->getChildrenCount() != 1) return nullptr;
        auto* loading = dynamic_cast<Loading*>(running->getChildren().at(0));
        return loading && loading->isRunning() && !isFading() ? loading : nullptr;
    }
    static bool isFading() { return engine::Director::getInstance()->getNextScene() != nullptr; }

    // Frames until the transition ends (s_isLoading clears), at most limit.
    int framesUntilShown(int limit) {
        int count = 0;
        while (Loading::s_isLoading && count < limit) {
            EXPECT_FALSE(KTToolbar::isBackKeyEnabled()) << "frame " << count;
            frame();
            ++count;
        }
        return count;
    }

    // After the 0.8 s fade the next scene runs and holds the scene's node.
    void expectNextSceneRuns() {
        frames(60);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_EQ(running->getChildrenCount(), 1u);
        EXPECT_EQ(running->getChildren().at(0), g_record.last);
        EXPECT_EQ(g_record.data, &data);
        EXPECT_TRUE(KTToolbar::isBackKeyEnabled());
    }

    engine::LogCapture logCapture;
    std::unique_ptr<GameSettingsScope> settings;
    int data = 42;
    int loadStartFrames = 0;
};

TEST_F(LoadingTest, WithoutAsynchronousLoaderShowsTheSceneAfterHalfASecond) {
    ASSERT_NE(YKSkeletonDataCache::getInstance()->addSkeletonData("skeleton/hero.json", "skeleton/hero.atlas"),
              nullptr);
    ConParam* sound = Common::sound.getFreeConParam("Common:button");
    sound->paused = true;
    sound->state = ConParam::kWaitingDelay;
    startTransition(kPlainScene);
    // Every sound of the old scene was marked done when the transition began.
    EXPECT_FALSE(sound->paused);
    EXPECT_EQ(sound->state, ConParam::kDone);
    Loading* loading = loadingLayer();
    ASSERT_NE(loading->getLayout(), nullptr);
    EXPECT_EQ(loading->getLayout()->getJsonFileName(), Loading::kLayoutFile);
    // 0.1 s before the resources are released and the scene made, 0.4 s more to wait.
    frames(kFps / 10);
    // The resources the old scene left are released.
    EXPECT_EQ(YKSkeletonDataCache::getInstance()->getSkeletonData("skeleton/hero.json"), nullptr);
    const int shownAfter = kFps / 10 + framesUntilShown(10 * kFps);
    EXPECT_EQ(shownAfter, kFps / 2);
    EXPECT_EQ(g_record.created, 1);
    expectNextSceneRuns();
    EXPECT_EQ(g_record.created, 1);
}

TEST_F(LoadingTest, CompletionAfterThreeSecondsShowsTheSceneAtOnce) {
    startTransition(kPreloadedScene);
    Loading* loading = loadingLayer();
    frames(3 * kFps);
    EXPECT_TRUE(Loading::s_isLoading);
    EXPECT_EQ(loading->getPendingPreloads(), 1);
    EXPECT_EQ(g_record.created, 0);
    YKLayerJsonPreload* preload = YKLayerJsonPreload::getInstance();
    // Wait, without ticking, for the worker to have queued its result.
    for (int i = 0; i < 10'000'000 && preload->getQueuedResultCount() == 0; ++i) std::this_thread::yield();
    ASSERT_EQ(preload->getQueuedResultCount(), 1u);
    preload->setResultsHeld(false);
    // One frame takes the result, the next completes it and shows the scene.
    const int shownAfter = framesUntilShown(10 * kFps);
    EXPECT_EQ(shownAfter, 2);
    EXPECT_EQ(g_record.created, 1);
    expectNextSceneRuns();
    EXPECT_EQ(g_record.created, 1);
}

TEST_F(LoadingTest, WithoutCompletionTheWatchdogShowsTheSceneAtItsTenthTick) {
    startTransition(kPreloadedScene);
    Loading* loading = loadingLayer();
    // 0.1 s to start the preload, then ten ticks of 1 s.
    frames(kFps / 10 + 9 * kFps);
    EXPECT_EQ(loading->getWatchdogTicks(), 9);
    EXPECT_TRUE(Loading::s_isLoading);
    EXPECT_EQ(logCapture.count("wait async callback timeout"), 0u);
    const int shownAfter = framesUntilShown(10 * kFps);
    // Shown in the frame of the tenth tick, about 10.1 s into the load phase.
    EXPECT_EQ(loading->getWatchdogTicks(), 10);
    EXPECT_NEAR(kFps / 10 + 9 * kFps + shownAfter, 10.1 * kFps, 1.0);
    EXPECT_EQ(logCapture.count("loading error, wait async callback timeout."), 1u);
    EXPECT_EQ(g_record.created, 1);
    // The preload completing late does not make a second scene.
    YKLayerJsonPreload::getInstance()->setResultsHeld(false);
    expectNextSceneRuns();
    frames(kFps);
    EXPECT_EQ(g_record.created, 1);
}

TEST_F(LoadingTest, PhaseZeroIsRefusedWhileLoading) {
    Loading::s_isLoading = true;
    EXPECT_EQ(Loading::gotoPhase(kPlainScene, nullptr, Loading::kPhaseSlideIn), nullptr);
    // A second request for the load phase proceeds.
    EXPECT_NE(Loading::gotoPhase(kPlainScene, nullptr, Loading::kPhaseLoad), nullptr);
    EXPECT_FALSE(KTToolbar::isBackKeyEnabled());
}

TEST_F(LoadingTest, PlainFadeShowsTheSceneAndGivesTheBackKeyBack) {
    Loading::s_loadingType = Loading::kKindFade;
    EXPECT_EQ(Loading::gotoPhase(kPlainScene, &data, Loading::kPhaseLoad), nullptr);
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_TRUE(KTToolbar::isBackKeyEnabled());
    EXPECT_EQ(g_record.created, 1);
    expectNextSceneRuns();
}

TEST_F(LoadingTest, OverlaySlidesInReplacesTheOldNodesAndSlidesOut) {
    Loading::s_loadingType = Loading::kKindOverlay;
    const engine::RefPtr<engine::Node> old = YKLayer::create();
    scene->addChild(old.get());
    Loading* overlay = Loading::gotoPhase(kPlainScene, &data, Loading::kPhaseSlideIn);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(scene->getChildByTag(Loading::kOverlayTag), overlay);
    EXPECT_EQ(overlay->getLocalZOrder(), Loading::kOverlayZOrder);
    EXPECT_FLOAT_EQ(overlay->getLayout()->getPositionY(), 1024.0f);
    EXPECT_FALSE(KTToolbar::isBackKeyEnabled());
    // 0.5 s sliding in, then the load phase: the old scene's nodes go.
    int count = 0;
    while (old->getParent() && count < 2 * kFps) {
        frame();
        ++count;
    }
    EXPECT_NEAR(count, kFps / 2, 1);
    EXPECT_FLOAT_EQ(overlay->getLayout()->getPositionY(), 0.0f);
    EXPECT_EQ(overlay->getPhase(), Loading::kPhaseLoad);
    // 0.5 s later the next scene's node joins the running scene under the overlay.
    count = 0;
    while (g_record.created == 0 && count < 2 * kFps) {
        frame();
        ++count;
    }
    EXPECT_EQ(g_record.created, 1);
    frames(kFps / 2 - kFps / 10);
    ASSERT_NE(g_record.last, nullptr);
    EXPECT_EQ(g_record.last->getParent(), scene.get());
    EXPECT_EQ(overlay->getPhase(), Loading::kPhaseSlideOut);
    EXPECT_TRUE(Loading::s_isLoading);
    // 0.5 s sliding out; then the overlay goes and the back key comes back.
    const int shownAfter = framesUntilShown(2 * kFps);
    EXPECT_NEAR(shownAfter, kFps / 2, 2);
    EXPECT_EQ(scene->getChildByTag(Loading::kOverlayTag), nullptr);
    EXPECT_TRUE(KTToolbar::isBackKeyEnabled());
    EXPECT_EQ(g_record.created, 1);
}

TEST_F(LoadingTest, OverlayPhaseWithoutOverlayGivesTheBackKeyBack) {
    Loading::s_loadingType = Loading::kKindOverlay;
    // Nothing would ever end this transition: it is not started.
    EXPECT_EQ(Loading::gotoPhase(kPlainScene, &data, Loading::kPhaseLoad), nullptr);
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_TRUE(KTToolbar::isBackKeyEnabled());
    EXPECT_EQ(Loading::gotoPhase(kPlainScene, &data, 7), nullptr);
    EXPECT_TRUE(KTToolbar::isBackKeyEnabled());
    EXPECT_EQ(g_record.created, 0);
}

} // namespace
