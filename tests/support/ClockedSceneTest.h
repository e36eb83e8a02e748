#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

// A running scene (see RunningSceneTest) on a manual clock that the frames
// move: run() steps the Director in whole frames, the clock moving with each,
// and tap() and drag() are real touches at world points. A tap leaves the
// clock a second later, clear of the double-click time, so that the next tap
// is a click of its own.
class ClockedSceneTest : public RunningSceneTest {
protected:
    static constexpr double kAfterTapMs = 1000;

    ClockedSceneTest(float width, float height, int64_t epochMs) : RunningSceneTest(width, height), clock(epochMs) {}

    // Frames of `frame` seconds until `seconds` have passed, in whole frames.
    void run(float seconds, float frame = 0.05f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        const int64_t frameMs = static_cast<int64_t>(frame * 1000 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            clock.advance(static_cast<double>(frameMs));
            afterClockMoved(frameMs);
            engine::Director::getInstance()->step(frame);
        }
    }
    // What a frame does once the clock has moved and before the Director steps.
    virtual void afterClockMoved(int64_t /*frameMs*/) {}

    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
        clock.advance(kAfterTapMs);
    }
    // A tap on the middle of the node.
    void tap(engine::Node* node) {
        const engine::Vec2 p = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        tap(p.x, p.y);
    }
    // One finger down at `from`, over the midpoint to `to`, and up there.
    void drag(const engine::Vec2& from, const engine::Vec2& to) {
        down(0, from.x, from.y);
        move(0, (from.x + to.x) / 2, (from.y + to.y) / 2);
        move(0, to.x, to.y);
        up(0, to.x, to.y);
    }

    engine::ManualClock clock;
    engine::ClockScope clockScope{&clock};
};
