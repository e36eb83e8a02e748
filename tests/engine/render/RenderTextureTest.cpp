// Render textures: immediate and queued drawing, reading back the right way
// up, writing an image back unchanged, and showing the result on screen.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;
using render_test::pixelAt;
using render_test::pixelNear;

namespace {

// Draws a small red square into a 16 x 16 render texture and checks it through readInto, newImage,
// a saved PNG and a sprite on screen. Drawing goes between beginWithClear and end. In queued mode
// the commands then wait until the Director's renderer runs or a read forces them. The square sits
// off centre, so a flipped or mirrored result is noticed.
constexpr int kSide = 16;

RefPtr<Sprite> redSquare() {
    RefPtr<Texture2D> t = render_test::solidTexture({255, 0, 0, 255}, true);
    RefPtr<Sprite> s = Sprite::createWithTexture(t.get());
    s->setPosition(4, 12); // covers x 2..5, y 10..13 of the target: near the top left
    return s;
}

// The colour at (x, y) counted from the target's bottom-left in an image whose row 0 is the top.
Color4B at(const Image& image, int x, int y) { return pixelAt(image, x, y); }

void drawInto(RenderTexture* rt, Node* node, bool queued) {
    // The mode is set before beginWithClear so that the whole group is drawn in it. In queued mode
    // end() leaves the work waiting, and the render() call below carries it out before the caller
    // reads.
    rt->setQueueMode(queued);
    rt->beginWithClear(0, 0, 0, 0);
    node->visit();
    rt->end();
    if (queued) Director::getInstance()->getRenderer()->render();
}

} // namespace

TEST(RenderTexturePixels, DrawsAndReadsBackTheRightWayUpInBothModes) {
    REQUIRE_GL();
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued" : "immediate");
        RefPtr<RenderTexture> rt = RenderTexture::create(kSide, kSide);
        ASSERT_TRUE(rt);
        auto square = redSquare();
        drawInto(rt.get(), square.get(), queued);
        Image image;
        ASSERT_TRUE(rt->readInto(image));
        ASSERT_EQ(image.getWidth(), kSide);
        EXPECT_TRUE(pixelNear(image, 3, 12, {255, 0, 0, 255}));
        // Upside down, the square would cover y 2..5 and hit (3, 3); mirrored, it would cover x
        // 10..13 and hit (12, 12). Both must stay clear.
        EXPECT_TRUE(pixelNear(image, 3, 3, {0, 0, 0, 0}));
        EXPECT_TRUE(pixelNear(image, 12, 12, {0, 0, 0, 0}));
        // newImage(false) keeps GL's bottom-up rows.
        Image* raw = rt->newImage(false);
        ASSERT_TRUE(raw);
        // Target row 12 turns up at 16 - 1 - 12 = 3 when the rows are stored the other way round,
        // and the empty target row 3 turns up at 12.
        EXPECT_EQ(at(*raw, 3, kSide - 1 - 12).r, 255);
        EXPECT_EQ(at(*raw, 3, 12).r, 0);
    }
}

TEST(RenderTexturePixels, QueuedContentIsReadableBeforeTheFrameRenders) {
    REQUIRE_GL();
    RefPtr<RenderTexture> rt = RenderTexture::create(kSide, kSide);
    auto square = redSquare();
    // Clears to opaque blue, so a blue background with red still on it shows that the clear ran,
    // and ran before the square.
    rt->beginWithClear(0, 0, 1, 1);
    square->visit();
    rt->end();
    Image image;
    ASSERT_TRUE(rt->readInto(image)); // runs the queued group first
    EXPECT_TRUE(pixelNear(image, 3, 12, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(image, 12, 3, {0, 0, 255, 255}));
    Director::getInstance()->getRenderer()->render(); // nothing left to run twice
    ASSERT_TRUE(rt->readInto(image));
    EXPECT_TRUE(pixelNear(image, 12, 3, {0, 0, 255, 255}));
}

TEST(RenderTexturePixels, ImageWrittenBackLeavesTheContentUnchanged) {
    REQUIRE_GL();
    RefPtr<RenderTexture> rt =
        RenderTexture::create(kSide, kSide, RenderTexture::PixelFormat::RGBA8888, RenderTexture::DEPTH24_STENCIL8);
    ASSERT_TRUE(rt);
    auto square = redSquare();
    drawInto(rt.get(), square.get(), false);
    // The rows stay bottom-up here and in the second read, so the bytes can be compared directly
    // with no flip between them.
    RefPtr<Image> saved = rt->newImage(false);
    ASSERT_TRUE(saved);
    std::vector<unsigned char> before(saved->getData(), saved->getData() + saved->getDataLen());
    int changes = 0;
    rt->setTextureChangedCallback([&](Texture2D* t) {
        EXPECT_EQ(t, rt->getTexture());
        ++changes;
    });
    // Green wipes the square, so a later match cannot come from leftover content. The callback is
    // already set, and the count of 1 below leaves no room for a call from clear.
    rt->clear(0, 1, 0, 1);
    ASSERT_TRUE(rt->replaceContentWithImage(saved.get()));
    EXPECT_EQ(changes, 1);
    RefPtr<Image> after = rt->newImage(false);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::vector<unsigned char>(after->getData(), after->getData() + after->getDataLen()), before);

    Image wrongSize;
    // 4 x 4 pixels of 4 bytes, a valid image but smaller than the 16 x 16 target. It must be
    // refused, not scaled or partly copied.
    std::vector<unsigned char> px(4 * 4 * 4);
    wrongSize.initWithRawData(px.data(), px.size(), 4, 4);
    EXPECT_FALSE(rt->replaceContentWithImage(&wrongSize));
}

TEST(RenderTexturePixels, SpriteShowsTheContentOnScreenAndFilesMatch) {
    REQUIRE_GL();
    RefPtr<RenderTexture> rt = RenderTexture::create(kSide, kSide);
    auto square = redSquare();
    drawInto(rt.get(), square.get(), false);
    rt->setPosition(32, 32); // the sprite is centred on it: target (0,0) at screen (24,24)
    Image frame = render_test::drawFrame({rt.get()}, {0, 0, 0, 255});
    EXPECT_TRUE(pixelNear(frame, 24 + 3, 24 + 12, {255, 0, 0, 255}));
    // The target is transparent here, so the black of the screen shows through.
    EXPECT_TRUE(pixelNear(frame, 24 + 3, 24 + 3, {0, 0, 0, 255}));

    std::string path = render_test::tempDir() + "rt.png";
    ASSERT_TRUE(rt->saveToFile(path));
    Image fromFile, direct;
    {
        // Lasts until the end of this block, so it covers the file load and nothing after it.
        PremultiplyOffScope off; // compare the stored bytes
        ASSERT_TRUE(fromFile.initWithImageFile(path));
    }
    ASSERT_TRUE(rt->readInto(direct));
    // Comparing whole buffers also checks the row order: the PNG must be the same way up as
    // readInto.
    EXPECT_EQ(std::vector<unsigned char>(fromFile.getData(), fromFile.getData() + fromFile.getDataLen()),
              std::vector<unsigned char>(direct.getData(), direct.getData() + direct.getDataLen()));
}
