#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/canvas/YKCanvas.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "tests/support/RenderTestSupport.h"

namespace canvas_test {

// A w x h PNG of one colour in the test folder; returns its full path.
std::string writePicture(const std::string& name, int w, int h, engine::Color4B colour);

} // namespace canvas_test

// Runs with the shared headless view as the Director's view, queued
// rendering on, and puts both back afterwards.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        if (engine::EGLView* view = render_test::view()) engine::Director::getInstance()->setOpenGLView(view);
        YKCanvas::setUseRenderQueueMode(true);
    }
    void TearDown() override {
        YKCanvas::setUseRenderQueueMode(true);
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }
};
