// Cell sprites and their states, without drawing.
#include <gtest/gtest.h>

#include "Classes/board/BlockChangeColorState.h"
#include "Classes/board/BlockNormalState.h"
#include "Classes/board/BlockSprite.h"
#include "BoardTestSupport.h"
#include "Classes/board/CleanState.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

using board_test::BoardTest;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

} // namespace

TEST_F(BoardTest, CellSpriteColourAndDefaults) {
    BlockSprite* plain = BlockSprite::create("game/tmx/s02.png", true);
    ASSERT_NE(plain, nullptr);
    // The colour is not read from the file name: this sprite shows s02 and reports 4, while
    // create(2) below uses the same picture and reports 2.
    EXPECT_EQ(plain->getBlockColor(), 4);
    EXPECT_EQ(plain->getDefaultFileName(), "game/tmx/s02.png");
    // This start value lies far off the board, whose cells run from 0 to 9 both ways.
    EXPECT_EQ(plain->getMovingPreCoordinate(), Vec2(-1000, -1000));
    EXPECT_EQ(plain->getRightCleanX(), -1.0f);
    EXPECT_EQ(plain->getCleanState(), nullptr);

    for (ItemColor color = 1; color <= 6; ++color) {
        SCOPED_TRACE(color);
        BlockSprite* sprite = BlockSprite::create(color);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getBlockColor(), color);
        EXPECT_EQ(sprite->getDefaultFileName(), "game/tmx/s0" + std::to_string(color) + ".png");
        EXPECT_EQ(sprite->getContentSize(), Size(73, 73));
    }
    // An unknown colour and a missing file both give null and not a blank sprite, so a caller has
    // to check the result.
    EXPECT_EQ(BlockSprite::create(99), nullptr);
    EXPECT_EQ(BlockSprite::create("game/tmx/none.png", true), nullptr);

    // Changed first, so that a reset which did nothing would be noticed: 3 and 4 both have to
    // return to -1.
    plain->setLeftFuseX(3);
    plain->setDownCleanY(4);
    plain->setupDefaultSettings();
    EXPECT_EQ(plain->getLeftFuseX(), -1.0f);
    EXPECT_EQ(plain->getDownCleanY(), -1.0f);
    EXPECT_EQ(plain->getFhue(), 0.0f);
}

TEST_F(BoardTest, SettingAStateExitsTheOldOneFirst) {
    // The references keep the sprite and both states alive across step() and after the sprite has
    // let go of a state, so they can still be asked about it.
    RefPtr<BlockSprite> sprite = BlockSprite::create(1);
    RefPtr<BlockState> first = BlockNormalState::create();
    RefPtr<BlockState> second = BlockNormalState::create();
    sprite->setCleanState(first);
    EXPECT_EQ(first->getOwner(), sprite.get());
    EXPECT_TRUE(scheduler()->isUpdateScheduled(first.get()));
    step(0.25f);
    // The sprite is in no scene here. The state gets its time from the scheduler, so one step of
    // 0.25 s has to show in full.
    EXPECT_FLOAT_EQ(first->getElapsedTime(), 0.25f);

    sprite->setCleanState(second);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(first.get()));
    // Leaving a state also takes its time from 0.25 back to 0, so nothing is carried over if it is
    // entered again.
    EXPECT_FLOAT_EQ(first->getElapsedTime(), 0.0f);
    EXPECT_TRUE(scheduler()->isUpdateScheduled(second.get()));
    EXPECT_EQ(sprite->getCleanState(), second.get());

    // Setting the held state again keeps it alive and running.
    sprite->setCleanState(second);
    EXPECT_EQ(sprite->getCleanState(), second.get());
    EXPECT_TRUE(scheduler()->isUpdateScheduled(second.get()));

    // Destroying the sprite exits its state.
    sprite = nullptr;
    // The state itself is still held by this test, so it is the exit, not the state's destruction,
    // that ends its updates.
    EXPECT_FALSE(scheduler()->isUpdateScheduled(second.get()));
}

TEST_F(BoardTest, StateTexturesLoadOnlyWhenTheyChange) {
    BlockSprite* sprite = BlockSprite::create(2);
    ASSERT_NE(sprite, nullptr);
    // A reload re-initialises the sprite over its texture, which resets the content size.
    sprite->setContentSize(Size(10, 10));

    BlockChangeColorState* same = BlockChangeColorState::create();
    same->setChangeFileName("game/tmx/s02.png");
    sprite->setCleanState(same);
    // The odd size of 10 x 10 survives, which shows that a state naming the picture already shown
    // causes no reload.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));

    BlockChangeColorState* other = BlockChangeColorState::create();
    other->setChangeFileName("game/tmx/s05.png");
    sprite->setCleanState(other);
    EXPECT_STREQ(sprite->getSpriteFileName(), "game/tmx/s05.png");
    // Back at the size of the texture, so this time the picture was loaded.
    EXPECT_EQ(sprite->getContentSize(), Size(73, 73));
    EXPECT_EQ(other->getBlockStateType(), BlockState::TYPE_CHANGE_COLOR);

    sprite->setCleanState(BlockNormalState::create());
    EXPECT_STREQ(sprite->getSpriteFileName(), "game/tmx/s02.png");

    // A default file that does not exist keeps the current texture.
    engine::Texture2D* texture = sprite->getTexture();
    sprite->setDefaultFileName("game/tmx/s77.png");
    // The missing file is met here. Both the texture and the reported file name have to stay, so
    // that the name still matches what is shown.
    sprite->resetTextureFromDefaultFile();
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_STREQ(sprite->getSpriteFileName(), "game/tmx/s02.png");
}

TEST_F(BoardTest, CleaningHidesTheCellAndRemovesItLater) {
    BlockSprite* idle = BlockSprite::create(3);
    idle->beginClean(); // no state: nothing happens

    EXPECT_EQ(CleanState::create()->getBlockStateType(), BlockState::TYPE_CLEAN);
    BlockSprite* sprite = BlockSprite::create(3);
    // The sprite needs a parent, because its removal is checked through the scene's list of
    // children.
    scene->addChild(sprite);
    BlockState* state = BlockNormalState::create();
    sprite->setCleanState(state);
    sprite->beginClean();
    EXPECT_TRUE(state->getIsBeginFuse());

    // Called by hand in place of a finished clean. It hides the cell at once but leaves it in the
    // scene for now.
    state->afterCleanEnd();
    EXPECT_FALSE(state->getIsBeginFuse());
    EXPECT_FALSE(sprite->isVisible());
    // The removal is due at about 5 s. After 49 frames of 0.1 s the hidden sprite is still a
    // child, and after 52 it is gone. The gap on both sides keeps the rounding of summed frame
    // times out of the result.
    run(4.9f);
    EXPECT_EQ(sprite->getParent(), scene.get());
    run(0.3f);
    EXPECT_TRUE(scene->getChildren().empty());
}
