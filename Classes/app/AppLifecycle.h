#pragma once

#include <cstdint>

#include "AppSessionTimer.h"
#include "engine/platform/Application.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

// The game's application object. At start it sets up the screen and the
// global scale factors, runs the first scene, starts the bridge, records the
// installation or the retention days, the start time and the login, and
// starts the session timer. On background it stops the engine and the
// sound, adds the time played to the statistics, schedules the local
// notifications and reports the session's seconds. On foreground it starts
// them again, asks for an interstitial after more than five minutes away or
// on every fourth return, resumes the session after more than 89999 ms away
// and records a new login. Main thread only.
class AppLifecycle : public engine::Application {
public:
    static constexpr float kDesignWidth = 768.0f;
    static constexpr float kDesignHeight = 1363.0f;
    static constexpr float kTallDesignHeight = 1663.0f;
    // Extra height factor of the layouts on tall screens.
    static constexpr float kTallScaleHeight = 1.1f;
    // Away longer than this shows an interstitial on return.
    static constexpr int64_t kInterstitialAwayMs = 300000;
    // Returns after which the next one shows an interstitial.
    static constexpr int kReturnsPerInterstitial = 3;
    // Away longer than this resumes the session.
    static constexpr int64_t kSessionResumeAwayMs = 89999;
    // The interstitial kind of a return to the foreground.
    static constexpr int kInterstitialTypeResume = 3;

    AppLifecycle() = default;
    ~AppLifecycle() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    // Sends "background" with the tracking session's seconds when above 0.
    virtual void sendQuillwickEventEnterBackground();

    int getForegroundCount() const { return foregroundCount; }
    int64_t getBackgroundTimeMs() const { return backgroundTimeMs; }

private:
    void setUpScreen();
    void onMoreGameEvent(engine::EventCustom* event);

    AppSessionTimer sessionTimer;
    int64_t backgroundTimeMs = 0;
    int foregroundCount = 0;
    engine::EventListenerCustom* moreGameListener = nullptr;
};
