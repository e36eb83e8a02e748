// The frame-animated sprite: frames read from numbered files, playing
// forwards, backwards and forever under the animation tag, and stopping with
// or without the sprite's own picture coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VariantFixture.h"
#include "framework/variants/YKSpriteAni.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using render_test::drawFrame;
using render_test::pixelNear;

namespace {

// The cache gives the same object for the same file, so comparing texture pointers is enough to
// tell which picture is meant.
engine::Texture2D* texture(const char* file) { return engine::TextureCache::getInstance()->addImage(file); }

// A running animated sprite of still.png with the frames f01..f03, 0.1 s each.
class SpriteAniTest : public VariantTest {
protected:
    void SetUp() override {
        // The base setup installs the pictures and must come first, or create() would not find
        // still.png.
        VariantTest::SetUp();
        sprite = YKSpriteAni::create("still.png");
        // A failed ASSERT here skips the test body, yet TearDown still runs, which is why it
        // checks sprite for null.
        ASSERT_TRUE(sprite);
        // The sprite is in no scene, so it is entered by hand to make its actions run; TearDown
        // pairs this with onExit().
        sprite->onEnter();
        // The arguments are the name prefix, the number of frames, the seconds per frame, the
        // loops, whether to restore the original frame, the first number and its digits. Prefix f,
        // first number 1 and two digits give f01.png.
        sprite->initAni("f", 3, 0.1f, 1, false, 1, 2);
        ASSERT_NE(sprite->getAnimation(), nullptr);
    }
    void TearDown() override {
        if (sprite && sprite->isRunning()) sprite->onExit();
        // The reference is dropped before the base class resets the director and clears the pool.
        sprite = nullptr;
        VariantTest::TearDown();
    }
    // Drives the actions directly, with no scene and no drawing, so these tests need no GL frame
    // to advance time.
    static void step(float dt) { engine::Director::getInstance()->getActionManager()->update(dt); }
    // The file of the picture shown now ("" when none of the known ones).
    std::string shown() const {
        for (const char* file : {"f01.png", "f02.png", "f03.png", "still.png"})
            if (sprite->getTexture() == texture(file)) return file;
        return "";
    }
    // Null once the animation has ended or been stopped; actions under other tags are not seen.
    engine::Action* running() const { return sprite->getActionByTag(YKSpriteAni::ANI_ACTION_TAG); }

    engine::RefPtr<YKSpriteAni> sprite;
};

} // namespace

TEST_F(VariantTest, SpriteAniCreateNeedsALoadableFile) {
    EXPECT_EQ(YKSpriteAni::create("missing.png"), nullptr);
    YKSpriteAni* sprite = YKSpriteAni::create("still.png");
    ASSERT_TRUE(sprite);
    // create() only loads the sprite's own picture; the animation stays null until initAni().
    EXPECT_EQ(sprite->getAnimation(), nullptr);
    EXPECT_STREQ(sprite->getSpriteFileName(), "still.png");
}

TEST_F(SpriteAniTest, InitAniLoadsTheNumberedFilesAsWholeTextureFrames) {
    engine::Animation* animation = sprite->getAnimation();
    const std::vector<std::string> files = {"f01.png", "f02.png", "f03.png"};
    ASSERT_EQ(animation->getFrames().size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        engine::SpriteFrame* frame = animation->getFrames().at(i)->getSpriteFrame();
        engine::Texture2D* expected = texture(files[i].c_str());
        EXPECT_EQ(frame->getTexture(), expected) << files[i];
        // Each frame covers its whole texture, so the sizes differ: f01.png gives 2 x 2 and
        // f03.png gives 6 x 6.
        EXPECT_EQ(frame->getRect(),
                  engine::Rect(0, 0, float(expected->getPixelsWide()), float(expected->getPixelsHigh())))
            << files[i];
    }
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
}

TEST_F(SpriteAniTest, InitAniLeavesOutMissingFramesAndKeepsNoAnimationWithoutAny) {
    // f04.png does not exist.
    sprite->initAni("f", 3, 0.2f, 2, true, 2, 2);
    // Starting at number 2, three frames ask for f02, f03 and f04. The missing one is left out and
    // the other two remain.
    ASSERT_NE(sprite->getAnimation(), nullptr);
    EXPECT_EQ(sprite->getAnimation()->getFrames().size(), 2u);
    EXPECT_EQ(sprite->getAnimation()->getLoops(), 2u);
    EXPECT_TRUE(sprite->getAnimation()->getRestoreOriginalFrame());

    // A call that finds no frames also drops the earlier animation, so a later playAni() cannot
    // show the old one. A frame count of 0 ends the same way.
    sprite->initAni("nothing", 3, 0.1f, 1, false, 1, 2);
    EXPECT_EQ(sprite->getAnimation(), nullptr);
    sprite->initAni("f", 0, 0.1f, 1, false, 1, 2);
    EXPECT_EQ(sprite->getAnimation(), nullptr);
    // Playing without an animation runs nothing.
    sprite->playAni(true, false, false);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(shown(), "still.png");
}

