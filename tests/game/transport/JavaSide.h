#pragma once

#include "engine/base/Clock.h"
#include "tests/support/JavaStandIn.h"

// The real JVM running the stand-in Java side, as the bridge sees it on a
// device: requests are read back from its record, replies go through the
// bridge's native callback.
namespace java_side {

// Calls the native callback from Java, as the Java side does; a null text
// is sent as a Java null.
void reply(int value, const char* text, int action);

} // namespace java_side

// A frame loop for tests: each frame moves the clock, lets the Java side
// deliver due replies (even while the animation is stopped), then steps the
// Director.
class FrameLoop {
public:
    explicit FrameLoop(engine::ManualClock& clock) : _clock(clock) {}
    // One frame of dt seconds.
    void frame(float dt);
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

private:
    engine::ManualClock& _clock;
};
