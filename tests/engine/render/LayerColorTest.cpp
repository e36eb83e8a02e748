// Colour and gradient layers on screen.
#include <gtest/gtest.h>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"

using namespace engine;
using render_test::pixelNear;

TEST(LayerColorPixels, FillsItsRectangleWithStraightAlphaBlending) {
    REQUIRE_GL();
    RefPtr<LayerColor> layer = LayerColor::create(Color4B(0, 0, 255, 128), 20, 20);
    ASSERT_TRUE(layer);
    layer->setPosition(10, 10);
    Image frame = render_test::drawFrame({layer.get()}, {200, 0, 0, 255});
    // 255 * 128/255 blue over 200 * 127/255 red; the alpha composes "over":
    // 128 + 255 * 127/255, so the frame stays opaque.
    EXPECT_TRUE(pixelNear(frame, 10, 10, {100, 0, 128, 255}));
    EXPECT_TRUE(pixelNear(frame, 29, 29, {100, 0, 128, 255}));
    EXPECT_TRUE(pixelNear(frame, 30, 30, {200, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 9, 15, {200, 0, 0, 255}));
    layer->changeWidthAndHeight(40, 5);
    layer->setColor(Color3B::GREEN);
    layer->setOpacity(255);
    Image frame2 = render_test::drawFrame({layer.get()});
    EXPECT_TRUE(pixelNear(frame2, 45, 12, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(frame2, 45, 16, {0, 0, 0, 255}));
}

TEST(LayerColorPixels, ADimmingMaskDarkensAnOpaqueFrameAndKeepsItOpaque) {
    REQUIRE_GL();
    // The modal dialogs' mask: black at opacity 150.
    RefPtr<LayerColor> mask = LayerColor::create(Color4B(0, 0, 0, 150), 64, 64);
    ASSERT_TRUE(mask);
    Image frame = render_test::drawFrame({mask.get()}, {0x1d, 0x23, 0x40, 255});
    // Each channel keeps 105/255 of itself.
    EXPECT_TRUE(pixelNear(frame, 32, 32, {12, 14, 26, 255}));
    // Over a transparent frame the mask's own coverage is what remains.
    Image clear = render_test::drawFrame({mask.get()}, {0, 0, 0, 0});
    EXPECT_TRUE(pixelNear(clear, 32, 32, {0, 0, 0, 150}));
}

TEST(LayerColorPixels, GradientRunsFromStartToEndAlongTheVector) {
    REQUIRE_GL();
    RefPtr<LayerGradient> layer = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255));
    ASSERT_TRUE(layer);
    layer->setContentSize(Size(64, 64));
    Image down = render_test::drawFrame({layer.get()});
    // Default vector (0, -1): start at the top; colours are linear per pixel row.
    EXPECT_TRUE(pixelNear(down, 32, 63, {251, 0, 4, 255}, 4));
    EXPECT_TRUE(pixelNear(down, 32, 0, {2, 0, 253, 255}, 4));
    EXPECT_TRUE(pixelNear(down, 32, 32, {126, 0, 129, 255}, 4));
    layer->setVector(Vec2(1, 0)); // start on the left
    layer->setEndOpacity(0);
    Image right = render_test::drawFrame({layer.get()});
    EXPECT_TRUE(pixelNear(right, 0, 32, {253, 0, 0, 255}, 4));
    EXPECT_TRUE(pixelNear(right, 63, 32, {0, 0, 0, 255}, 6));
}