TEST_F(SpriteAniTest, PlaysOnceForwardsOrBackwards) {
    struct Case {
        bool reverse;
        std::vector<std::string> frames;
    };
    const Case cases[] = {{false, {"f01.png", "f02.png", "f03.png"}}, {true, {"f03.png", "f02.png", "f01.png"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reverse ? "reverse" : "forward");
        sprite->playAni(false, true, c.reverse);
        ASSERT_NE(running(), nullptr);
        // The first update starts the action at time zero; the time that counts begins with the
        // next one.
        step(0);
        step(0.05f); // half way through each frame from here
        for (const std::string& frame : c.frames) {
            // Samples fall at 0.05, 0.15 and 0.25 seconds, away from the changes at 0.1 and 0.2
            // where rounding could pick either frame. The last step ends at 0.35, past the total
            // of 0.3.
            EXPECT_EQ(shown(), frame);
            step(0.1f);
        }
        // Done: no action left, the last frame stays.
        EXPECT_EQ(running(), nullptr);
        EXPECT_EQ(shown(), c.frames.back());
    }
}

TEST_F(SpriteAniTest, LoopingPlayRunsForeverAndStartsAgainAtTheFirstFrame) {
    sprite->playAni(true, false, false);
    step(0);
    step(0.05f);
    // The time is now 0.05 + 0.3 = 0.35 seconds, which is 0.05 into the second round, so f01.png
    // shows again.
    for (int i = 0; i < 3; ++i) step(0.1f);
    EXPECT_EQ(shown(), "f01.png");
    // Three more seconds are ten more rounds, and still one single action must be running.
    for (int i = 0; i < 30; ++i) step(0.1f);
    EXPECT_NE(running(), nullptr);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(SpriteAniTest, PlayingAgainReplacesTheRunningAnimationOnly) {
    // An action without the animation tag, to show that playing again leaves it alone.
    engine::RefPtr<engine::Action> other = engine::DelayTime::create(5);
    sprite->runAction(other.get());
    sprite->playAni(true, false, false);
    sprite->playAni(false, false, false);
    // The delay and one animation: the second playAni() took the place of the first.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u);

    engine::RefPtr<engine::Action> given = engine::DelayTime::create(1);
    // This form accepts a ready-made action and puts the animation tag on it, so that it replaces
    // the running animation and can be found by running().
    sprite->playAni(given.get(), false);
    EXPECT_EQ(running(), given.get());
    EXPECT_EQ(given->getTag(), YKSpriteAni::ANI_ACTION_TAG);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u);

    // A new animation stops everything.
    sprite->initAni("f", 2, 0.1f, 1, false, 1, 2);
    // Unlike playAni(), initAni() also ends the untagged delay.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getAnimation()->getFrames().size(), 2u);
}

TEST_F(SpriteAniTest, StopKeepsTheCurrentFrameOrShowsTheOwnImage) {
    REQUIRE_GL();
    sprite->setPosition(32, 32);
    sprite->playAni(false, false, false);
    step(0);
    step(0.15f); // f02.png, 4 x 4 green
    sprite->stopAni(false);
    EXPECT_EQ(running(), nullptr);
    engine::Image frame = drawFrame({sprite.get()});
    EXPECT_TRUE(pixelNear(frame, 32, 32, engine::Color4B(0, 255, 0, 255)));
    // The pixel three to the right of the centre tells the pictures apart by size: the 4 x 4 frame
    // ends at x 34 and leaves it black, while the 8 x 8 picture reaches x 36 and covers it.
    EXPECT_TRUE(pixelNear(frame, 35, 32, engine::Color4B(0, 0, 0, 255)));

    sprite->playAni(false, false, false);
    step(0);
    // Stopped while the red f01.png shows, so the white below can only come from the sprite's own
    // image.
    sprite->stopAni(true); // still.png, 8 x 8 white
    frame = drawFrame({sprite.get()});
    EXPECT_TRUE(pixelNear(frame, 32, 32, engine::Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(pixelNear(frame, 35, 32, engine::Color4B(255, 255, 255, 255)));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 8));
    // Time passing changes nothing any more.
    step(1);
    EXPECT_EQ(shown(), "still.png");
}

TEST_F(SpriteAniTest, StoppingWithTheOwnImageKeepsAnchorColourAndOpacity) {
    // None of these are default values, so a reset while the own image is put back would show in
    // the checks below.
    sprite->setAnchorPoint(engine::Vec2(0.25f, 1.0f));
    sprite->setColor(engine::Color3B(10, 20, 30));
    sprite->setOpacity(99);
    sprite->playAni(false, false, false);
    step(0);
    step(0.15f);
    sprite->stopAni(true);
    EXPECT_EQ(shown(), "still.png");
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.25f, 1.0f));
    EXPECT_EQ(sprite->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(sprite->getOpacity(), 99);
}
