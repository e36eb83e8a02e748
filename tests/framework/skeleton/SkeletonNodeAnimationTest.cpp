// Named animations of the framework skeleton node: play, queue, reverse,
// pause, seek, mixes, names and event times.
#include "SkeletonNodeFixture.h"

#include "engine/skeleton/SkeletonData.h"

// Time moves only through steps(), which calls the node's update directly, so each check knows
// exactly how far the animation has run. A play call starts an animation at once on a track, an
// add call queues it behind the current one, and the name and loop queries read track 0 unless
// given another.
TEST_F(SkeletonNodeTest, PlaysQueuesAndStops) {
    EXPECT_EQ(hero->getYKInstanceType(), YKBase::TYPE_SKELETON);
    EXPECT_EQ(YKBase::nodeYKInstanceType(hero), YKBase::TYPE_SKELETON);
    EXPECT_TRUE(hero->isSkeletonAniCompleted());
    // An unknown name yields null and starts nothing.
    EXPECT_EQ(hero->playAnimation("missing", true), nullptr);
    auto* walk = hero->playAnimation("walk", false);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(hero->getPlayingAnimationName(), "walk");
    EXPECT_EQ(hero->getAnimationName(), "walk");
    EXPECT_FALSE(hero->isAnimationLoop());
    // A track that has nothing on it answers false.
    EXPECT_FALSE(hero->isAnimationLoop(5));
    EXPECT_NE(hero->addAnimation("jump", true), nullptr);
    steps(1, 0.5f);
    EXPECT_FALSE(hero->isSkeletonAniCompleted());
    // 0.5 + 0.6 = 1.1 s is past the end of walk, so the queued jump has taken over.
    steps(1, 0.6f);
    EXPECT_EQ(hero->getPlayingAnimationName(), "jump");
    EXPECT_EQ(hero->getAnimationName(), "jump");
    EXPECT_TRUE(hero->isAnimationLoop());
    hero->stopAnimation();
    EXPECT_EQ(hero->getPlayingAnimationName(), "");
    EXPECT_EQ(hero->getAnimationName(), "jump"); // the last one started
    EXPECT_TRUE(hero->isSkeletonAniCompleted());
    // Played on track 1, to show that stopping everything reaches beyond track 0.
    hero->playAnimation("walk", true, 1);
    hero->stopAllAnimation();
    EXPECT_EQ(hero->getPlayingAnimationName(1), "");
}

// Running backwards is done with a negative time scale on the whole node, so track time counts
// down from a late start. A loop needs a start far from zero to have rounds left: 19999.99 is
// 10000 rounds of 2 s less 0.01.
TEST_F(SkeletonNodeTest, ReversePlaybackOfATwoSecondAnimationStartsJustBeforeItsEnd) {
    const struct {
        bool loop;
        float startTime;
    } cases[] = {{false, 1.99f}, {true, 19999.99f}};
    for (const auto& c : cases) {
        auto* jump = hero->playAnimationReverse("jump", c.loop);
        ASSERT_NE(jump, nullptr);
        // Near 20000 neighbouring floats lie about 0.002 apart, so a tighter tolerance would fail
        // on rounding alone.
        EXPECT_NEAR(jump->time, c.startTime, 0.01f);
        EXPECT_FLOAT_EQ(hero->getTimeScale(), -1.0f);
        const float before = jump->time;
        steps(1, 0.5f);
        EXPECT_NEAR(jump->time, before - 0.5f, 0.01f) << "runs backwards";
        // The body's rotation runs from 90 degrees down: at 1.49 s, 67.05.
        if (!c.loop) {
            // 90 degrees over 2 s is 45 a second, and 1.49 * 45 = 67.05.
            EXPECT_NEAR(hero->findBone("body")->getWorldRotationX(), 67.05f, 0.01f);
            // Two more seconds take the time below zero, to about -0.51; the body then rests in
            // the pose of the first frame.
            steps(4, 0.5f);
            EXPECT_NEAR(hero->findBone("body")->getWorldRotationX(), 0, 0.01f);
        }
    }
    // Playing forwards again makes the node's time scale positive.
    hero->playAnimation("walk", true);
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 1.0f);
}

