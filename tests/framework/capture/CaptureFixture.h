#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/YKUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "tests/support/RenderTestSupport.h"
#include "engine/renderer/Image.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/TempDir.h"

// Captures on the shared 64 x 64 EGL view (the Director's view), a fresh
// Java side, no kept screenshot and a fixed wall clock.
class CaptureTest : public ::testing::Test {
protected:
    static constexpr int64_t kEpochMs = 1'800'000'000'000;

    void SetUp() override {
        ASSERT_FALSE(temp.path().empty());
        engine::Director::getInstance()->reset();
        if (engine::EGLView* view = render_test::view()) engine::Director::getInstance()->setOpenGLView(view);
        java_side::reset();
        YKUtils::releaseLastScreenShot();
    }
    void TearDown() override {
        YKUtils::releaseLastScreenShot();
        java_side::reset();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The requests recorded since the last call.
    static std::vector<std::string> takeRecorded() {
        std::vector<std::string> lines = java_side::recorded();
        java_side::reset();
        return lines;
    }

    // The file decoded as it is stored (no premultiplication).
    static bool decode(const std::string& path, engine::Image& image) {
        engine::PremultiplyOffScope straight;
        return image.initWithImageFile(path);
    }

    engine::ManualClock clock{kEpochMs};
    engine::ClockScope clockScope{&clock};
    TempDir temp;
};
