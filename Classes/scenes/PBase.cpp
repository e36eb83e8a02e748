/*
 * Sets up what the game's scenes share and keeps it in step with the ads. init measures the screen
 * and builds the two edge layers, which refreshAdBanner later shifts to make room for a banner.
 * Between onEnter and onExit, four listeners turn the bridge's ad events into tracking, using the
 * interstitial type that MapManager holds when the event arrives. That type also decides whether
 * the scene's game-over callback runs. The layout and the banner backdrop are built once, on
 * request, and need init to have run first.
 */
#include "PBase.h"

#include <string>

#include "Classes/analytics/AppsflyerHelper.h"
#include "Classes/app/Common.h"
#include "Classes/app/GameScale.h"
#include "library/toolbar/KTToolbar.h"
#include "Classes/board/MapManager.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "bridge/YKBridgeEvent.h"
#include "YKLayerJsonEx.h"
#include "bridge/YKUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/LayerColor.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

namespace {

// Bridge action asking the Java side whether to quit.
constexpr int kActionQuitRequest = 16;
constexpr float kPurgeDelay = 0.1f;
constexpr float kBannerRefreshInterval = 0.2f;

// Read when the event arrives, so it gives the type set last, not one carried by the event.
std::string chartBoostType() { return std::to_string(MapManager::getInstance()->getChartBoostType()); }

// Adds the network status to an ad event. The first argument is the step: "1" started, "2" closed,
// "3" failed, "4" clicked.
void trackAds(const char* what, const std::string& type, const char* detail) {
    const std::string network = QuillwickHelper::getNetworkStatus();
    QuillwickHelper::trackSingleEvent("ads", what, type.c_str(), detail, network.c_str());
}

} // namespace

// Returns false when an edge layer or the back key can't be made, so later methods can use the
// edge layers without a null check.
bool PBase::init() {
    if (!YKLayer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    winSize = director->getWinSize();
    visibleSize = Common::getVisibleSize();
    visibleOrigin = Common::getVisibleOrigin();
    visibleRect = engine::Rect(visibleOrigin.x, visibleOrigin.y, visibleSize.width, visibleSize.height);

    topLayer = YKLayer::create();
    bottomLayer = YKLayer::create();
    for (YKLayer* layer : {topLayer, bottomLayer}) {
        if (!layer) return false;
        // The saved position is the home that refreshAdBanner shifts from and returns to.
        layer->saveCurrentPosition();
        addChild(layer, 1000);
    }
    // getGameNumber comes from the derived scene; the call works here because init runs after
    // construction.
    if (getGameNumber() == kGameNumberGame) {
        KTToolbar* backKey = KTToolbar::createBackKey([this] { onGameSceneBackKey(); });
        if (!backKey) return false;
        addChild(backKey);
    }
    return true;
}

// Asks the Java side about quitting and leaves the scene as it is.
void PBase::onGameSceneBackKey() { YKUtils::callaction_void(kActionQuitRequest, ""); }

std::string PBase::getGameName() { return Common::getGameName(getGameNumber()); }

void PBase::initSceneJson(const char* file) {
    // A failed load leaves layerJson null, so a later call may try again.
    if (layerJson || !file) return;
    layerJson = YKLayerJsonEx::create(file);
    if (!layerJson) return;
    // A layer ignores its anchor when positioned unless told otherwise; without this its lower
    // left corner would land on the window's centre.
    layerJson->setIgnoreAnchorPointForPosition(false);
    layerJson->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layerJson->setPosition(engine::Vec2(winSize.width * 0.5f, winSize.height * 0.5f));
    layerJson->setScale(TO_SCALE_HEIGHT);
    addChild(layerJson, 0);
}

void PBase::onEnter() {
    YKLayer::onEnter();
    // Clears listeners left from an earlier entry, so that an event isn't handled twice.
    removeBridgeListeners();
    namespace ev = yk_bridge_event;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _interstitialStartedListener = dispatcher->addCustomEventListener(
        ev::kInterstitialStarted, [this](engine::EventCustom* event) { onInterstitialStarted(event); });
    _interstitialClosedListener = dispatcher->addCustomEventListener(
        ev::kInterstitialClosed, [this](engine::EventCustom* event) { onInterstitialClosed(event); });
    _interstitialFailListener = dispatcher->addCustomEventListener(
        ev::kInterstitialFail, [this](engine::EventCustom* event) { onInterstitialFailed(event); });
    _adsClickListener =
        dispatcher->addCustomEventListener(ev::kAdsClick, [this](engine::EventCustom* event) { onAdsClick(event); });
}

// The ads and the purge wait for the transition to end, when the previous scene no longer needs
// its textures on screen.
void PBase::onEnterTransitionDidFinish() {
    YKLayer::onEnterTransitionDidFinish();
    showGameAds();
    runAction(engine::Sequence::create(engine::DelayTime::create(kPurgeDelay),
                                       engine::CallFunc::create([this] { purgeUnusedCaches(); })));
}

void PBase::onExit() {
    // The listeners capture this, so they must be gone before the scene can be destroyed.
    removeBridgeListeners();
    YKLayer::onExit();
    YKUtils::hideAds();
}

void PBase::removeBridgeListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Pointers to the members, so the loop can null the fields themselves. That makes a second
    // call harmless.
    for (engine::EventListenerCustom** listener : {&_interstitialStartedListener, &_interstitialClosedListener,
                                                   &_interstitialFailListener, &_adsClickListener}) {
        if (*listener) dispatcher->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void PBase::onInterstitialStarted(engine::EventCustom*) { trackAds("1", chartBoostType(), ""); }

void PBase::onInterstitialClosed(engine::EventCustom*) {
    trackAds("2", chartBoostType(), "");
    // Type 1 is the game-over interstitial. The callback runs after a failure as well, so whatever
    // the scene does next isn't held up by an ad that didn't appear.
    if (MapManager::getInstance()->getChartBoostType() == 1) doEventCharBoostSuccessCallBack();
}

void PBase::onInterstitialFailed(engine::EventCustom*) {
    trackAds("3", chartBoostType(), "NetworkNotReachable");
    if (MapManager::getInstance()->getChartBoostType() == 1) doEventCharBoostSuccessCallBack();
}

void PBase::onAdsClick(engine::EventCustom* event) {
    // The event's text tells the banner, "1", from the interstitial, "2"; other texts are ignored.
    const std::string what = yk_bridge_event::text(event);
    if (what == "1") {
        trackAds("4", "2", "");
        AppsflyerHelper::trackEvent("Click banner");
    } else if (what == "2") {
        const int type = MapManager::getInstance()->getChartBoostType();
        trackAds("4", std::to_string(type), "");
        // Type 4 is the one resetGame sets through showRestartInterstitial. Other types are
        // tracked but send no attribution event.
        if (type == 4) {
            AppsflyerHelper::trackEvent("Click inter refresh");
        } else if (type == 1) {
            AppsflyerHelper::trackEvent("Click inter end game");
        }
    }
}

void PBase::purgeUnusedCaches() {
    // Skeleton data first: it holds its atlas pages, which the engine's purge
    // can free once no skeleton shows them.
    YKSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    engine::Director::getInstance()->purgeCachedData();
}

void PBase::initLayerColor() {
    // The old layer is detached first, so repeated calls don't stack white layers.
    if (colorLayer) colorLayer->removeFromParent();
    colorLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (colorLayer) addChild(colorLayer, -100);
}

void PBase::playGameBgMusic() { Common::sound.playBackgroundMusic("BG:001", -1.0f); }

// Builds the backdrop just outside the top edge, marked as not shown, then checks the banner at
// once and every 0.2 seconds. The repeating check runs on the backdrop itself, so it ends when the
// backdrop is removed.
void PBase::initAdsBanner() {
    if (adBannerBackdrop) return;
    const engine::Size banner = Common::getAdsSize();
    adBannerBackdrop = engine::LayerColor::create(engine::Color4B(110, 110, 110, 125), winSize.width, banner.height);
    if (!adBannerBackdrop) return;
    adBannerBackdrop->setIgnoreAnchorPointForPosition(false);
    adBannerBackdrop->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    adBannerBackdrop->setPosition(engine::Vec2(0.0f, visibleRect.getMaxY() + banner.height + 5.0f));
    isAdBannerShown = false;
    addChild(adBannerBackdrop, 8000);
    refreshAdBanner(0);
    auto* refresh = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBannerRefreshInterval), engine::CallFunc::create([this] { refreshAdBanner(0); })));
    refresh->setTag(TAG_BANNER_REFRESH);
    adBannerBackdrop->runAction(refresh);
}

