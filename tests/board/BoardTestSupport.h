#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Scene.h"
#include "tests/support/RenderTestSupport.h"

namespace engine {
class EGLView;
class Node;
} // namespace engine

// Shared set-up of the board tests: resources from Resources/, the writable
// folder and the key-value store in a fresh temporary folder, one view (an
// EGL view when the machine has EGL, else a headless one).
namespace board_test {

constexpr int kFrameSize = 256;

// The temporary writable folder (ends in '/').
const std::string& writableDir();
// The EGL view, or null without EGL.
engine::EGLView* eglView();
using render_test::allowNoGL;

// Clears to black, draws the node (parentless) and reads the frame back.
engine::Image drawFrame(engine::Node* node);
using render_test::pixelAt;
// The pixel at (x, y) of a picture file, row 0 on top.
engine::Color4B filePixel(const std::string& file, int x, int y);

// A running scene on the shared view, with a clean scheduler and board.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void step(float dt = 1.0f / 60);
    // Frames of 0.1 s until `seconds` have passed.
    static void run(float seconds);

    engine::RefPtr<engine::Scene> scene;
};

} // namespace board_test
