#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/SolidPixels.h"

namespace engine {
class Node;
class EGLView;
class GLView;
} // namespace engine

namespace render_test {

// Frame of the shared headless view, in pixels.
constexpr int kFrameW = 64;
constexpr int kFrameH = 64;

// The shared EGL view (made on first use and set on the Director), or null
// when this machine has no EGL.
engine::EGLView* view();
// The EGL view, or else a headless view of the same size (set on the Director).
engine::GLView* anyView();
// An EGL view of the given frame size, one per size for the whole test binary
// (made on first use, made current), or null when this machine has no EGL.
// The fixtures of a binary that draw at one size share one GL context.
engine::EGLView* windowView(const engine::Size& size);
// Writes the view's frame to <build>/render-failures/<name>.png.
void saveFrame(engine::EGLView* view, const std::string& name);
// The name of the running test.
std::string testName();
// True when GL-less runs are allowed (ENGINE_ALLOW_NO_GL=1).
bool allowNoGL();

// Clears the frame to `clear`, visits the nodes (parentless, identity parent)
// and renders; returns the frame, row 0 on top.
engine::Image drawFrame(std::initializer_list<engine::Node*> nodes,
                        engine::Color4B clear = engine::Color4B(0, 0, 0, 255));

// Pixel at (x, y) counted from the bottom-left, as the scene sees it.
engine::Color4B pixelAt(const engine::Image& image, int x, int y);
// The same at a point in points, cut to whole pixels.
engine::Color4B pixelAt(const engine::Image& image, engine::Vec2 point);

// Colours within ±tolerance on red, green and blue (alpha is not compared).
::testing::AssertionResult rgbNear(engine::Color4B got, engine::Color4B want, int tolerance);

// Checks one pixel within ±tolerance per channel; on failure writes the frame
// to <build>/render-failures/<test>.png and says so.
::testing::AssertionResult pixelNear(const engine::Image& image, int x, int y, engine::Color4B expected,
                                     int tolerance = 2);

// A temporary folder for files a test writes (ends in '/').
std::string tempDir();

// A copy of a texture's pixels.
std::vector<uint8_t> pixelsOf(const engine::Texture2D& texture);

// A w x h texture of one colour.
engine::RefPtr<engine::Texture2D> solidTexture(engine::Color4B c, bool premultiplied, int w = 4, int h = 4);

} // namespace render_test

// Pixel tests need a headless GL context (here the view's); without one they
// fail, unless ENGINE_ALLOW_NO_GL=1 lets them skip.
#define REQUIRE_VIEW(eglView)                                                         \
    do {                                                                              \
        if (!(eglView)) {                                                             \
            if (render_test::allowNoGL()) GTEST_SKIP() << "no EGL context";           \
            FAIL() << "no EGL context; set ENGINE_ALLOW_NO_GL=1 to skip pixel tests"; \
        }                                                                             \
    } while (0)
// The same for the shared kFrameW x kFrameH view.
#define REQUIRE_GL() REQUIRE_VIEW(render_test::view())
