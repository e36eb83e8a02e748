#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Scene.h"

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
// True when pixel tests may be skipped (ENGINE_ALLOW_NO_GL=1).
bool allowNoGL();

// Clears to black, draws the node (parentless) and reads the frame back.
engine::Image drawFrame(engine::Node* node);
// The pixel at (x, y) counted from the bottom-left.
engine::Color4B pixelAt(const engine::Image& image, int x, int y);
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

#define REQUIRE_GL()                                                                  \
    do {                                                                              \
        if (!board_test::eglView()) {                                                 \
            if (board_test::allowNoGL()) GTEST_SKIP() << "no EGL context";            \
            FAIL() << "no EGL context; set ENGINE_ALLOW_NO_GL=1 to skip pixel tests"; \
        }                                                                             \
    } while (0)
