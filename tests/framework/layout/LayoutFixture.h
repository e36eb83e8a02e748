#pragma once

#include <string>

#include "framework/layout/YKActionTimeline.h"
#include "framework/base/YKBase.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/layout/YKLayerJson2x.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/RunningSceneTest.h"

// A running scene on a headless 768x1024 view, a manual clock, the layout
// test files first on the search path, and captured log lines.
class LayoutTest : public RunningSceneTest {
protected:
    LayoutTest() : RunningSceneTest(768, 1024) {}

    void SetUp() override {
        YKBase::globalMovingTouchId = -1;
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(YK_TEST_DATA_DIR) + "/layout", YK_TEST_DATA_DIR, YK_RESOURCES_DIR});
    }

    void TearDown() override {
        RunningSceneTest::TearDown();
        YKBase::globalMovingTouchId = -1;
    }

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
        down(0, x, y);
        up(0, x, y);
    }

    // Log lines containing text.
    size_t logged(const std::string& text) const { return logCapture.count(text); }

    engine::ManualClock clock{1'700'000'000'000};
    engine::ClockScope clockScope{&clock};
    engine::LogCapture logCapture;
};
