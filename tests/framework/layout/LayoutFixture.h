#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "YKActionTimeline.h"
#include "YKBase.h"
#include "YKLayerJson.h"
#include "YKLayerJson2x.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

// A running scene on a headless 768x1024 view (world point (x, y) is window
// pixel (x, 1024 - y)), a manual clock, the layout test files first on the
// search path, captured log lines, and touches in world points.
class LayoutTest : public ::testing::Test {
protected:
    static constexpr float kHeight = 1024;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        YKBase::globalMovingTouchId = -1;
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(YK_TEST_DATA_DIR) + "/layout", YK_TEST_DATA_DIR, YK_RESOURCES_DIR});
        view = engine::GLView::createHeadless(engine::Size(768, kHeight));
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

    // A layer from a test file, added to the running scene.
    YKLayerJson2x* load(const std::string& file) {
        YKLayerJson2x* layer = YKLayerJson2x::create(file);
        if (layer) scene->addChild(layer);
        return layer;
    }

    // Frames of 1/60 s.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->step(1.0f / 60);
    }

    void tap(float x, float y) {
        touch(&engine::GLView::handleTouchesBegin, x, y);
        touch(&engine::GLView::handleTouchesEnd, x, y);
    }
    void touch(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), float x, float y) {
        intptr_t id = 0;
        float wy = kHeight - y;
        (view.get()->*entry)(1, &id, &x, &wy);
    }

    // Log lines containing text.
    size_t logged(const std::string& text) const { return logCapture.count(text); }

    engine::ManualClock clock{1'700'000'000'000};
    engine::ClockScope clockScope{&clock};
    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<engine::Scene> scene;
    engine::LogCapture logCapture;
};
