#pragma once

#include <string>

#include "Classes/services/GameEnums.h"
#include "framework/nodes/YKLayer.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class LayerColor;
} // namespace engine

class KTModalDialog;
class KTPopupMenu;
class YKLayerJsonEx;

// The layer every game scene derives from: it measures the screen once,
// loads the scene's layout, gives the game scene its back key, turns the
// bridge's interstitial and ad-click events into tracking and attribution
// events, asks the scene for its ads once it is on screen and purges the
// engine's caches shortly after. It also offers a popup menu (home, back,
// music, a snapshot of the scene, the information dialog, more games), the
// grey backdrop under the banner, the scene music and a white background
// layer. Main thread only.
class PBase : public YKLayer {
public:
    // Action tags on the banner backdrop and the edge layers.
    static constexpr int TAG_BANNER_REFRESH = 2547;
    static constexpr int TAG_BANNER_MOVE = 2548;
    // The popup menu's more-games button opens the test menu in place of
    // the more-games dialog; set by the build setting YK_DEBUG_APP.
    static bool s_debugApp;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;

    // 1 for the welcome scene, 2 for the game scene.
    virtual GameNumber getGameNumber() = 0;
    // Loads the layout once: centred on the window, anchor (0.5, 0.5),
    // scaled by TO_SCALE_HEIGHT, at z 0. Later calls keep the first layout.
    virtual void initSceneJson(const char* file);
    // The popup menu at the top left of the visible area, built once.
    virtual void initPopupMenu();
    // The grey backdrop under the banner, built once and kept in step with it.
    virtual void initAdsBanner();
    virtual void startGame() {}
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    virtual void showGameAds() {}
    virtual void onPopupMenuClick(engine::Node* node, YKTouchEvent* event);
    // Captures the scene (with the overlay file, when given, and the app
    // icon) and opens the snapshot dialog on it.
    virtual void showSnapshot(const char* overlayFile);
    virtual void onSnapshotClick(engine::Node* node, YKTouchEvent* event);
    // Hides the menu and the banner before the capture.
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    // Brings the menu and the ads back and asks for an interstitial.
    virtual void onSnapshotClosed();
    // The contact, like and rate dialog.
    virtual void showInfoDialog();
    // Plays the music "BG:001" at its row's own volume.
    virtual void playGameBgMusic();
    // Replaces the white background layer at z -100.
    virtual void initLayerColor();
    // Runs after an interstitial asked for at game over closes or fails.
    virtual void doEventCharBoostSuccessCallBack() {}

    std::string getGameName();
    // Slides the backdrop and the edge layers in or out in seconds when the
    // banner's visibility has changed since the last call.
    void refreshAdBanner(float duration);

    YKLayerJsonEx* getLayerJson() const { return layerJson; }
    KTPopupMenu* getPopupMenu() const { return popupMenu; }
    YKLayer* getTopLayer() const { return topLayer; }
    YKLayer* getBottomLayer() const { return bottomLayer; }
    engine::LayerColor* getAdBannerBackdrop() const { return adBannerBackdrop; }
    engine::LayerColor* getColorLayer() const { return colorLayer; }

protected:
    PBase() = default;

    void* sceneData = nullptr;
    engine::Size winSize;
    engine::Size visibleSize;
    engine::Rect visibleRect;
    engine::Vec2 visibleOrigin;
    YKLayer* topLayer = nullptr;
    YKLayer* bottomLayer = nullptr;
    YKLayerJsonEx* layerJson = nullptr;
    KTPopupMenu* popupMenu = nullptr; // a child of topLayer
    engine::LayerColor* adBannerBackdrop = nullptr;
    bool isAdBannerShown = false;
    engine::LayerColor* colorLayer = nullptr;

private:
    void onGameSceneBackKey();
    void onInfoDialogClick(KTModalDialog* dialog, const std::string& key);
    void onInterstitialStarted(engine::EventCustom* event);
    void onInterstitialClosed(engine::EventCustom* event);
    void onInterstitialFailed(engine::EventCustom* event);
    void onAdsClick(engine::EventCustom* event);
    void purgeUnusedCaches();
    void removeBridgeListeners();
    // Moves node to target in duration seconds, replacing its last such move.
    static void moveTo(engine::Node* node, const engine::Vec2& target, float duration);

    engine::EventListenerCustom* _interstitialStartedListener = nullptr;
    engine::EventListenerCustom* _interstitialClosedListener = nullptr;
    engine::EventListenerCustom* _interstitialFailListener = nullptr;
    engine::EventListenerCustom* _adsClickListener = nullptr;
};
