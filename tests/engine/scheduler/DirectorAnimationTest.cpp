/*
 * Checks which time step the Director hands to the scheduler, frame by frame, and what happens to
 * it across stopping, restarting and resetting. The fixture schedules a callback that appends each
 * dt it receives to ticks, so a test drives frames through step or mainLoop and then compares the
 * whole list. The Director is a singleton shared by the tests, so it is reset on both sides of
 * each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class DirectorAnimationTest : public testing::Test {
protected:
    // The callback is scheduled after the reset, which would otherwise drop it. An interval of 0
    // runs it on each tick.
    void SetUp() override {
        director->reset();
        director->setOpenGLView(GLView::createHeadless(Size(480, 320)));
        director->runWithScene(Scene::create());
        director->getScheduler()->schedule([this](float dt) { ticks.push_back(dt); }, this, 0, false, "record");
    }
    // The recording callback captures the fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { director->reset(); }

    Director* director = Director::getInstance();
    std::vector<float> ticks;
};

TEST_F(DirectorAnimationTest, StepTicksWithTheGivenDt) {
    director->step(0.25f);
    director->step(0.5f);
    EXPECT_EQ(ticks, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(director->getTotalFrames(), 2u);
    EXPECT_EQ(director->getDeltaTime(), 0.5f);
}

// Steps taken while stopped add no tick. The first step after the restart delivers 0 in place of
// the 0.25 passed in, and the next delivers its own 0.125.
TEST_F(DirectorAnimationTest, NoTicksWhileStoppedAndTheFirstFrameAfterARestartIsZero) {
    director->step(0.25f);
    director->stopAnimation();
    EXPECT_TRUE(director->isAnimationStopped());
    director->step(0.25f);
    director->step(0.25f);
    EXPECT_EQ(ticks.size(), 1u);

    director->startAnimation();
    director->step(0.25f);
    director->step(0.125f);
    EXPECT_EQ(ticks, (std::vector<float>{0.25f, 0.0f, 0.125f}));
}

// The clock advances in milliseconds and dt is in seconds, so 250 gives 0.25. Neither the 5000
// spent stopped nor the 500 before the first restarted frame reaches the callback.
TEST_F(DirectorAnimationTest, MainLoopTakesDtFromTheMonotonicClock) {
    ManualClock clock(0, 1000.0);
    ClockScope scope(&clock);
    director->mainLoop(); // first frame: nothing to measure against
    clock.advance(250.0);
    director->mainLoop();
    director->stopAnimation();
    clock.advance(5000.0);
    director->mainLoop();
    director->startAnimation();
    clock.advance(500.0);
    director->mainLoop();
    clock.advance(125.0);
    director->mainLoop();
    EXPECT_EQ(ticks, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.125f}));
}

// Ten stopped steps add up to 2.5 seconds, ten times the delay, yet none of it counts. The restart
// frame adds 0, and the next 0.25 completes the delay.
TEST_F(DirectorAnimationTest, DelayedEventsScheduledWhileStoppedWaitForTheRestart) {
    int target = 0;
    int fired = 0;
    director->stopAnimation();
    director->getScheduler()->schedule([&](float) { ++fired; }, &target, 0, 0, 0.25f, false, "deferred");
    for (int i = 0; i < 10; ++i) director->step(0.25f);
    EXPECT_EQ(fired, 0);
    director->startAnimation();
    director->step(0.25f); // dt 0
    EXPECT_EQ(fired, 0);
    director->step(0.25f);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorAnimationTest, ResetDropsUserWorkButKeepsTheActionManagerTick) {
    // Pushes -1, which no dt here equals, so a surviving entry could be told from the fixture's
    // callback.
    struct Late {
        std::vector<float>* ticks;
        void update(float) { ticks->push_back(-1.0f); }
    } late{&ticks};
    director->getScheduler()->scheduleUpdate(&late, Scheduler::PRIORITY_NON_SYSTEM_MIN, false);
    director->reset();
    director->step(0.25f);
    // Reset dropped every user entry but kept the action manager's tick.
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(director->getScheduler()->isUpdateScheduled(director->getActionManager()));
}

} // namespace
