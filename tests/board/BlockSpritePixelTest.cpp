// Cell sprites drawn on the headless GL context: each colour's texture, the
// change-colour state's other picture, and the cell program.
#include <gtest/gtest.h>

#include "Classes/board/BlockChangeColorState.h"
#include "Classes/board/BlockNormalState.h"
#include "Classes/board/BlockSprite.h"
#include "BoardTestSupport.h"

using board_test::BoardTest;

namespace {

// The middle of the sprite drawn at the frame's centre, and the same texel of its file.
::testing::AssertionResult showsFile(BlockSprite* sprite, const std::string& file) {
    const engine::Image frame = board_test::drawFrame(sprite);
    const engine::Color4B got = board_test::pixelAt(frame, board_test::kFrameSize / 2, board_test::kFrameSize / 2);
    // The cell pictures are 73 pixels wide and high, so texel 36 is the middle one, with 36 on
    // either side.
    const engine::Color4B want = board_test::filePixel(file, 36, 36);
    // A difference of up to 2 per channel is let through for rounding in the draw: 100 against 102
    // passes, 103 does not.
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    // The texel has to be opaque, since a see-through one would be mixed with the black
    // background. It also makes a missing file fail, because filePixel then returns alpha 0.
    if (want.a == 255 && near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "drawn (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "), "
                                         << file << " has (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << "," << int(want.a) << ")";
}

BlockSprite* centred(ItemColor color) {
    BlockSprite* sprite = BlockSprite::create(color);
    if (sprite) {
        // Half of 256 puts the sprite at (128, 128), the pixel that showsFile reads.
        sprite->setPosition(board_test::kFrameSize / 2.0f, board_test::kFrameSize / 2.0f);
    }
    return sprite;
}

} // namespace

TEST_F(BoardTest, EachColourDrawsItsTexture) {
    // Without an EGL view drawFrame has nothing to read back, so there would be no pixels to
    // judge.
    REQUIRE_VIEW(board_test::eglView());
    for (ItemColor color = 1; color <= 6; ++color) {
        SCOPED_TRACE(color);
        BlockSprite* sprite = centred(color);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(showsFile(sprite, BlockSprite::textureFileOfColor(color)));
    }
    // The colours differ from each other, so the check above tells them apart.
    EXPECT_NE(board_test::filePixel("game/tmx/s01.png", 36, 36), board_test::filePixel("game/tmx/s04.png", 36, 36));
}

TEST_F(BoardTest, ChangeColourStateShowsItsPictureUntilNormal) {
    REQUIRE_VIEW(board_test::eglView());
    BlockSprite* sprite = centred(1);
    ASSERT_NE(sprite, nullptr);
    BlockChangeColorState* preview = BlockChangeColorState::create();
    preview->setChangeFileName("game/tmx/s05.png");
    sprite->setCleanState(preview);
    EXPECT_TRUE(showsFile(sprite, "game/tmx/s05.png"));
    // The normal state is given no picture, so the sprite has to find its way back to its own
    // default file, s01 for colour 1.
    sprite->setCleanState(BlockNormalState::create());
    EXPECT_TRUE(showsFile(sprite, "game/tmx/s01.png"));
}

TEST_F(BoardTest, CellProgramDrawsTheTextureAndGreysOnRequest) {
    REQUIRE_VIEW(board_test::eglView());
    BlockSprite* sprite = centred(2);
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->addShader("cell", ""));
    // The program is kept under its name in a cache reached through the class, not through this
    // sprite.
    EXPECT_EQ(BlockSprite::s_glSpriteProgramCache().count("cell"), 1u);
    sprite->onDrawBindParameters();
    EXPECT_TRUE(showsFile(sprite, "game/tmx/s02.png"));

    sprite->setIsSelectGray(true);
    // Bound again because the earlier call was made with grey off.
    sprite->onDrawBindParameters();
    const engine::Image frame = board_test::drawFrame(sprite);
    const engine::Color4B grey = board_test::pixelAt(frame, board_test::kFrameSize / 2, board_test::kFrameSize / 2);
    // Grey means equal channels. Red is compared with green and green with blue, each within 2.
    EXPECT_NEAR(grey.r, grey.g, 2);
    EXPECT_NEAR(grey.g, grey.b, 2);
}
