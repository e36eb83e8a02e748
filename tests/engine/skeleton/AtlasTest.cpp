// Text atlases: pages and regions, "%f" numbers, flips by a negative
// original height, page sizes from the picture, and damaged texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachments.h"

using namespace engine::skeleton;

TEST(SkeletonAtlas, ReadsPagesRegionsAndDecimalNumbers) {
    // A blank line closes a page's block, so the second picture name opens a new page instead of
    // being read as a region of the first.
    const char* text =
        "\npage1.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "a\n  rotate: false\n  xy: 16.000000, 8.000000\n  size: 16.000000, 8.000000\n"
        "  orig: 20, 10\n  offset: 2, 1\n  index: -1\n"
        "b\n  rotate: true\n  xy: 0, 0\n  size: 8, 16\n  orig: 8, 16\n  offset: 0, 0\n  index: 3\n"
        "\npage2.png\nsize: 16,16\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
        "c\n  rotate: false\n  xy: 0, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n";
    std::string error;
    auto atlas = Atlas::createFromText(text, "pictures/", &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->getPages().size(), 2u);
    // The folder argument is put in front of the picture name as it stands, so the caller supplies
    // the trailing slash.
    EXPECT_EQ(atlas->getPages()[1]->getPath(), "pictures/page2.png");
    const AtlasRegion* a = atlas->findRegion("a");
    ASSERT_NE(a, nullptr);
    // A region refers to the page object held by the atlas, not to a copy.
    EXPECT_EQ(a->page, atlas->getPages()[0].get());
    EXPECT_EQ(a->x, 16);
    // Texture coordinates are pixels over the page size: 16/64 and 8/32 give 0.25 for the near
    // corner, and (16+16)/64 and (8+8)/32 give 0.5 for the far one.
    EXPECT_FLOAT_EQ(a->u, 0.25f);
    EXPECT_FLOAT_EQ(a->v, 0.25f);
    EXPECT_FLOAT_EQ(a->u2, 0.5f);
    EXPECT_FLOAT_EQ(a->v2, 0.5f);
    EXPECT_FLOAT_EQ(a->originalWidth, 20);
    // Rotated: the page rectangle is 16 wide and 8 high.
    const AtlasRegion* b = atlas->findRegion("b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->rotate);
    EXPECT_EQ(b->index, 3);
    // The size line says 8 by 16, but the sides swap on the page: 16/64 and 8/32 both give 0.25.
    // Without the swap these would be 0.125 and 0.5.
    EXPECT_FLOAT_EQ(b->u2, 0.25f);
    EXPECT_FLOAT_EQ(b->v2, 0.25f);
    EXPECT_EQ(atlas->findRegion("c")->page, atlas->getPages()[1].get());
    EXPECT_EQ(atlas->findRegion("d"), nullptr);
}

TEST(SkeletonAtlas, TrimmedRegionsKeepTheirPlaceInTheOriginal) {
    // 16x8 packed out of a 20x10 original, 2 from the left and 1 from the bottom;
    // the attachment shows the original at 40x20.
    auto atlas = Atlas::createFromText(
        "p.png\nsize: 64,32\na\n  xy: 0, 0\n  size: 16, 8\n  orig: 20, 10\n"
        "  offset: 2, 1\n",
        "");
    ASSERT_TRUE(atlas);
    RegionAttachment attachment("a");
    attachment.setRegion(atlas->findRegion("a"));
    attachment.width = 40;
    attachment.height = 20;
    // The corners are computed from the region and the shown size, so both must be set before this
    // call.
    attachment.updateOffset();
    const float* o = attachment.getOffset();
    // The shown size is twice the original (40/20 and 20/10), so the trim counts double: left is
    // -20 + 2*2 = -16 and bottom is -10 + 1*2 = -8. The packed 16x8 then spans 32x16, which puts
    // the upper right corner at (16, 8).
    EXPECT_FLOAT_EQ(o[RegionAttachment::BottomLeft * 2], -16);
    EXPECT_FLOAT_EQ(o[RegionAttachment::BottomLeft * 2 + 1], -8);
    EXPECT_FLOAT_EQ(o[RegionAttachment::UpperRight * 2], 16);
    EXPECT_FLOAT_EQ(o[RegionAttachment::UpperRight * 2 + 1], 8);
}

TEST(SkeletonAtlas, NegativeOriginalHeightFlipsThePicture) {
    // The page size comes from the named texture (no size line), as for a
    // replaced slot picture.
    engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
    // The RefPtr keeps its own reference, so the one that came with new is given up here.
    texture->release();
    std::vector<uint8_t> pixels(32 * 16 * 4, 255);
    ASSERT_TRUE(texture->initWithData(pixels.data(), 32, 16, true));
    // The name must be registered before the text is parsed, because the page has no size line and
    // takes 32x16 from this texture.
    engine::TextureCache::getInstance()->setNamedTexture("_atlasTestPage_", texture.get());
    const std::string text =
        "\n_atlasTestPage_\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nykattachment\n"
        "  rotate: false\n  xy: 0, 0\n  size: 32.000000, 16.000000\n  orig: 32.000000, -16.000000\n"
        "  offset: 0, -16.000000\n  index: -1\n";
    auto atlas = Atlas::createFromText(text, "");
    // The cache is shared by the whole process, so the name is removed before the assertion below
    // can leave the test early. The local RefPtr still holds the texture.
    engine::TextureCache::getInstance()->removeNamedTexture("_atlasTestPage_");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getPages()[0]->width, 32);
    EXPECT_EQ(atlas->getPages()[0]->getTexture(), texture.get());
    RegionAttachment attachment("ykattachment");
    attachment.setRegion(atlas->findRegion("ykattachment"));
    attachment.width = 32;
    attachment.height = 16;
    attachment.updateOffset();
    // The vertical scale is 16 / -16 = -1. The bottom edge is therefore -8 + (-16 * -1) = 8, and
    // the top edge is 8 + 16 * -1 = -8.
    const float* o = attachment.getOffset();
    // The bottom-left corner, which shows the picture's bottom, is on top.
    EXPECT_FLOAT_EQ(o[RegionAttachment::BottomLeft * 2 + 1], 8);
    EXPECT_FLOAT_EQ(o[RegionAttachment::UpperLeft * 2 + 1], -8);
    EXPECT_FLOAT_EQ(o[RegionAttachment::BottomLeft * 2], -16);
}

