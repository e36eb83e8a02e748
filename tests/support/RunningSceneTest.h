#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

// A running scene on a headless view of the given frame size, with no design
// resolution (so a world point (x, y) is the window pixel (x, height - y)),
// and real touches driven through the view's entry points in world points.
// Tests record what they see in `calls`.
class RunningSceneTest : public ::testing::Test {
protected:
    RunningSceneTest(float width, float height) : _frameSize(width, height) {}

    void SetUp() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        view = engine::GLView::createHeadless(_frameSize);
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        scene = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    // One touch; ids are the platform's pointer ids.
    void down(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesBegin, id, x, y); }
    void move(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesMove, id, x, y); }
    void up(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesEnd, id, x, y); }
    void cancel(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesCancel, id, x, y); }

    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> calls;

private:
    void send(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), intptr_t id, float x, float y) {
        float windowY = _frameSize.height - y;
        (view.get()->*entry)(1, &id, &x, &windowY);
    }

    engine::Size _frameSize;
};
