#pragma once

#include <string>
#include <vector>

#include "YKTestNode.h"
#include "engine/base/Clock.h"
#include "tests/support/RunningSceneTest.h"

// A running scene on a headless 768x1024 view, a manual clock, and the
// framework's touch state reset around each test.
class FrameworkTest : public RunningSceneTest {
protected:
    FrameworkTest() : RunningSceneTest(768, 1024) {}

    void SetUp() override {
        YKBase::globalMovingTouchId = -1;
        RunningSceneTest::SetUp();
    }

    void TearDown() override {
        RunningSceneTest::TearDown();
        YKBase::globalMovingTouchId = -1;
    }

    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
    }

    // One frame of the Director (scheduler tick and actions).
    static void step(float dt = 1.0f / 60) { engine::Director::getInstance()->step(dt); }
    // Frames of dt until `seconds` have passed.
    static void run(float seconds, float dt = 0.01f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) step(dt);
    }
    void advanceMs(double ms) { clock.advance(ms); }

    // A framework test node of the given size at a position, added to parent (or the scene).
    YKTestNode* addNode(const engine::Vec2& position, engine::Node* parent = nullptr,
                        const engine::Size& size = engine::Size(100, 100)) {
        YKTestNode* node = YKTestNode::create(size);
        node->setPosition(position);
        (parent ? parent : scene.get())->addChild(node);
        return node;
    }

    // Records the ended and cancelled hooks of base as "ended" and "cancelled".
    void recordHooks(YKBase* base) {
        base->setOnTouchEnded([this](engine::Node*, YKTouchEvent*) { calls.push_back("ended"); });
        base->setOnTouchCancelled([this](engine::Node*, YKTouchEvent*) { calls.push_back("cancelled"); });
    }
    // Records clicks as "click" and, when asked, double clicks as "double".
    void recordClicks(YKBase* base, bool withDoubleClick) {
        base->setOnClick([this](engine::Node*, YKTouchEvent*) { calls.push_back("click"); });
        if (withDoubleClick) {
            base->setOnDoubleClick([this](engine::Node*, YKTouchEvent*) { calls.push_back("double"); });
        }
    }

    engine::ManualClock clock{1'700'000'000'000};
    engine::ClockScope clockScope{&clock};
};
