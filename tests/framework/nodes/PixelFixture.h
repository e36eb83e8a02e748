#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "TestPictures.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "tests/support/RenderTestSupport.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"

// Pixel tests on the engine's shared 64 x 64 headless EGL view, which is the
// Director's view during each test.
class PixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        if (engine::EGLView* view = render_test::view()) engine::Director::getInstance()->setOpenGLView(view);
        test_pictures::install();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }
};

// A node that runs a function in the renderer where it would draw.
class RenderProbe : public engine::Node {
public:
    static RenderProbe* create(std::function<void()> fn) {
        auto* probe = new RenderProbe(std::move(fn));
        probe->init();
        probe->autorelease();
        return probe;
    }
    void draw(engine::Renderer* renderer, const engine::Mat4&, uint32_t) override { renderer->addCommand(&_command); }

private:
    explicit RenderProbe(std::function<void()> fn) : _command(0, std::move(fn)) {}
    engine::CustomCommand _command;
};
