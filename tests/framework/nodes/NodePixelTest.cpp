// Framework sprites and layers drawn on the headless GL context: the grey
// state, and the layer's clip on normal frames and during screen captures.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "framework/nodes/YKLayer.h"
#include "framework/nodes/YKSprite.h"
#include "framework/shaders/YKSpriteShaderGray.h"
#include "bridge/YKUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"

using render_test::drawFrame;
using render_test::pixelNear;

namespace {

// other.png (white) scaled over the whole frame.
YKSprite* frameFiller() {
    YKSprite* sprite = YKSprite::spriteWithFile("other.png");
    sprite->setPosition(32, 32);
    // The picture is 26 wide, so at scale 3 it spans 78 pixels, from -7 to 71, and overlaps both
    // sides of the 64 pixel frame.
    sprite->setScale(3);
    return sprite;
}

// A layer at `position` holding a frame filler, clipped to `clip`.
YKLayer* clippedLayer(const engine::Rect& clip, bool parentSpace, const engine::Vec2& position = {}) {
    YKLayer* layer = YKLayer::create();
    layer->setContentSize(engine::Size(64, 64));
    layer->setPosition(position);
    layer->addChild(frameFiller());
    // With parentSpace false the clip is measured from the layer's own origin and moves with it.
    // With true it is measured in the parent's space and ignores the layer's position.
    layer->setClipArea(clip, parentSpace);
    return layer;
}

// Whether (x, y) shows the filler's white.
bool lit(const engine::Image& frame, int x, int y) { return render_test::pixelAt(frame, x, y).r > 128; }

TEST_F(PixelTest, GreySpriteIsDrawnGreyAndAnEnabledOneInColour) {
    REQUIRE_GL();
    ASSERT_NE(YKSpriteShaderGray::getShader(), nullptr);
    EXPECT_TRUE(YKSpriteShaderGray::getShader()->isUsable());
    engine::RefPtr<YKSprite> grey = YKSprite::spriteWithFile("a.png");
    engine::RefPtr<YKSprite> colour = YKSprite::spriteWithFile("a.png");
    grey->setPosition(16, 32);
    colour->setPosition(48, 32);
    grey->setGrayEnabled(true);
    // Both sprites share one frame, so the second also shows that the grey state does not carry
    // over to what is drawn next.
    engine::Image frame = drawFrame({grey.get(), colour.get()});
    // 0.299 of full red.
    EXPECT_TRUE(pixelNear(frame, 16, 32, engine::Color4B(76, 76, 76, 255)));
    EXPECT_TRUE(pixelNear(frame, 48, 32, engine::Color4B(255, 0, 0, 255)));

    grey->setGrayEnabled(false);
    frame = drawFrame({grey.get()});
    EXPECT_TRUE(pixelNear(frame, 16, 32, engine::Color4B(255, 0, 0, 255)));
}

TEST_F(PixelTest, ClippedLayerDrawsNothingOutsideItsClip) {
    REQUIRE_GL();
    struct Case {
        const char* name;
        bool parentSpace;
        engine::Rect window; // the expected box in window pixels
    };
    // The layer sits 8 pixels right of its parent's origin.
    const Case cases[] = {
        {"layer space", false, engine::Rect(18, 20, 30, 16)},
        {"parent space", true, engine::Rect(10, 20, 30, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Node> parent = engine::Node::create();
        // The layer is moved 8 to the right, so the two spaces give different boxes. The clip's x
        // of 10 lands at 18 in layer space and stays 10 in parent space.
        YKLayer* layer = clippedLayer(engine::Rect(10, 20, 30, 16), c.parentSpace, engine::Vec2(8, 0));
        parent->addChild(layer);
        const engine::Image frame = drawFrame({parent.get()});
        EXPECT_EQ(layer->getScissorBox(), c.window);
        // The box includes its minimum edge and excludes its maximum. For x 10 and width 30,
        // column 39 is the last one lit and column 40 is already dark.
        const int x0 = int(c.window.getMinX()), x1 = int(c.window.getMaxX());
        const int y0 = int(c.window.getMinY()), y1 = int(c.window.getMaxY());
        EXPECT_TRUE(lit(frame, x0, y0));
        EXPECT_TRUE(lit(frame, x1 - 1, y1 - 1));
        // The first four points sit one pixel beyond each side of the box, which catches an edge
        // that is off by one. The last two are far outside.
        for (auto [x, y] : {std::pair{x0 - 1, y0}, {x1, y0}, {x0, y0 - 1}, {x0, y1}, {2, 2}, {60, 60}}) {
            EXPECT_FALSE(lit(frame, x, y)) << x << "," << y;
        }
        // The scissor test is GL state shared by everything drawn, so leaving it on would cut off
        // whatever comes after the layer.
        EXPECT_FALSE(engine::gl::isScissorEnabled()) << "the clip is switched off after the layer";
    }
}

TEST_F(PixelTest, NestedClipsDrawOnlyInsideBothBoxes) {
    REQUIRE_GL();
    // Inner clips in the outer layer's space; the outer clip is x 0..32.
    struct Case {
        const char* name;
        engine::Rect inner;
        // Equal values describe an empty range, since no x is both at least 0 and below 0. The
        // case of two separate boxes uses this to expect no lit column.
        int litFrom, litTo; // columns shown, [from, to)
    };
    // Columns 16 to 64 cut with the outer 0 to 32 leave 16 to 32. Columns 40 to 50 share nothing
    // with the outer box.
    const Case cases[] = {
        {"overlapping", engine::Rect(16, 0, 48, 64), 16, 32},
        {"apart", engine::Rect(40, 0, 10, 64), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<YKLayer> outer = YKLayer::create();
        outer->setContentSize(engine::Size(64, 64));
        outer->setClipArea(engine::Rect(0, 0, 32, 64), false);
        outer->addChild(clippedLayer(c.inner, true));
        const engine::Image frame = drawFrame({outer.get()});
        // The columns stand on both sides of the edges at 16 and 32. Column 45 lies inside the
        // separate inner box, so it would light up if the inner clip replaced the outer one
        // instead of being cut by it.
        for (int x : {0, 15, 16, 31, 32, 45, 63}) {
            EXPECT_EQ(lit(frame, x, 30), x >= c.litFrom && x < c.litTo) << "column " << x;
        }
        EXPECT_FALSE(engine::gl::isScissorEnabled());
    }
}

TEST_F(PixelTest, CaptureKeepsTheClipWhereItWasOnScreen) {
    REQUIRE_GL();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Two pixels per point.
    view->setDesignResolutionSize(32, 32, engine::ResolutionPolicy::EXACT_FIT);
    engine::RefPtr<YKLayer> layer = YKLayer::create();
    layer->setContentSize(engine::Size(32, 32));
    // At two pixels per point this clip becomes (10, 20, 30, 16) in window pixels on a normal
    // frame.
    layer->setClipArea(engine::Rect(5, 10, 15, 8), false);
    GLint box[4] = {0, 0, 0, 0};
    // The scissor is switched off again once the layer is done, so it can't be read after the
    // frame. The probe is a child and reads the box while the clip is in force. It writes through
    // a reference, so box must outlive every frame drawn here.
    layer->addChild(RenderProbe::create([&box] { glGetIntegerv(GL_SCISSOR_BOX, box); }));
    auto seen = [&box] { return engine::Rect(float(box[0]), float(box[1]), float(box[2]), float(box[3])); };

    drawFrame({layer.get()});
    EXPECT_EQ(seen(), engine::Rect(10, 20, 30, 16));

    struct Case {
        const char* name;
        bool frameSize;
        engine::Rect expected;
    };
    // At design size the clip stays in points and the offset (1, 2) is added, so 5 and 10 become 6
    // and 12. At frame size it is doubled first and then shifted, so 10 and 20 become 11 and 22.
    const Case cases[] = {
        {"design size", false, engine::Rect(6, 12, 15, 8)},
        {"frame size", true, engine::Rect(11, 22, 30, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YKUtils::s_isCaptureScreen = true;
        YKUtils::s_isCaptureScreenFrameSize = c.frameSize;
        YKUtils::s_isCaptureScreenOffset = engine::Vec2(1, 2);
        drawFrame({layer.get()});
        // These flags are static and shared by the whole program, so capture mode ends right after
        // the frame and before the checks.
        YKUtils::s_isCaptureScreen = false;
        EXPECT_EQ(seen(), c.expected);
        // getScissorBox still reports the box of the normal frame, although the capture frame was
        // drawn with another one.
        EXPECT_EQ(layer->getScissorBox(), engine::Rect(10, 20, 30, 16)) << "the kept box stays";
    }
    // The statics and the design size of the shared view would otherwise carry over into later
    // tests.
    YKUtils::s_isCaptureScreenFrameSize = false;
    YKUtils::s_isCaptureScreenOffset = engine::Vec2();
    view->setDesignResolutionSize(64, 64, engine::ResolutionPolicy::EXACT_FIT);
}

} // namespace
