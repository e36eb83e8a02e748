#pragma once

#include "engine/base/Ref.h"

// The session's one-shot timer: 2 s after the application starts, and 2 s
// after a return to the foreground that resumed the session, it refreshes
// the cross-promotion data and runs the start-up rating check. Held by value
// by the application object; unschedules itself when destroyed. Main thread
// only.
class AppSessionTimer : public engine::Ref {
public:
    // Seconds from the start or resume to the refresh.
    static constexpr float kDelaySeconds = 2.0f;

    AppSessionTimer() = default;
    ~AppSessionTimer() override;

    // Schedules onSessionStartTimer once, kDelaySeconds from now.
    void sessionStart();
    // Schedules onSessionResumeTimer once, kDelaySeconds from now.
    void sessionResume();
    void onSessionStartTimer(float dt);
    void onSessionResumeTimer(float dt);

private:
    void scheduleOnce(void (AppSessionTimer::*callback)(float), const char* key);
    static void refreshSession();
};
