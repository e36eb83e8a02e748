// The loading transition between scenes.
#include "Loading.h"

#include <vector>

#include "Classes/app/Common.h"
#include "library/toolbar/KTToolbar.h"
#include "PLoader.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/layout/YKLayerJsonPreload.h"
#include "framework/skeleton/YKSkeletonDataCache.h"
#include "bridge/YKUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/FadeTransition.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

// Chooses the branch in gotoPhase. gotoScene sets it to the scene kind; a caller wanting the fade
// or the overlay sets it and then calls gotoPhase directly.
int Loading::s_loadingType = Loading::kKindScene;
bool Loading::s_isLoading = false;
bool Loading::s_videoAdsPlaying = false;

namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kReleaseDelay = 0.1f;
constexpr float kWatchdogInterval = 1.0f;
constexpr int kWatchdogLimit = 9;
constexpr int64_t kMinimumLoadingMs = 500;

engine::Director* director() { return engine::Director::getInstance(); }

// Undoes what gotoPhase does at its start. Each path that ends a transition has to come through
// here, or the back key stays off and later slide-ins are refused. It uses static state only, so
// it can still run after the loading layer has been removed.
void endTransition() {
    Loading::s_isLoading = false;
    KTToolbar::setBackKeyEnabled(true);
}

void fadeTo(engine::Scene* scene) {
    if (scene) director()->replaceScene(engine::FadeTransition::create(kFadeSeconds, scene));
}

// A new scene holding node (an empty one without node).
engine::Scene* sceneHolding(engine::Node* node) {
    engine::Scene* scene = engine::Scene::create();
    if (scene && node) scene->addChild(node);
    return scene;
}

} // namespace

void Loading::gotoScene(GameNumber number, void* data) {
    YKUtils::stopBackgroundMusic();
    for (auto& [key, record] : Common::sound.conParams) {
        record->paused = false;
        record->state = ConParam::kDone;
    }
    YKUtils::stopAllEffect();
    s_loadingType = kKindScene;
    s_videoAdsPlaying = false;
    gotoPhase(number, data, kPhaseLoad);
}

Loading* Loading::gotoPhase(GameNumber number, void* data, int phase) {
    // Only a new slide-in is refused while a transition runs. The load and slide-out phases are
    // later steps of the running transition and call this method themselves, so they must pass.
    if (s_isLoading && phase == kPhaseSlideIn) return nullptr;
    s_isLoading = true;
    KTToolbar::setBackKeyEnabled(false);
    Loading* loading = nullptr;
    const auto makeLoading = [&] {
        return engine::createAutoreleased<Loading>([&](Loading& made) { return made.init(number, data, phase); });
    };
    switch (s_loadingType) {
    // The plain fade builds the next scene at once, with no release or preload step, so the
    // transition ends here and there is no layer to return.
    case kKindFade:
        fadeTo(createNextScene(number, data));
        endTransition();
        return nullptr;
    case kKindScene: {
        loading = makeLoading();
        if (!loading) {
            endTransition();
            return nullptr;
        }
        // The work does not start here: onEnterTransitionDidFinish calls doLoading once the fade
        // to the loading scene is over.
        fadeTo(sceneHolding(loading));
        break;
    }
    case kKindOverlay: {
        engine::Scene* running = director()->getRunningScene();
        // Leaving with loading still null leads to the clean-up after the switch, as do the other
        // breaks below.
        if (!running) break;
        if (phase == kPhaseSlideIn) {
            loading = makeLoading();
            if (!loading) break;
            running->addChild(loading, kOverlayZOrder, kOverlayTag);
        } else if (phase == kPhaseLoad || phase == kPhaseSlideOut) {
            // The slide-in put the overlay into the running scene under this tag; the later phases
            // find the same layer again and make no second one.
            loading = dynamic_cast<Loading*>(running->getChildByTag(kOverlayTag));
            if (!loading) break;
            if (phase == kPhaseLoad) {
                // The old scene's nodes go; the overlay stays.
                const std::vector<engine::RefPtr<engine::Node>> children(running->getChildren().begin(),
                                                                         running->getChildren().end());
                for (const engine::RefPtr<engine::Node>& child : children) {
                    if (child.get() != loading) child->removeFromParentAndCleanup(true);
                }
            }
            // doLoading switches on the stored phase, so the phase has to be set first. It is
            // called directly because the layer has already entered the scene.
            loading->setPhase(phase);
            loading->doLoading();
        }
        break;
    }
    default: break;
    }
    if (!loading) {
        // Nothing will end this transition: give the back key back.
        endTransition();
        return nullptr;
    }
    if (shouldDisplayVideoAds(number)) loading->playVideoAds(isVideoAdsBlockLoading(number));
    return loading;
}

