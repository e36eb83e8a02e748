// Sprites, frames and sprite sheets, nine-slice sprites, draw nodes and
// parallax nodes.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "tests/support/PictureFiles.h"

using namespace engine;
using render_test::pixelNear;
using render_test::solidTexture;

namespace {

// Draws the node through a renderer of its own, so nothing else is in the count. The result is the
// vertex count divided by the 6 vertices of a quad, so it suits nodes that draw quads.
size_t quadsDrawn(Node* node) {
    Renderer renderer;
    node->visit(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    return renderer.getDrawnVertices() / 6;
}

} // namespace

TEST(Sprite, ReInitResetsLookButKeepsChildrenPositionAndScale) {
    auto a = solidTexture(Color4B::WHITE, true, 8, 4);
    auto b = solidTexture(Color4B::WHITE, true, 2, 2);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(a.get());
    RefPtr<Node> child = Node::create();
    sprite->addChild(child.get());
    sprite->setPosition(5, 6);
    sprite->setScale(3);
    sprite->setColor(Color3B::RED);
    sprite->setOpacity(10);
    sprite->setFlippedX(true);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    // The look set above differs from what a fresh sprite has, so each check below can tell a
    // reset value from a kept one. The rect takes the upper 2x1 part of the 2x2 texture, which
    // makes the content size differ from the texture size.
    ASSERT_TRUE(sprite->initWithTexture(b.get(), Rect(0, 0, 2, 1), false));
    EXPECT_EQ(sprite->getChildrenCount(), 1u);
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_EQ(sprite->getScale(), 3);
    EXPECT_EQ(sprite->getColor(), Color3B::WHITE);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // The blend function follows the new texture, whose alpha is premultiplied, and the additive
    // setting is gone.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
    EXPECT_EQ(sprite->getTexture(), b.get());
}

TEST(Sprite, UntexturedSpriteIsEmptyAndDrawsNothing) {
    RefPtr<Sprite> sprite = Sprite::create();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(quadsDrawn(sprite.get()), 0u);
    auto t = solidTexture(Color4B::WHITE, true, 4, 4);
    sprite->setTexture(t.get());
    // The sprite began with size zero, so it gets a rect along with the texture before a quad is
    // expected.
    sprite->setTextureRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(quadsDrawn(sprite.get()), 1u);
}

TEST(Sprite, FlipsSwapTextureCoordinates) {
    auto t = solidTexture(Color4B::WHITE, true, 4, 4);
    // The rect covers the left half of a 4-wide texture at full height, so u runs from 0 to 2/4
    // and v from 0 to 1.
    RefPtr<Sprite> sprite = Sprite::createWithTexture(t.get(), Rect(0, 0, 2, 4));
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.u, 0.f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.v, 0.f); // texture row 0 is the top
    // Flipping exchanges the coordinates of the left and right corners inside the rect: top-left u
    // goes from 0 to 0.5, not to 1.
    sprite->setFlippedX(true);
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.u, 0.5f);
    sprite->setFlippedY(true);
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.v, 1.f);
}