void PBase::moveTo(engine::Node* node, const engine::Vec2& target, float duration) {
    // Without this an older move would keep pulling the node towards its former target.
    node->stopActionByTag(TAG_BANNER_MOVE);
    auto* move = engine::MoveTo::create(duration, target);
    move->setTag(TAG_BANNER_MOVE);
    node->runAction(move);
}

// Acts when the banner's visibility differs from isAdBannerShown, so the frequent polling doesn't
// restart moves.
void PBase::refreshAdBanner(float duration) {
    if (!adBannerBackdrop) return;
    const float h = adBannerBackdrop->getContentSize().height;
    // A last position of -1 stands for a banner at the top edge; other values mean the bottom.
    const bool bottomBanner = YKUtils::getAdsLastPosY() != -1;
    const float top = visibleRect.getMaxY();
    const float bottom = visibleRect.getMinY();
    // The anchor is the top left corner. With a 90 high banner and edges at 0 and 1024, the hidden
    // y is 1119 above or -5 below, which leaves 5 units of clearance.
    const engine::Vec2 hidden(0.0f, bottomBanner ? bottom - 5.0f : top + h + 5.0f);
    YKLayer* edgeLayer = bottomBanner ? bottomLayer : topLayer;
    const bool visible = YKUtils::isAdsReallyVisible();
    if (visible && !isAdBannerShown) {
        isAdBannerShown = true;
        adBannerBackdrop->setPosition(hidden);
        // In the same example the backdrop's top goes to 1024, or to 90 for a bottom banner. The
        // edge layer moves 100 inwards, the banner's height plus a margin of 10.
        moveTo(adBannerBackdrop, engine::Vec2(0.0f, bottomBanner ? bottom + h : top), duration);
        const float shift = bottomBanner ? h + 10.0f : -(h + 10.0f);
        // Counted from the saved position and not the current one, so repeated showings don't add
        // up.
        moveTo(edgeLayer, edgeLayer->getSavedPosition() + engine::Vec2(0.0f, shift), duration);
    } else if (!visible && isAdBannerShown) {
        isAdBannerShown = false;
        moveTo(adBannerBackdrop, hidden, duration);
        moveTo(edgeLayer, edgeLayer->getSavedPosition(), duration);
    }
}
