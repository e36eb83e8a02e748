// The scene base: its layout, its back key and what the bridge's
// advertising events do to the scene, the engine, the sound and tracking.
#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/GameScale.h"
#include "Classes/board/MapManager.h"
#include "Classes/scenes/PBase.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "bridge/YKBridgeCallback.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventKeyboard.h"
#include "engine/jni/Jni.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/game/RecordingScene.h"
#include "tests/support/game/GameWorldTest.h"

namespace {

using Lines = RecordingScene::Lines;

// The first two codes come in from the Java side through reply(). The last two go out to it, and
// takeAttribution() builds its line prefix from kActionTrackEvent.
constexpr int kReplyInterstitialFailed = 121;
constexpr int kReplyAdsClick = 122;
constexpr int kActionShowInterstitial = 31;
constexpr int kActionTrackEvent = 44001;

// The game's world (see GameWorldTest) with the scene base's test layouts
// first on the search path and the Java side's clock moving with the frames.
class SceneBaseTest : public GameWorldTest {
protected:
    // The 768 x 1024 window is what the expected positions below are worked out from: its centre
    // is (384, 512) and its top edge is y = 1024. SetUp replaces the start time given here.
    SceneBaseTest() : GameWorldTest(768, 1024, 1'800'000'000'000) { framesPumpJavaSide = true; }

    void SetUp() override {
        GameWorldTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/scenebase/",
                                                          std::string(YK_TEST_DATA_DIR) + "/layout/",
                                                          std::string(YK_RESOURCES_DIR) + "/"});
        // Each test starts an hour after the previous one, clear of its key presses.
        static int64_t epochMs = 1'800'000'000'000;
        // Static because gtest builds a new fixture for each test. It is raised before use, so the
        // first test starts at 1,800,003,600,000 ms.
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        // The scale is a global that outlives the fixture. Resetting it here rather than at the
        // end of a test also covers a test that a failed ASSERT leaves early.
        TO_SCALE_HEIGHT = 1.0f;
        GameWorldTest::TearDown();
    }

    // The node goes into the running scene, which then owns it, and logs into the fixture's calls
    // list. The result is null when creation fails, so tests check it before use.
    RecordingScene* addScene(GameNumber number) {
        RecordingScene* node = RecordingScene::create(number, &calls);
        if (node) RunningSceneTest::scene->addChild(node);
        return node;
    }
    // A reply the Java side sends on its own, through the native callback.
    static void reply(int action, const char* text) {
        JNIEnv* env = engine::jni::getEnv();
        jstring jtext = env->NewStringUTF(text);
        Java_yk_utils_YKUtils_cppcallback(env, nullptr, 0, jtext, action);
        // Local references are normally freed when a native method returns to Java. This is a
        // direct call from C++, so the string is released by hand.
        env->DeleteLocalRef(jtext);
    }
    // The attribution events among the requests since the last call.
    Lines takeAttribution() {
        // takeRequests() empties the list, so requests of other kinds are dropped here and cannot
        // be looked at afterwards. The space that ends the prefix keeps a longer code such as
        // 440010 from matching, and rfind with position 0 accepts the prefix only at the start of
        // a line.
        Lines events;
        const std::string prefix = "void " + std::to_string(kActionTrackEvent) + " ";
        for (const std::string& line : takeRequests()) {
            if (line.rfind(prefix, 0) == 0) events.push_back(line);
        }
        return events;
    }
    // Builds the line expected from the tracking side. An empty detail still keeps its place, so
    // two spaces stand before the network status. That status is read when this is called, so it
    // must not change between the event and the call.
    static std::string ads(const std::string& what, const std::string& type, const std::string& detail) {
        return "ads " + what + " " + type + " " + detail + " " + QuillwickHelper::getNetworkStatus();
    }
    static void backKey(engine::GLView* view) { view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK); }
};

