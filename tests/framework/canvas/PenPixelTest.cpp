// Pens stamping into a render texture, queued and at once.
#include "CanvasTestSupport.h"
#include "framework/canvas/YKPen.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/nodes/RenderTexture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// A 16 x 16 texture of opaque red, a tap at (8, 8) with a 4 x 4 brush of
// `brushColour` (written to a file of its own), then the content.
engine::RefPtr<engine::Image> tapOnRed(const std::string& brushName, Color4B brushColour, bool eraser) {
    engine::RefPtr<engine::RenderTexture> target(engine::RenderTexture::create(16, 16));
    target->clear(1, 0, 0, 1);
    // The clear is carried out before the pen draws. In the at-once mode a clear still waiting in
    // the queue would run after the stamp and wipe it.
    target->renderQueuedCommands();
    YKPen* pen = YKPen::create(canvas_test::writePicture(brushName, 4, 4, brushColour));
    // An empty pointer lets the caller's ASSERT_TRUE(image) stop the test when the brush cannot be
    // loaded.
    if (!pen) return {};
    pen->setPenEraserMode(eraser);
    // The target takes the same mode as the pen, so that begin(), the stamp and end() are all
    // queued or all run at once, in that order.
    target->setQueueMode(YKCanvas::isUseRenderQueueMode());
    target->begin();
    pen->drawLine(Vec2(8, 8), Vec2(8, 8));
    target->end();
    target->setQueueMode(true);
    target->renderQueuedCommands();
    return engine::RefPtr<engine::Image>(target->newImage(true));
}

} // namespace

// The parameter is the render queue mode, so the same cases must give the same pixels both ways.
class PenPixelTest : public CanvasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PenPixelTest, BrushPaintsOverAndEraserClears) {
    REQUIRE_GL();
    // Set before tapOnRed(), which reads the mode back for its target.
    YKCanvas::setUseRenderQueueMode(GetParam());
    struct Case {
        const char* name;
        Color4B brush;
        bool eraser;
        Color4B under, beside;
    };
    // Half: blue at alpha 128 leaves 255 - 128 = 127 of the red, adds 128 of blue and keeps the
    // ground opaque. Erase: the alpha goes to 0 as well, so the spot becomes transparent, not
    // black.
    const Case cases[] = {
        {"paint", {0, 0, 255, 255}, false, {0, 0, 255, 255}, {255, 0, 0, 255}},
        {"half", {0, 0, 255, 128}, false, {127, 0, 128, 255}, {255, 0, 0, 255}},
        {"erase", {255, 255, 255, 255}, true, {0, 0, 0, 0}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Image> image = tapOnRed(std::string("pen-") + c.name + ".png", c.brush, c.eraser);
        ASSERT_TRUE(image);
        EXPECT_TRUE(render_test::pixelNear(*image, 8, 8, c.under, 3));
        // (2, 2) and (13, 13) lie to either side of the 4 x 4 stamp and must keep the red ground.
        EXPECT_TRUE(render_test::pixelNear(*image, 2, 2, c.beside));
        EXPECT_TRUE(render_test::pixelNear(*image, 13, 13, c.beside));
    }
}

INSTANTIATE_TEST_SUITE_P(QueuedAndAtOnce, PenPixelTest, ::testing::Bool());
