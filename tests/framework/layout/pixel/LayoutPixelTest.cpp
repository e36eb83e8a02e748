// Where the nodes of a small layout draw, read back from a real frame.
#include <gtest/gtest.h>

#include <string>

#include "framework/layout/YKLayerJson2x.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/RenderTestSupport.h"

namespace {

using render_test::pixelNear;

TEST(LayoutPixel, DrawsPanelSpriteNineSliceButtonAndLabelInPlace) {
    REQUIRE_GL();
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/layout", YK_RESOURCES_DIR});
    engine::RefPtr<YKLayerJson2x> layer = YKLayerJson2x::create("pixel.json");
    ASSERT_NE(layer, nullptr);
    const engine::Image frame = render_test::drawFrame({layer.get()});

    const engine::Color4B blue(0, 0, 255, 255), red(255, 0, 0, 255), green(0, 255, 0, 255), yellow(255, 255, 0, 255),
        black(0, 0, 0, 255);
    // The panel's colour background fills its 32 x 32 from the origin.
    EXPECT_TRUE(pixelNear(frame, 1, 1, blue));
    EXPECT_TRUE(pixelNear(frame, 30, 30, blue));
    EXPECT_TRUE(pixelNear(frame, 33, 16, black));
    // The sprite at (40, 0), anchored at its corner: 10 x 10.
    EXPECT_TRUE(pixelNear(frame, 41, 1, red));
    EXPECT_TRUE(pixelNear(frame, 48, 8, red));
    EXPECT_TRUE(pixelNear(frame, 51, 5, black));
    // The nine-slice image stretched to 20 x 20 at (40, 20).
    EXPECT_TRUE(pixelNear(frame, 41, 21, green));
    EXPECT_TRUE(pixelNear(frame, 58, 38, green));
    EXPECT_TRUE(pixelNear(frame, 50, 41, black));
    // The button, 16 x 8 at (4, 40).
    EXPECT_TRUE(pixelNear(frame, 5, 41, yellow));
    EXPECT_TRUE(pixelNear(frame, 18, 46, yellow));
    EXPECT_TRUE(pixelNear(frame, 21, 44, black));

    // The label's glyphs lie inside its box at (30, 48) and nowhere left of it.
    engine::Label* label = layer->getSubLabel("label");
    ASSERT_NE(label, nullptr);
    const engine::Size size = label->getContentSize();
    ASSERT_GT(size.width, 0);
    int lit = 0;
    for (int y = 48; y < 48 + static_cast<int>(size.height) && y < 64; ++y) {
        for (int x = 30; x < 30 + static_cast<int>(size.width) && x < 64; ++x) {
            lit += render_test::pixelAt(frame, x, y).r > 128;
        }
    }
    EXPECT_GT(lit, 4);
    for (int y = 48; y < 64; ++y) EXPECT_TRUE(pixelNear(frame, 28, y, black)) << y;
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