TEST_F(SceneBaseTest, LayoutIsLoadedOnceCentredAndScaled) {
    TO_SCALE_HEIGHT = 0.5f;
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getLayerJson(), nullptr);

    node->initSceneJson("game/json/scene.json");
    YKLayerJsonEx* layout = node->getLayerJson();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), node);
    EXPECT_EQ(layout->getLocalZOrder(), 0);
    EXPECT_FALSE(layout->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layout->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Half of 768 and half of 1024. The position means the layout's centre only because the anchor
    // is (0.5, 0.5) and is not ignored.
    EXPECT_EQ(layout->getPosition(), engine::Vec2(384, 512));
    EXPECT_FLOAT_EQ(layout->getScale(), 0.5f);
    // The 400 x 300 layout at half size sits centred on the window.
    EXPECT_EQ(layout->convertToWorldSpace(engine::Vec2(0, 0)), engine::Vec2(284, 437));
    // At scale 0.5 the layout measures 200 x 150, so it reaches 100 to either side of x = 384 and
    // 75 to either side of y = 512. That gives corners (284, 437) and (484, 587).
    EXPECT_EQ(layout->convertToWorldSpace(engine::Vec2(400, 300)), engine::Vec2(484, 587));
    ASSERT_NE(layout->getSubNode("panel"), nullptr);

    const size_t children = node->getChildrenCount();
    // A different file name makes a second load visible: the same pointer and an unchanged child
    // count show that the call did nothing.
    node->initSceneJson("game/json/other.json");
    EXPECT_EQ(node->getLayerJson(), layout);
    EXPECT_EQ(node->getChildrenCount(), children);
}

TEST_F(SceneBaseTest, MissingLayoutLeavesTheSceneWithoutOne) {
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    node->initSceneJson("game/json/none.json");
    EXPECT_EQ(node->getLayerJson(), nullptr);
    // The failed load must not count as the one permitted load, so a later call with a good file
    // still builds the layout.
    node->initSceneJson("game/json/scene.json");
    EXPECT_NE(node->getLayerJson(), nullptr);
}

TEST_F(SceneBaseTest, EdgeLayersSitAboveTheLayoutWithTheirPositionsSaved) {
    RecordingScene* node = addScene(kGameNumberWelcome);
    ASSERT_NE(node, nullptr);
    for (YKLayer* layer : {node->getTopLayer(), node->getBottomLayer()}) {
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), node);
        EXPECT_EQ(layer->getLocalZOrder(), 1000);
        // The banner test measures the top layer's moves from this saved position, so it has to
        // match the resting place from the start.
        EXPECT_EQ(layer->getSavedPosition(), layer->getPosition());
    }
}

TEST_F(SceneBaseTest, ShowsTheGameAdsOnceOnScreen) {
    ASSERT_NE(addScene(kGameNumberWelcome), nullptr);
    // The advertising call comes after a delay, not on creation. The exact list also fails if the
    // call is made twice.
    run(0.2f);
    EXPECT_EQ(calls, Lines{"showGameAds"});
}

TEST_F(SceneBaseTest, EnteringDropsSkeletonDataNoNodeShows) {
    YKSkeletonDataCache* cache = YKSkeletonDataCache::getInstance();
    // The cache is shared by the whole process, so records left by other tests would upset the
    // count of two below.
    cache->removeAllSkeletonData();
    const std::string json = std::string(YK_RESOURCES_DIR) + "/skeleton/hero.json";
    const std::string atlas = std::string(YK_RESOURCES_DIR) + "/skeleton/hero.atlas";
    ASSERT_NE(cache->addSkeletonData(json, atlas), nullptr);
    // The "/." prefix names the same file by another spelling, which the cache keeps as a separate
    // record. One record is therefore shown by a node while the other, under the plain path, has
    // no user.
    YKSkeletonAnimation* shown = YKSkeletonAnimation::createWithFile("/." + json, atlas, 1.0f);
    ASSERT_NE(shown, nullptr);
    RecordingScene* node = addScene(kGameNumberWelcome);
    ASSERT_NE(node, nullptr);
    node->addChild(shown);
    // The two runs add up to 0.2 s. At 0.05 s both records must still be there, and by 0.2 s the
    // unused one must be gone.
    run(0.05f);
    EXPECT_EQ(cache->getEntryCount(), 2u) << "not before the delay";
    run(0.15f);
    EXPECT_EQ(cache->getSkeletonData(json), nullptr);
    EXPECT_EQ(cache->getSkeletonData("/." + json), shown->getSkeletonDataRecord());
    cache->removeAllSkeletonData();
}

TEST_F(SceneBaseTest, BackKeyAsksTheJavaSideToQuitOnlyInTheGameScene) {
    struct Case {
        GameNumber number;
        Lines requests;
    };
    for (const Case& c : {Case{kGameNumberWelcome, {}}, Case{kGameNumberGame, {"void 16 0 "}}}) {
        SCOPED_TRACE("game number " + std::to_string(c.number));
        RecordingScene* node = addScene(c.number);
        ASSERT_NE(node, nullptr);
        // Throws away whatever adding the scene requested, leaving only the key's own request to
        // compare.
        takeRequests();
        backKey(view.get());
        EXPECT_EQ(takeRequests(), c.requests);
        // Without this the first scene would still be listening when the second round presses the
        // key.
        node->removeFromParent();
        clock.advance(1000); // clear of the shared debounce
    }
}

