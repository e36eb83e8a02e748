#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "tests/support/RenderTestSupport.h"

// Pictures written once per process into a temporary folder put first on
// the file search path:
//   f01.png 2x2 red, f02.png 4x4 green, f03.png 6x6 blue (animation frames),
//   still.png 8x8 white (a sprite's own image), tile.png 4x4 yellow,
//   halves.png 8x8, left half red and right half green.
namespace variant_pictures {
void install();
} // namespace variant_pictures

// Each test starts from a reset Director on the shared headless EGL view.
class VariantTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        if (engine::EGLView* view = render_test::view()) engine::Director::getInstance()->setOpenGLView(view);
        variant_pictures::install();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }
};