TEST(SpriteFrameCache, ReadsSheetsWithRotatedAndTrimmedFrames) {
    std::string dir = render_test::tempDir();
    ASSERT_TRUE(picture_files::write(dir + "sheet.png", 32, 16, Color4B(255, 255, 255, 255)));
    // The stream is a temporary that closes at the end of this statement, so the sheet is fully
    // written before the cache reads it.
    std::ofstream(dir + "sheet.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>plain.png</key><dict><key>frame</key><string>{{0,0},{10,8}}</string>"
           "<key>offset</key><string>{1,-1}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{12,10}</string></dict>"
           "<key>turned.png</key><dict><key>frame</key><string>{{16,0},{12,6}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
           "<key>sourceSize</key><string>{12,6}</string></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>\n";
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(dir + "sheet.plist");
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(dir + "sheet.plist"));
    SpriteFrame* plain = cache->getSpriteFrameByName("plain.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 10, 8));
    EXPECT_EQ(plain->getOffset(), Vec2(1, -1));
    EXPECT_EQ(plain->getOriginalSize(), Size(12, 10));
    RefPtr<Sprite> trimmed = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_TRUE(trimmed);
    // The content size is the untrimmed 12x10 source size, not the 10x8 stored in the atlas, so
    // trimming does not change a sprite's layout.
    EXPECT_EQ(trimmed->getContentSize(), Size(12, 10));
    EXPECT_EQ(trimmed->getOffsetPosition(), Vec2(2, 0)); // offset + (12 - 10) / 2, -1 + (10 - 8) / 2
    EXPECT_TRUE(trimmed->isFrameDisplayed(plain));

    RefPtr<Sprite> turned = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_TRUE(turned);
    EXPECT_TRUE(turned->isTextureRectRotated());
    EXPECT_EQ(turned->getContentSize(), Size(12, 6));
    // Stored turned a quarter clockwise: the atlas box is 6 wide, 12 high.
    EXPECT_FLOAT_EQ(turned->getQuad().tl.texCoords.u, 22.f / 32);
    EXPECT_FLOAT_EQ(turned->getQuad().br.texCoords.v, 12.f / 16);

    // Two failures follow, an unknown frame name and an absent sheet, and each must log one line.
    LogCapture capture;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    cache->addSpriteFramesWithFile(dir + "no-sheet.plist");
    EXPECT_EQ(capture.lines().size(), 2u);
    // The cache is a singleton, so the frames are removed to keep them from later tests.
    cache->removeSpriteFrames();
}

TEST(NineSliceSprite, SlicesStretchEdgesAndKeepCorners) {
    auto t = solidTexture(Color4B::WHITE, true, 30, 30);
    RefPtr<Sprite> source = Sprite::createWithTexture(t.get());
    RefPtr<NineSliceSprite> nine = NineSliceSprite::create();
    // The rect is the stretchable centre, which leaves borders 10 wide on each side of the 30x30
    // picture.
    ASSERT_TRUE(nine->initWithSprite(source.get(), Rect(10, 10, 10, 10)));
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    nine->setContentSize(Size(60, 40));
    EXPECT_EQ(nine->getQuadCount(), 9u);
    EXPECT_EQ(quadsDrawn(nine.get()), 9u);
    // Without slicing the picture is stretched as a single quad; turning it on again brings back
    // the nine.
    nine->setScale9Enabled(false);
    EXPECT_EQ(nine->getQuadCount(), 1u);
    nine->setScale9Enabled(true);
    nine->setCapInsets(Rect::ZERO); // thirds
    EXPECT_EQ(nine->getQuadCount(), 9u);
    LogCapture capture;
    EXPECT_EQ(NineSliceSprite::create("missing.png"), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(NineSlicePixels, CornerKeepsItsSizeAndGrayStateGreys) {
    REQUIRE_GL();
    // 30x30 white picture with a red 10x10 top-left corner.
    std::vector<unsigned char> px(30 * 30 * 4, 255);
    // Clears green and blue in the first ten columns of the first ten rows, which leaves red. Four
    // bytes make a pixel, and row 0 is the top.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) px[(size_t(y) * 30 + x) * 4 + 1] = px[(size_t(y) * 30 + x) * 4 + 2] = 0;
    RefPtr<Texture2D> t(new Texture2D());
    t->release();
    t->initWithData(px.data(), 30, 30, true);
    RefPtr<NineSliceSprite> nine = NineSliceSprite::create();
    ASSERT_TRUE(nine->initWithTexture(t.get(), Rect(0, 0, 30, 30), false, Rect(10, 10, 10, 10)));
    nine->setContentSize(Size(60, 40));
    nine->setAnchorPoint(Vec2::ZERO);
    // Anchored at its lower left, the sprite covers x 2 to 61 and y 2 to 41. The picture's
    // top-left corner therefore shows at x 2 to 11, y 32 to 41.
    nine->setPosition(2, 2);
    Image frame = render_test::drawFrame({nine.get()});
    EXPECT_TRUE(pixelNear(frame, 2 + 5, 2 + 35, {255, 0, 0, 255}));      // inside the corner
    // Plain stretching from 30 to 60 wide would make the red part 20 wide and colour this pixel
    // red; with slicing it stays 10 wide and the pixel is white.
    EXPECT_TRUE(pixelNear(frame, 2 + 15, 2 + 35, {255, 255, 255, 255})); // top edge
    EXPECT_TRUE(pixelNear(frame, 2 + 5, 2 + 25, {255, 255, 255, 255}));  // left edge
    nine->setState(NineSliceSprite::State::GRAY);
    Image grey = render_test::drawFrame({nine.get()});
    // Pure red turns to its luminance, 0.299 * 255 = 76.
    EXPECT_TRUE(pixelNear(grey, 2 + 5, 2 + 35, {76, 76, 76, 255}));
}

TEST(DrawNodePixels, DotsSegmentsAndPolygons) {
    REQUIRE_GL();
    RefPtr<DrawNode> draw = DrawNode::create();
    // The dot has radius 5, so the pixel checked at (12, 20), 8 above the centre, stays black.
    draw->drawDot(Vec2(12, 12), 5, Color4F(1, 0, 0, 1));
    // The segment reaches 2 to each side of y 10, so y 14 lies outside it.
    draw->drawSegment(Vec2(30, 10), Vec2(50, 10), 2, Color4F(0, 1, 0, 1));
    Vec2 square[] = {{30, 30}, {50, 30}, {50, 50}, {30, 50}};
    // The half-opaque blue fill gives 128 over black, and the white border runs along the edges,
    // where (30, 40) is checked.
    draw->drawPolygon(square, 4, Color4F(0, 0, 1, 0.5f), 1, Color4F(1, 1, 1, 1));
    Image frame = render_test::drawFrame({draw.get()});
    EXPECT_TRUE(pixelNear(frame, 12, 12, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 12, 20, {0, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 40, 10, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 40, 14, {0, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 40, 40, {0, 0, 128, 255}));
    EXPECT_TRUE(pixelNear(frame, 30, 40, {255, 255, 255, 255}));
    // The three shapes must go out together in one draw.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
    draw->clear();
    EXPECT_EQ(draw->getVertexCount(), 0u);
}

TEST(ParallaxNode, ChildrenFollowRatioOffsetAndTheVisitOffset) {
    RefPtr<Node> root = Node::create();
    RefPtr<ParallaxNode> parallax = ParallaxNode::create();
    root->addChild(parallax.get());
    RefPtr<Node> far = Node::create();
    parallax->addChild(far.get(), 0, Vec2(0.5f, 1.0f), Vec2(3, 4));
    // The child's place comes from the absolute position, so the parent's 20 adds to the 80 set on
    // the next line.
    root->setPosition(20, 0);
    parallax->setPosition(80, 10);
    Renderer renderer;
    root->visit(&renderer, Mat4::IDENTITY, 0);
    // absolute (100, 10): (-100 + 50 + 3, -10 + 10 + 4)
    EXPECT_EQ(far->getPosition(), Vec2(-47, 4));
    ParallaxNode::setVisitOffset(Vec2(10, 0));
    root->visit(&renderer, Mat4::IDENTITY, 0);
    // The visit offset shifts the absolute position to (110, 10): -110 + 55 + 3 = -52, while y
    // stays at 4.
    EXPECT_EQ(far->getPosition(), Vec2(-52, 4));
    // The offset is static and would otherwise shift the parallax nodes of later tests.
    ParallaxNode::setVisitOffset(Vec2::ZERO);
    // The visits above are not followed by render(), so whatever they queued is dropped here.
    renderer.discardCommands();
}