TEST_F(SceneBaseTest, InterstitialStopsTheGameWhileItShowsAndIsTracked) {
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    run(0.2f);
    // Drops the showGameAds line, so the list below holds only what the interstitial causes.
    calls.clear();
    // Type 1 is the one whose ending reaches the scene, and it returns as the second field of the
    // tracked lines.
    MapManager::getInstance()->setChartBoostType(1);
    ASSERT_FLOAT_EQ(engine::AudioEngine::getAllVolume(), 1.0f);

    YKUtils::callaction_void(kActionShowInterstitial, "");
    run(0.3f); // the stand-in shows it 200 ms after the request
    EXPECT_TRUE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getAllVolume(), 0.0f);

    // This brings the time to 1.7 s, past the close at 1.5 s. The Java side's clock has to keep
    // moving while the engine is stopped, or the close would never arrive and the engine would
    // stay stopped.
    run(1.4f); // and closes it 1500 ms after the request
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getAllVolume(), 1.0f);
    // The start waited for the engine to tick again; both arrive in order.
    run(0.2f);
    EXPECT_EQ(calls, Lines{"interstitial done"});
    // Event "1" marks the start and "2" the close, both with type 1 and no detail.
    EXPECT_EQ(tracking->waitForEvents(2), (Lines{ads("1", "1", ""), ads("2", "1", "")}));
}

TEST_F(SceneBaseTest, OnlyAGameOverInterstitialEndingCallsTheScene) {
    struct Case {
        int type;
        bool fails;
        Lines calls;
    };
    // Each type is run once to a normal close and once to a failure, because both endings must
    // treat the scene alike: type 1 calls it either way, types 3 and 4 never do.
    const std::vector<Case> cases = {
        {1, false, {"interstitial done"}},
        {1, true, {"interstitial done"}},
        {3, false, {}},
        {3, true, {}},
        {4, false, {}},
        {4, true, {}},
    };
    ASSERT_NE(addScene(kGameNumberGame), nullptr);
    run(0.2f);
    calls.clear();
    // One scene serves all rounds. The calls are checked and cleared in each, while the tracked
    // events are collected and compared once at the end: three types with two events for a close
    // and one for a failure make nine.
    Lines expected;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.fails ? " failing" : " closing"));
        MapManager::getInstance()->setChartBoostType(c.type);
        // Set in every round, since the value would otherwise carry over from the failing case
        // before it.
        java_side::setProperty("ads.fail", c.fails ? "1" : "0");
        YKUtils::callaction_void(kActionShowInterstitial, "");
        // Covers the 1500 ms until the close and leaves time for the engine to tick again.
        run(1.8f);
        EXPECT_EQ(calls, c.calls);
        calls.clear();
        const std::string type = std::to_string(c.type);
        if (c.fails) {
            expected.push_back(ads("3", type, "NetworkNotReachable"));
        } else {
            expected.push_back(ads("1", type, ""));
            expected.push_back(ads("2", type, ""));
        }
    }
    EXPECT_EQ(tracking->waitForEvents(expected.size()), expected);
}

TEST_F(SceneBaseTest, AdClicksAreTrackedAndAttributed) {
    struct Case {
        const char* text;
        int type;
        const char* tracked; // the "ads" event's type, null for none
        const char* attribution;
    };
    // Text "1" is tracked as "2" although the current type is 4, so a banner click does not take
    // its type from the interstitial. Text "2" does, which gives "4", "1" and "3". Type 3 is
    // tracked but not attributed, and any other text, the empty one included, does neither.
    const std::vector<Case> cases = {
        {"1", 4, "2", "Click banner"}, {"2", 4, "4", "Click inter refresh"}, {"2", 1, "1", "Click inter end game"},
        {"2", 3, "3", nullptr},        {"3", 1, nullptr, nullptr},           {"", 1, nullptr, nullptr},
    };
    ASSERT_NE(addScene(kGameNumberGame), nullptr);
    run(0.2f);
    takeRequests();
    Lines expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("click \"") + c.text + "\" type " + std::to_string(c.type));
        MapManager::getInstance()->setChartBoostType(c.type);
        reply(kReplyAdsClick, c.text);
        run(0.2f);
        const Lines attribution = takeAttribution();
        if (c.attribution) {
            // ASSERT rather than EXPECT, because the next line reads element 0.
            ASSERT_EQ(attribution.size(), 1u);
            EXPECT_NE(attribution[0].find(c.attribution), std::string::npos) << attribution[0];
        } else {
            EXPECT_TRUE(attribution.empty());
        }
        if (c.tracked) expected.push_back(ads("4", c.tracked, ""));
    }
    EXPECT_EQ(tracking->waitForEvents(expected.size()), expected);
}