TEST_F(SkeletonNodeTest, PausesResumesAndSeeks) {
    auto* walk = hero->playAnimation("walk", true);
    hero->pauseAllAnimation();
    steps(3, 0.1f);
    EXPECT_FLOAT_EQ(walk->time, 0);
    // The argument is the new time scale: a step of 0.1 s moves the entry by 0.2.
    hero->resumeAllAnimation(2.0f);
    steps(1, 0.1f);
    EXPECT_NEAR(walk->time, 0.2f, 1e-5f);
    // This pauses one entry, where the call above paused the whole node.
    hero->pauseAnimation(walk);
    steps(1, 0.1f);
    EXPECT_NEAR(walk->time, 0.2f, 1e-5f);
    hero->resumeAnimation(walk, 1.0f);
    hero->seekAnimation(walk, 0.75f);
    // Seeking sets the time; a step of zero length then applies the pose without moving on from
    // 0.75.
    steps(1, 0.0f);
    EXPECT_NEAR(hero->findBone("body")->worldX, 10, 1e-3f);
    // Null entries are accepted and ignored.
    hero->pauseAnimation(nullptr);
    hero->seekAnimation(nullptr, 1);
}

// The list form sets the mix in both directions, walk to jump and jump to walk. The entry being
// started carries the duration, looked up from the animation it replaces.
TEST_F(SkeletonNodeTest, MixesForEveryOrderedPairOfAList) {
    const char* names[] = {"walk", "jump"};
    hero->setAnimationMix(names, 2, 0.4f);
    hero->playAnimation("walk", false);
    auto* jump = hero->playAnimation("jump", false);
    EXPECT_FLOAT_EQ(jump->mixDuration, 0.4f);
    auto* walk = hero->playAnimation("walk", false);
    EXPECT_FLOAT_EQ(walk->mixDuration, 0.4f);
    // The form with two names changes that one direction and overrides the value from the list.
    hero->setAnimationMix("walk", "jump", 0.1f);
    EXPECT_FLOAT_EQ(hero->playAnimation("jump", false)->mixDuration, 0.1f);
}

// A null text accepts any event text and a timeline of -1 searches all timelines. The result is
// the event's time in seconds, or -1 when the animation, event, text or timeline does not match.
TEST_F(SkeletonNodeTest, EventTimesByAnimationEventTextAndTimeline) {
    const struct {
        const char* animation;
        const char* event;
        const char* text;
        int timeline;
        float expected;
    } cases[] = {
        {"walk", "hit", nullptr, -1, 0.5f},   {"jump", "hit", nullptr, -1, 1.0f},
        {"jump", "hit", "jump", -1, 1.0f},    {"jump", "hit", "default", -1, -1.0f},
        {"walk", "hit", nullptr, 0, -1.0f}, // timeline 0 is the body's translation
        {"walk", "hit", nullptr, 3, 0.5f},  // translate, rotate, colour, events
        {"walk", "miss", nullptr, -1, -1.0f}, {"missing", "hit", nullptr, -1, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(hero->getAnimationEventTime(c.animation, c.event, c.text, c.timeline), c.expected)
            << c.animation << " " << c.event << " " << c.timeline;
    }
    EXPECT_NE(hero->getAnimation("walk"), nullptr);
    EXPECT_EQ(hero->getAnimation("run"), nullptr);
    ASSERT_NE(hero->getEvent("hit"), nullptr);
    EXPECT_EQ(hero->getEvent("hit")->intValue, 1);
    EXPECT_EQ(hero->getEvent("miss"), nullptr);
}

// Listeners on the node hear every entry, those set on an entry hear that one alone. The node's
// are set before play so that the start is not missed; an entry's can be set only once play has
// returned it.
TEST_F(SkeletonNodeTest, NotificationsReachStateAndEntryListeners) {
    std::vector<std::string> heard;
    hero->setStartListener(
        [&](YKSkeletonAnimation::TrackEntry* e) { heard.push_back("start " + e->getAnimation()->getName()); });
    hero->setCompleteListener(
        [&](YKSkeletonAnimation::TrackEntry*, int loops) { heard.push_back("complete " + std::to_string(loops)); });
    auto* walk = hero->playAnimation("walk", true);
    hero->setTrackEventListener(walk, [&](YKSkeletonAnimation::TrackEntry*, const engine::skeleton::Event* e) {
        heard.push_back("entry event " + e->data->name);
    });
    hero->setTrackEndListener(walk, [&](YKSkeletonAnimation::TrackEntry*) { heard.push_back("entry end"); });
    // 1.2 s in all: the event at 0.5 s falls in the first step and the end of the first round in
    // the second. The next event, at 1.5 s, is not reached.
    steps(2, 0.6f);
    hero->stopAnimation();
    EXPECT_EQ(heard, (std::vector<std::string>{"start walk", "entry event hit", "complete 1", "entry end"}));
}
