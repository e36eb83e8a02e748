// A label's shadow: the glyphs painted again in the shadow colour, moved by
// the offset (x right, y up), under the text itself.
#include <gtest/gtest.h>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"

using namespace engine;

namespace {

struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Bounds of the white pixels, in scene coordinates.
Ink whiteInk(const Image& frame) {
    Ink box;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            Color4B c = render_test::pixelAt(frame, x, y);
            if (c.r < 240 || c.g < 240 || c.b < 240) continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

} // namespace

TEST(LabelPixels, ShadowLiesUnderTheTextAtItsOffset) {
    REQUIRE_GL();
    RefPtr<Label> label = Label::createWithSystemFont("\xE2\x96\x88", "", 24); // a full block glyph
    label->setPosition(30, 34);
    label->setTextColor(Color4B::WHITE);
    Image plain = render_test::drawFrame({label.get()});
    const Ink glyph = whiteInk(plain);
    ASSERT_GT(glyph.maxX - glyph.minX, 8);
    ASSERT_GT(glyph.maxY - glyph.minY, 8);

    label->enableShadow(Color4B(255, 0, 0, 255), Size(4, -4));
    Image shadowed = render_test::drawFrame({label.get()});
    // The text keeps its place and stays on top of its shadow.
    const Ink text = whiteInk(shadowed);
    EXPECT_EQ(text.minX, glyph.minX);
    EXPECT_EQ(text.maxY, glyph.maxY);
    EXPECT_TRUE(render_test::pixelNear(shadowed, (glyph.minX + glyph.maxX) / 2, (glyph.minY + glyph.maxY) / 2,
                                       {255, 255, 255, 255}, 8));
    // Right of and below the text: the shadow.
    EXPECT_TRUE(render_test::pixelNear(shadowed, glyph.maxX + 2, (glyph.minY + glyph.maxY) / 2, {255, 0, 0, 255}, 8));
    EXPECT_TRUE(render_test::pixelNear(shadowed, (glyph.minX + glyph.maxX) / 2, glyph.minY - 2, {255, 0, 0, 255}, 8));
    // Left of and above the text: nothing.
    EXPECT_TRUE(render_test::pixelNear(shadowed, glyph.minX - 2, (glyph.minY + glyph.maxY) / 2, {0, 0, 0, 255}, 8));
    EXPECT_TRUE(render_test::pixelNear(shadowed, (glyph.minX + glyph.maxX) / 2, glyph.maxY + 2, {0, 0, 0, 255}, 8));
}