TEST_F(SceneBaseTest, SceneOffStageNoLongerHearsTheEvents) {
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    run(0.2f);
    calls.clear();
    MapManager::getInstance()->setChartBoostType(1);
    // Taking the node out of its parent drops the parent's reference, which could destroy it. The
    // extra reference is given back only after the node has a parent again.
    node->retain();
    node->removeFromParent();
    // A failure needs no earlier show request and no waiting, so it is the shortest way to an
    // event that would reach a listening scene.
    reply(kReplyInterstitialFailed, "");
    run(0.2f);
    EXPECT_TRUE(calls.empty());

    // Back on stage it hears them again, once.
    RunningSceneTest::scene->addChild(node);
    node->release();
    calls.clear();
    reply(kReplyInterstitialFailed, "");
    run(0.2f);
    // A single line shows that returning did not register the listener twice. It also shows that
    // showGameAds is not repeated in the 0.2 s that were enough for it at first.
    EXPECT_EQ(calls, Lines{"interstitial done"});
}

TEST_F(SceneBaseTest, BannerBackdropFollowsTheBannerOncePerChange) {
    // These are the Java side's prepared answers. The backdrop takes its size from the first, and
    // the second decides whether the banner counts as visible.
    java_side::setProperty("ret.102", "{768,90}");
    java_side::setProperty("ret.57", "N");
    RecordingScene* node = addScene(kGameNumberWelcome);
    ASSERT_NE(node, nullptr);
    node->initAdsBanner();
    engine::LayerColor* backdrop = node->getAdBannerBackdrop();
    ASSERT_NE(backdrop, nullptr);
    node->initAdsBanner();
    EXPECT_EQ(node->getAdBannerBackdrop(), backdrop);
    EXPECT_EQ(backdrop->getLocalZOrder(), 8000);
    EXPECT_EQ(backdrop->getContentSize(), engine::Size(768, 90));
    YKLayer* top = node->getTopLayer();
    // The window height, the banner height and 5 more: y = 1119.
    const engine::Vec2 hidden(0, 1024 + 90 + 5);
    const engine::Vec2 saved = top->getSavedPosition();

    // A change is picked up within 0.3 s further down, so a full second covers several checks.
    run(1.0f); // never visible: nothing moves
    EXPECT_EQ(backdrop->getPosition(), hidden);
    EXPECT_EQ(top->getPosition(), saved);

    java_side::setProperty("ret.57", "Y");
    run(0.3f);
    EXPECT_EQ(backdrop->getPosition(), engine::Vec2(0, 1024));
    // The top layer drops by 100 from its saved position, not from wherever it stands, so hiding
    // the banner can bring it back exactly.
    EXPECT_EQ(top->getPosition(), saved - engine::Vec2(0, 100));
    // Still visible: later ticks leave both where they are.
    backdrop->setPosition(engine::Vec2(0, 500));
    run(0.5f);
    // The scene never chooses 500 itself, so a repeated move would show as a jump back to 1024.
    EXPECT_EQ(backdrop->getPosition(), engine::Vec2(0, 500));

    java_side::setProperty("ret.57", "N");
    run(0.3f);
    EXPECT_EQ(backdrop->getPosition(), hidden);
    EXPECT_EQ(top->getPosition(), saved);
}

TEST_F(SceneBaseTest, ColorLayerIsRebuiltOnEveryCall) {
    RecordingScene* node = addScene(kGameNumberWelcome);
    ASSERT_NE(node, nullptr);
    node->initLayerColor();
    engine::LayerColor* first = node->getColorLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), -100);
    node->initLayerColor();
    // The new pointer is not compared with first: the old layer may be gone and its address used
    // again, so first must not be read from here on.
    EXPECT_NE(node->getColorLayer(), nullptr);
    EXPECT_EQ(node->getColorLayer()->getParent(), node);
    int colorLayers = 0;
    // Each comparison adds 0 or 1. An old layer left behind by the rebuild would bring the count
    // to 2.
    for (engine::Node* child : node->getChildren()) colorLayers += child->getLocalZOrder() == -100;
    EXPECT_EQ(colorLayers, 1);
}

} // namespace