TEST(SkeletonAtlas, DamagedTextsGiveNullAndAReason) {
    // The cases cover texts without a page, fields without a page, missing or unreadable numbers,
    // and values out of range. 1e9 is refused for orig although it would fit a 32-bit int, so the
    // reader's limit is lower than that.
    const char* cases[] = {
        "",
        "\n\n\n",
        "  xy: 1, 2\n",
        "p.png\nsize: 0,32\n",
        "p.png\nsize: 64\n",
        "p.png\nsize: 64,x\n",
        "p.png\nsize: 1e30,1\n",
        "p.png\nsize: 64,32\na\n  xy: -1, 0\n",
        "p.png\nsize: 64,32\na\n  xy: 1, nan\n",
        "p.png\nsize: 64,32\na\n  rotate: maybe\n",
        "p.png\nsize: 64,32\na\n  orig: 1e9, 1\n",
        "p.png\nsize: 64,32\na\n  index: 1e30\n",
        "p.png\nsize: 64,32\n  xy\n",
        "missing-picture.png\nformat: RGBA8888\n", // no size and no picture to take it from
    };
    for (const char* text : cases) {
        // A fresh string for each text, so a reason left by the previous case cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(Atlas::createFromText(text, "", &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_EQ(Atlas::createFromFile("no/such.atlas", &error), nullptr);
    EXPECT_EQ(error, "atlas file not found");
}
