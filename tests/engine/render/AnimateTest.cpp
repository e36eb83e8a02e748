// Frame animations: timing by delay units, loops, restoring the original
// frame, reversing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

// The sprite starts on column 7, which no animation frame uses, so the column shown tells the
// original frame from frames 0, 1 and 2.
struct Fixture {
    RefPtr<Texture2D> texture;
    RefPtr<Sprite> sprite;
    RefPtr<Animation> animation;

    // Frames 0, 1, 2 are 1-pixel-wide columns x = 0, 1, 2 of the texture;
    // frame 1 lasts two units.
    explicit Fixture(unsigned loops, bool restore) {
        std::vector<unsigned char> px(8 * 8 * 4, 255);
        texture = new Texture2D();
        // The RefPtr holds a reference of its own, so this gives up the one that came with new and
        // leaves the RefPtr as the sole owner.
        texture->release();
        texture->initWithData(px.data(), 8, 8, true);
        sprite = Sprite::createWithTexture(texture.get(), Rect(7, 0, 1, 1));
        Vector<AnimationFrame*> frames;
        const float units[] = {1, 2, 1};
        for (int i = 0; i < 3; ++i)
            frames.pushBack(
                AnimationFrame::create(SpriteFrame::createWithTexture(texture.get(), Rect(i, 0, 1, 1)), units[i]));
        // One unit is 0.1 s, so units of 1, 2 and 1 make a loop of 0.4 s.
        animation = Animation::create(frames, 0.1f, loops);
        animation->setRestoreOriginalFrame(restore);
    }
    float shownX() const { return sprite->getTextureRect().origin.x; }
};

} // namespace

TEST(Animate, ShowsEachFrameForItsDelayUnits) {
    Fixture f(1, false);
    RefPtr<Animate> animate = Animate::create(f.animation.get());
    ASSERT_TRUE(animate);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    animate->startWithTarget(f.sprite.get());
    struct Step {
        float dt;
        float x;
    };
    // Frame 0 from 0, frame 1 from 0.1 s, frame 2 from 0.3 s.
    const Step steps[] = {{0.0f, 0}, {0.05f, 0}, {0.06f, 1}, {0.1f, 1}, {0.1f, 2}, {0.1f, 2}};
    // The elapsed times are 0, 0.05, 0.11, 0.21, 0.31 and 0.41 s. They keep clear of the frame
    // borders, so float rounding cannot tip a check, and the last one passes the end.
    for (const auto& s : steps) {
        animate->step(s.dt);
        EXPECT_EQ(f.shownX(), s.x) << "after " << animate->getElapsed();
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_EQ(f.shownX(), 2); // not restored
}

TEST(Animate, LoopsRestartAndTheOriginalFrameComesBack) {
    Fixture f(2, true);
    RefPtr<Animate> animate = Animate::create(f.animation.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    animate->startWithTarget(f.sprite.get());
    animate->step(0);
    // 0.35 s falls in frame 2, which is shown from 0.3 to 0.4 s.
    animate->step(0.35f);
    EXPECT_EQ(f.shownX(), 2);
    animate->step(0.1f); // second loop, frame 0
    EXPECT_EQ(f.shownX(), 0);
    // 0.95 s in total, past the two loops of 0.4 s each.
    animate->step(0.5f);
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_EQ(f.shownX(), 7);
}

TEST(Animate, ReverseRunsTheFramesBackwards) {
    Fixture f(1, false);
    RefPtr<Animate> reversed = Animate::create(f.animation.get())->reverse();
    ASSERT_TRUE(reversed);
    reversed->startWithTarget(f.sprite.get());
    reversed->step(0);
    EXPECT_EQ(f.shownX(), 2);
    // Delay units move with their frames: reversed, frame 2 runs to 0.1 s, frame 1 to 0.3 s and
    // frame 0 to the end. The checks fall at 0, 0.15 and 0.35 s.
    reversed->step(0.15f);
    EXPECT_EQ(f.shownX(), 1);
    reversed->step(0.2f);
    EXPECT_EQ(f.shownX(), 0);
    RefPtr<Animate> copy = reversed->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), reversed->getDuration());
    // Without an animation there is nothing to run, and create answers with null.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}