engine::Node* Loading::createNextSceneNode(GameNumber number, void* data) {
    PLoader* loader = PLoader::getLoader(number);
    if (!loader || !loader->getCreateSceneSelector()) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s %d", "Loading", "no scene registered for number", number);
        return nullptr;
    }
    return loader->getCreateSceneSelector()(data);
}

engine::Scene* Loading::createNextScene(GameNumber number, void* data) {
    return sceneHolding(createNextSceneNode(number, data));
}

// Keeps the number and data because the later phases pass them back to gotoPhase. A layout that
// could not be made is no failure: doLoading then skips the slides.
bool Loading::init(GameNumber number, void* data, int phase) {
    if (!YKLayer::init()) return false;
    _number = number;
    _data = data;
    _phase = phase;
    _loadStartMs = 0;
    _pendingPreloads = 0;
    _watchdogTicks = 0;
    _startListener = _completeListener = _otherListener = nullptr;
    // The screen below gets no touches while loading.
    const engine::Size window = director()->getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(engine::Rect(0, 0, window.width, window.height), true);
    _layout = YKLayerJson::create(kLayoutFile);
    if (_layout) {
        _layout->setIgnoreAnchorPointForPosition(false);
        _layout->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // A slide-in starts one window height up and moves down to 0. The other phases have the
        // layout in place from the start.
        _layout->setPosition(window.width * 0.5f, phase == kPhaseSlideIn ? window.height : 0.0f);
        _layout->playAnimation(kAnimationName, false, true);
        addChild(_layout);
    }
    if (engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255))) {
        addChild(white, -100);
    }
    return true;
}

void Loading::onEnterTransitionDidFinish() {
    YKLayer::onEnterTransitionDidFinish();
    doLoading();
}

// The listeners' callbacks capture this layer, so they must not outlive its time in the scene.
void Loading::onExit() {
    YKLayer::onExit();
    removePreloadListeners();
}

void Loading::removePreloadListeners() {
    engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
    // Goes through the addresses of the fields so that each can be cleared, which makes a second
    // call do nothing.
    for (engine::EventListenerCustom** listener : {&_startListener, &_completeListener, &_otherListener}) {
        if (*listener) dispatcher->removeEventListener(*listener);
        *listener = nullptr;
    }
}

// Each phase starts the next when it ends: the slide-in calls gotoPhase with the load phase,
// loading leads to showNextScene, and the slide-out removes the layer. Without a layout the slides
// are skipped and the next step follows at once.
void Loading::doLoading() {
    const float height = director()->getWinSize().height;
    switch (_phase) {
    case kPhaseSlideIn:
        if (!_layout) {
            gotoPhase(_number, _data, kPhaseLoad);
            return;
        }
        _layout->runAction(
            engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(
                                         kSlideSeconds, engine::Vec2(_layout->getPositionX(), 0))),
                                     engine::CallFunc::create([this] { gotoPhase(_number, _data, kPhaseLoad); })));
        break;
    case kPhaseLoad:
        // Taken before the 0.1 s delay, so that delay counts towards the minimum display time.
        _loadStartMs = YKUtils::millisecond();
        runAction(engine::Sequence::create(engine::DelayTime::create(kReleaseDelay), engine::CallFunc::create([this] {
                                               // Releasing comes first; run after the loading
                                               // steps, it would purge the caches and sounds they
                                               // had just filled.
                                               releaseResources();
                                               loadNextSceneResources();
                                               loadNextSceneSound();
                                           })));
        break;
    case kPhaseSlideOut:
        if (!_layout) {
            onLoadScene3StepCompleted();
            return;
        }
        _layout->runAction(engine::Sequence::create(engine::EaseSineOut::create(engine::MoveTo::create(
                                                        kSlideSeconds, engine::Vec2(_layout->getPositionX(), height))),
                                                    engine::CallFunc::create([this] { onLoadScene3StepCompleted(); })));
        break;
    default: break;
    }
}

