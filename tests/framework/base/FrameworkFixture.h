#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "YKTestNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

// A running scene on a headless 768x1024 view (no design resolution: world
// point (x, y) is window pixel (x, 1024 - y)), a manual clock, and real
// touches driven through the view's entry points, in world points.
class FrameworkTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        YKBase::globalMovingTouchId = -1;
        view = engine::GLView::createHeadless(engine::Size(kWidth, kHeight));
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        scene = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        YKBase::globalMovingTouchId = -1;
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    // One touch; ids are the platform's pointer ids.
    void down(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesBegin, {{id, x, y}}); }
    void move(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesMove, {{id, x, y}}); }
    void up(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesEnd, {{id, x, y}}); }
    void cancel(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesCancel, {{id, x, y}}); }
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

    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    struct Point {
        intptr_t id;
        float x, y;
    };
    void send(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), std::vector<Point> points) {
        std::vector<intptr_t> ids;
        std::vector<float> xs, ys;
        for (const Point& p : points) {
            ids.push_back(p.id);
            xs.push_back(p.x);
            ys.push_back(kHeight - p.y);
        }
        (view.get()->*entry)(static_cast<int>(points.size()), ids.data(), xs.data(), ys.data());
    }

    engine::ManualClock clock{1'700'000'000'000};
    engine::ClockScope clockScope{&clock};
    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> calls;
};
