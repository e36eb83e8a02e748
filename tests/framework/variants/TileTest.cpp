// The repeat-tiled sprite and the grid-tiled layer: what they draw, their
// tile geometry and the world edges of the tiled area.
#include <gtest/gtest.h>

#include "VariantFixture.h"
#include "framework/variants/YKLayerTile.h"
#include "framework/variants/YKSpriteTile.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Renderer.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Texture2D.h"

using render_test::drawFrame;
using render_test::pixelNear;

namespace {

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kYellow(255, 255, 0, 255);
// The background of a drawn frame; used to check that nothing was drawn at a point.
const engine::Color4B kBlack(0, 0, 0, 255);

} // namespace

TEST_F(VariantTest, SpriteTileSetsRepeatWrappingAndNeedsALoadableFile) {
    EXPECT_EQ(YKSpriteTile::create("missing.png", engine::Rect(0, 0, 8, 8)), nullptr);
    YKSpriteTile* sprite = YKSpriteTile::create("halves.png", engine::Rect(0, 0, 16, 8));
    ASSERT_TRUE(sprite);
    // The size comes from the rectangle passed in, not from the 8 x 8 image.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(16, 8));
    const engine::Texture2D::TexParams& params = sprite->getTexture()->getTexParameters();
    EXPECT_EQ(params.minFilter, 0x2601u);
    EXPECT_EQ(params.magFilter, 0x2601u);
    // Repeating is needed on both axes because a rectangle larger than the image reads past its
    // edge: 16 / 8 = 2 image widths here.
    EXPECT_EQ(params.wrapS, 0x2901u);
    EXPECT_EQ(params.wrapT, 0x2901u);
}

TEST_F(VariantTest, SpriteTileTwiceTheImageWidthShowsTheImageTwice) {
    REQUIRE_GL();
    engine::RefPtr<YKSpriteTile> sprite = YKSpriteTile::create("halves.png", engine::Rect(0, 0, 16, 8));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(8, 24);
    sprite->setScale(2); // 32 x 16 on screen, each half-image 8 pixels wide
    const engine::Image frame = drawFrame({sprite.get()});
    // The sprite spans x 8 to 40 and holds four half-images of 8 pixels, so these are their
    // centres: 8 + 4 = 12, then 8 further each time. Pixel 44 below lies beyond the right edge.
    const int xs[] = {12, 20, 28, 36};
    const engine::Color4B expected[] = {kRed, kGreen, kRed, kGreen};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pixelNear(frame, xs[i], 32, expected[i], 8)) << "x " << xs[i];
    EXPECT_TRUE(pixelNear(frame, 44, 32, kBlack));
}

TEST_F(VariantTest, LayerTileRejectsBadInput) {
    struct Case {
        const char* file;
        int cols;
        int rows;
    };
    // The last two rows name a loadable file, so only the zero or negative count can be the reason
    // for the null.
    const Case cases[] = {{"missing.png", 2, 2}, {"", 1, 1}, {nullptr, 1, 1}, {"tile.png", 0, 2}, {"tile.png", 2, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(YKLayerTile::create(c.file, 1, c.cols, c.rows), nullptr)
            << (c.file ? c.file : "null") << " " << c.cols << "x" << c.rows;
}

TEST_F(VariantTest, LayerTileLaysTheGridOutFromTheOrigin) {
    engine::RefPtr<YKLayerTile> layer = YKLayerTile::create("tile.png", 2.5f, 3, 2);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTileSpriteFileName(), "tile.png");
    // One tile is 4 x 2.5 = 10 wide, so three columns make 30 and two rows make 20.
    EXPECT_FLOAT_EQ(layer->getOneTileWidth(), 10);
    EXPECT_FLOAT_EQ(layer->getOneTileHeight(), 10);
    EXPECT_FLOAT_EQ(layer->getTileWidth(), 30);
    EXPECT_FLOAT_EQ(layer->getTileHeight(), 20);

    engine::Node* batch = layer->getTileBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), layer.get());
    ASSERT_EQ(batch->getChildren().size(), 6u);
    engine::Texture2D* shared = static_cast<engine::Sprite*>(batch->getChildren().front())->getTexture();
    // Marks each grid cell as it is found. Six children with no cell taken twice must fill all 3 x
    // 2 cells, whatever order they are stored in.
    bool seen[2][3] = {};
    for (engine::Node* child : batch->getChildren()) {
        auto* tile = static_cast<engine::Sprite*>(child);
        EXPECT_EQ(tile->getTexture(), shared);
        EXPECT_EQ(tile->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(tile->getScale(), 2.5f);
        const int c = int(tile->getPositionX() / 10), r = int(tile->getPositionY() / 10);
        // Has to be an ASSERT: it ends the test before a wrong position could index outside seen.
        ASSERT_TRUE(c >= 0 && c < 3 && r >= 0 && r < 2);
        EXPECT_FALSE(seen[r][c]) << c << "," << r;
        seen[r][c] = true;
    }
    // The loop above cuts fractions off when it divides, so this checks the exact position of the
    // first tile.
    EXPECT_EQ(batch->getChildren().front()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(VariantTest, LayerTileWorldEdgesFollowTheLayerTransform) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    parent->setPosition(4, 6);
    YKLayerTile* layer = YKLayerTile::create("tile.png", 1, 3, 2); // 12 x 8
    ASSERT_TRUE(layer);
    layer->setPosition(1, 2);
    layer->setScale(2);
    parent->addChild(layer);
    // The layer (64 x 64, the window) scales about its centre: its origin
    // lands at (5, 8) - (32, 32) = (-27, -24) in the world.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    layer->initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
    EXPECT_FLOAT_EQ(minX, -27);
    EXPECT_FLOAT_EQ(minY, -24);
    // The far edges are the near ones plus the doubled area: 12 x 2 = 24 across and 8 x 2 = 16 up.
    EXPECT_FLOAT_EQ(maxX, -27 + 24);
    EXPECT_FLOAT_EQ(maxY, -24 + 16);
    // The same area as origin and size, not as two corners.
    EXPECT_EQ(layer->getContentRectInWorld(), engine::Rect(-27, -24, 24, 16));
}

TEST_F(VariantTest, LayerTileDrawsEveryTileAndNothingBeyond) {
    REQUIRE_GL();
    engine::RefPtr<YKLayerTile> layer = YKLayerTile::create("tile.png", 2, 3, 2); // 24 x 16
    ASSERT_TRUE(layer);
    layer->setPosition(10, 20);
    const engine::Image frame = drawFrame({layer.get()});
    // The tiles share one texture, so they go out in one draw call.
    EXPECT_EQ(engine::Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
    // Each tile is 4 x 2 = 8 pixels on screen, and the + 4 samples its centre; column 2, row 1 is
    // read at (30, 32).
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(pixelNear(frame, 10 + 8 * c + 4, 20 + 8 * r + 4, kYellow)) << c << "," << r;
    // The grid ends at x 10 + 24 = 34 and y 20 + 16 = 36, so these two points lie just past its
    // right and top edges.
    EXPECT_TRUE(pixelNear(frame, 36, 24, kBlack));
    EXPECT_TRUE(pixelNear(frame, 14, 38, kBlack));
}
