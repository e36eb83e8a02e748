#pragma once

#include <cstdint>

#include "Classes/services/GameEnums.h"
#include "framework/nodes/YKLayer.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerCustom;
class Scene;
} // namespace engine

class YKLayerJson;

// Moves the game from one scene to another, by scene number, behind a
// loading screen: it stops the sounds, frees what the old scene left in the
// caches, starts the new scene's asynchronous preloading, waits for it (with
// a 1 s watchdog that gives up after ten ticks), keeps the loading screen up
// at least 0.5 s, and then shows the new scene, once. The back key is off
// for the whole transition. Main thread only.
class Loading : public YKLayer {
public:
    enum Phase : int { kPhaseSlideIn = 0, kPhaseLoad = 1, kPhaseSlideOut = 2 };
    // Kinds of transition (s_loadingType).
    enum Kind : int { kKindFade = 1, kKindScene = 2, kKindOverlay = 3 };

    static constexpr int kOverlayTag = 36214;
    static constexpr int kOverlayZOrder = 99999;
    static constexpr int kWatchdogTag = 1287;
    static constexpr const char* kLayoutFile = "game/json/loading.json";
    static constexpr const char* kAnimationName = "aniLoading";

    static int s_loadingType;
    static bool s_isLoading;
    static bool s_videoAdsPlaying;

    // Stops the music and every sound, then runs the loading scene's phase 1.
    static void gotoScene(GameNumber number, void* data);
    // Starts (or, for the overlay, advances) a transition; the loading
    // layer, or null for a refused request and for the plain fade.
    static Loading* gotoPhase(GameNumber number, void* data, int phase);
    // The registry's scene node for the number (null when none is registered).
    static engine::Node* createNextSceneNode(GameNumber number, void* data);
    static engine::Scene* createNextScene(GameNumber number, void* data);

    using YKLayer::init;
    bool init(GameNumber number, void* data, int phase);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void setPhase(int phase) { _phase = phase; }
    int getPhase() const { return _phase; }
    int getPendingPreloads() const { return _pendingPreloads; }
    int getWatchdogTicks() const { return _watchdogTicks; }
    YKLayerJson* getLayout() const { return _layout; }

    void doLoading();
    void releaseResources();
    void loadNextSceneResources();
    void loadNextSceneSound();
    void createAndShowNextScene();
    void showNextScene(engine::Node* node);
    void onLoadScene3StepCompleted();

    // No video ad is shown during loading in this game.
    void playVideoAds(bool blockLoading) {}
    static bool shouldDisplayVideoAds(GameNumber number) { return false; }
    static bool isVideoAdsBlockLoading(GameNumber number) { return false; }

private:
    friend class engine::Creation;
    Loading() = default;

    void onPreloadStarted();
    void onPreloadCompleted();
    void onWatchdogTick();
    void removePreloadListeners();

    GameNumber _number = kGameNumberWelcome;
    void* _data = nullptr;
    int _phase = kPhaseLoad;
    int64_t _loadStartMs = 0;
    int _pendingPreloads = 0;
    int _watchdogTicks = 0;
    engine::EventListenerCustom* _startListener = nullptr;
    engine::EventListenerCustom* _completeListener = nullptr;
    engine::EventListenerCustom* _otherListener = nullptr;
    YKLayerJson* _layout = nullptr;
    engine::RefPtr<engine::Node> _nextScene;
    // The next scene is made once, even when a late completion follows the watchdog.
    bool _nextSceneCreated = false;
};