void Loading::releaseResources() {
    YKSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    YKUtils::releaseLastScreenShot();
    director()->purgeCachedData();
    Common::sound.clearAllExcept(std::vector<std::string>{});
}

void Loading::loadNextSceneSound() { Common::loadCommonEffect(); }

void Loading::loadNextSceneResources() {
    PLoader* loader = PLoader::getLoader(_number);
    if (loader && loader->getAsyncLoadSceneSelector()) {
        _pendingPreloads = 0;
        removePreloadListeners();
        engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
        // Both listeners are added before the preload is started, so that start notifications sent
        // during that call are counted too.
        _startListener = dispatcher->addCustomEventListener(kAsyncPreloadStartNotification,
                                                            [this](engine::EventCustom*) { onPreloadStarted(); });
        _completeListener = dispatcher->addCustomEventListener(kAsyncPreloadCompleteNotification,
                                                               [this](engine::EventCustom*) { onPreloadCompleted(); });
        loader->getAsyncLoadSceneSelector()();
        // With no tasks there is nothing to wait for, and control falls through to creating the
        // scene directly.
        if (YKLayerJsonPreload::getInstance()->getTaskCount() > 0) {
            _watchdogTicks = 0;
            engine::Action* watchdog = runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(kWatchdogInterval), engine::CallFunc::create([this] { onWatchdogTick(); }))));
            if (watchdog) watchdog->setTag(kWatchdogTag);
            return;
        }
    }
    createAndShowNextScene();
}

void Loading::onPreloadStarted() { ++_pendingPreloads; }

// Three starts bring the count to 3; the completions take it to 2, 1 and 0, and the last creates
// the scene. Each completion also restarts the watchdog's count, so slow but steady loading does
// not time out.
void Loading::onPreloadCompleted() {
    _watchdogTicks = 0;
    if (--_pendingPreloads == 0) createAndShowNextScene();
}

void Loading::onWatchdogTick() {
    // The count is raised before the test, so ticks 1 to 9 pass and the tenth gives up, about 10 s
    // after the last completion.
    if (++_watchdogTicks > kWatchdogLimit) {
        engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "Loading", "loading error, wait async callback timeout.");
        createAndShowNextScene();
    }
}

// Can be reached from a completion, from the watchdog or straight from loadNextSceneResources.
// Stopping the watchdog comes before the guard, so it is stopped on a repeated call too.
void Loading::createAndShowNextScene() {
    stopActionByTag(kWatchdogTag);
    if (_nextSceneCreated) return;
    _nextSceneCreated = true;
    // Held by a counted reference, since the node has no parent yet and may have to wait for the
    // rest of the minimum time.
    _nextScene = createNextSceneNode(_number, _data);
    if (s_videoAdsPlaying) return;
    const int64_t elapsed = YKUtils::millisecond() - _loadStartMs;
    if (elapsed >= kMinimumLoadingMs) {
        showNextScene(_nextScene.get());
        return;
    }
    // Waits only for what is left of the 500 ms: after 320 ms that is 0.18 s.
    const float rest = static_cast<float>(kMinimumLoadingMs - elapsed) / 1000.0f;
    runAction(engine::Sequence::create(engine::DelayTime::create(rest),
                                       engine::CallFunc::create([this] { showNextScene(_nextScene.get()); })));
}

void Loading::showNextScene(engine::Node* node) {
    // The argument is usually the raw pointer out of _nextScene, so a reference is taken before
    // that field is cleared.
    engine::RefPtr<engine::Node> next = node; // kept while this layer may go
    _nextScene = nullptr;
    if (s_loadingType == kKindOverlay) {
        // Added at z order 0, far below the overlay's 99999, so the slide-out uncovers it. Without
        // a node the overlay still slides out and the transition still ends.
        if (engine::Scene* running = director()->getRunningScene(); running && next) running->addChild(next, 0);
        gotoPhase(_number, _data, kPhaseSlideOut);
        return;
    }
    endTransition();
    // Without a node this fades to an empty scene, because sceneHolding makes one anyway.
    fadeTo(sceneHolding(next.get()));
}

void Loading::onLoadScene3StepCompleted() {
    removeFromParentAndCleanup(true);
    endTransition();
}
