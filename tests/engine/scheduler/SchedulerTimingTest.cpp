/*
 * Drives a Scheduler with hand-picked update() steps and checks in which tick a callback ran,
 * which dt it got, and what is left after removal, rescheduling or pausing. A table of cases feeds
 * one parameterised test for interval, repeat and delay; the tests after it each build their own
 * scheduler, so no state passes between them. Callbacks write into local counters and vectors
 * captured by reference, which the assertions read once the updates are done. Time moves only
 * through update(), so the number and size of those calls decide the expected values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Scheduler.h"

using engine::Scheduler;

namespace {

// One run of a callback: the tick it ran in (1-based) and the dt it got.
struct TimerRun {
    // A run inside schedule() itself would show up as tick 0, because the counter is still 0 at
    // that point.
    int tick;
    float dt;
    bool operator==(const TimerRun& o) const { return tick == o.tick && dt == o.dt; }
};

// GoogleTest finds this operator when it prints a failed comparison; without it the runs would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const TimerRun& r) {
    return os << "{tick " << r.tick << ", dt " << r.dt << "}";
}

struct TimingCase {
    const char* name;
    float interval;
    // Counts the runs after the first one: 0 gives a single run, 2 gives three.
    unsigned repeat;
    // Stands in for the interval before the first run: with delay 0.5 and interval 0.25 the first
    // run gets dt 0.5, the later ones 0.25.
    float delay;
    float dt;
    // Cases with a finite repeat take more ticks than their last expected run, so a surplus run
    // would be caught.
    int ticks;
    std::vector<TimerRun> expected;
};
// Test names and failures show the case by its name.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class SchedulerTiming : public testing::TestWithParam<TimingCase> {};

// Binary fractions keep the float sums exact.
const TimingCase kTimingCases[] = {
    {"EveryTick", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 0.25f, 3, {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}},
    {"Interval", 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, 0.25f, 6, {{2, 0.5f}, {4, 0.5f}, {6, 0.5f}}},
    {"IntervalShorterThanTickFiresOncePerTick",
     0.125f,
     Scheduler::REPEAT_FOREVER,
     0.0f,
     0.5f,
     3,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}}},
    {"OneShotNoDelay", 0.0f, 0, 0.0f, 0.25f, 4, {{1, 0.25f}}},
    {"OneShotAfterDelay", 0.0f, 0, 0.5f, 0.25f, 6, {{2, 0.5f}}},
    {"DelayThenRepeats", 0.25f, 2, 0.5f, 0.25f, 8, {{2, 0.5f}, {3, 0.25f}, {4, 0.25f}}},
    {"RepeatCountsExtraRuns", 0.0f, 1, 0.0f, 0.25f, 5, {{1, 0.25f}, {2, 0.25f}}},
};

// The dt passed on is the time gathered since the last run, not the length of the tick: interval
// 0.5 with ticks of 0.25 fires at tick 2 with 0.5. An interval of 0.125 under ticks of 0.5 still
// gives one call with 0.5, not four calls.
TEST_P(SchedulerTiming, RunsAtTheExpectedTicksWithTheTimeSinceTheLastRun) {
    const TimingCase& c = GetParam();
    Scheduler scheduler;
    int target = 0;
    // Declared outside the loop because the callback captures it by reference and the loop below
    // counts with it.
    int tick = 0;
    std::vector<TimerRun> runs;
    scheduler.schedule(
        [&](float dt) {
            runs.push_back({tick, dt});
        },
        &target, c.interval, c.repeat, c.delay, false, "timer");
    for (tick = 1; tick <= c.ticks; ++tick) scheduler.update(c.dt);
    EXPECT_EQ(runs, c.expected);
    const bool finite = c.repeat != Scheduler::REPEAT_FOREVER;
    // A timer with a finite repeat drops its own key after the last run; one that repeats forever
    // keeps it until it is unscheduled.
    EXPECT_EQ(scheduler.isScheduled("timer", &target), !finite);
}

// The generated names become part of the test names, so each case name must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, SchedulerTiming, testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second call finds the key still waiting and takes over its callback. The second update shows
// that neither callback is left behind.
TEST(SchedulerTest, SchedulingAPendingKeyAgainReplacesItAndFiresOnce) {
    Scheduler scheduler;
    int target = 0;
    std::vector<std::string> runs;
    scheduler.schedule([&](float) { runs.push_back("first"); }, &target, 0, 0, 0, false, "k");
    scheduler.schedule([&](float) { runs.push_back("second"); }, &target, 0, 0, 0, false, "k");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
}

// An entry is identified by target and key together, so removing "k" from one target leaves the
// same key on the other running.
TEST(SchedulerTest, KeysArePerTarget) {
    Scheduler scheduler;
    int a = 0, b = 0;
    int runsA = 0, runsB = 0;
    scheduler.schedule([&](float) { ++runsA; }, &a, 0, false, "k");
    scheduler.schedule([&](float) { ++runsB; }, &b, 0, false, "k");
    scheduler.unschedule("k", &a);
    scheduler.update(0.1f);
    EXPECT_EQ(runsA, 0);
    EXPECT_EQ(runsB, 1);
}

TEST(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    Scheduler scheduler;
    int target = 0;
    int runs = 0;
    scheduler.schedule(
        [&](float) {
            // The entry is removed while its callback is still executing; of five updates only the
            // first two reach it.
            if (++runs == 2) scheduler.unschedule("self", &target);
        },
        &target, 0, false, "self");
    for (int i = 0; i < 5; ++i) scheduler.update(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(scheduler.isScheduled("self", &target));
}

// Both entries are due in tick 1, and "first" runs earlier because it was scheduled earlier on the
// same target. The second update shows that "later" was removed and not merely put off.
TEST(SchedulerTest, CallbackMayUnscheduleAnEntryDueLaterInTheSameTick) {
    Scheduler scheduler;
    int target = 0;
    int laterRuns = 0;
    scheduler.schedule([&](float) { scheduler.unschedule("later", &target); }, &target, 0, 0, 0, false, "first");
    scheduler.schedule([&](float) { ++laterRuns; }, &target, 0, false, "later");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(laterRuns, 0);
}

TEST(SchedulerTest, OneShotReschedulingItselfRunsAgainNextTick) {
    Scheduler scheduler;
    int target = 0;
    int runs = 0;
    // Held in a named std::function so that the lambda can schedule itself. It captures that
    // variable by reference, so the variable must outlive the updates.
    std::function<void(float)> rearm = [&](float) {
        if (++runs < 3) scheduler.schedule(rearm, &target, 0, 0, 0, false, "again");
    };
    scheduler.schedule(rearm, &target, 0, 0, 0, false, "again");
    // Two updates give exactly two runs: the new one-shot must neither fire again in the same tick
    // nor be removed along with the finished one that had the same key.
    for (int i = 0; i < 2; ++i) scheduler.update(0.1f);
    EXPECT_EQ(runs, 2);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scheduler.isScheduled("again", &target));
}

// Covers three places an addition can land: the update list, whose turn in this tick is already
// over, the target being walked right now, and a target that comes after it.
TEST(SchedulerTest, EntriesAddedDuringATickFirstRunAtTheNextTick) {
    Scheduler scheduler;
    int target = 0, other = 0;
    int tick = 0;
    std::vector<std::pair<std::string, int>> runs;
    struct Updatable {
        std::vector<std::pair<std::string, int>>* runs;
        int* tick;
        void update(float) { runs->push_back({"update", *tick}); }
    } updatable{&runs, &tick};

    scheduler.schedule(
        [&](float) {
            runs.push_back({"adder", tick});
            scheduler.schedule([&](float) { runs.push_back({"same target", tick}); }, &target, 0, 0, 0, false, "added");
            scheduler.schedule([&](float) { runs.push_back({"new target", tick}); }, &other, 0, 0, 0, false, "added");
            scheduler.scheduleUpdate(&updatable, 0, false);
        },
        &target, 0, 0, 0, false, "adder");
    for (tick = 1; tick <= 2; ++tick) scheduler.update(0.1f);

    // In tick 2 the update goes first although it was added last, because updates precede keyed
    // entries.
    const std::vector<std::pair<std::string, int>> expected = {
        {"adder", 1}, {"update", 2}, {"same target", 2}, {"new target", 2}};
    EXPECT_EQ(runs, expected);
}

// Registration is deliberately out of order: the timer comes first and the system update near the
// end. Lower priorities run first, and equal ones, 0a and 0b, keep their scheduling order.
TEST(SchedulerTest, UpdatesRunByPriorityBeforeKeyedEntries) {
    Scheduler scheduler;
    std::vector<std::string> order;
    struct Named {
        std::vector<std::string>* order;
        std::string name;
        void update(float) { order->push_back(name); }
    };
    Named five{&order, "5"}, minusOne{&order, "-1"}, zeroA{&order, "0a"}, zeroB{&order, "0b"}, system{&order, "system"};
    int timerTarget = 0;
    scheduler.schedule([&](float) { order.push_back("timer"); }, &timerTarget, 0, false, "t");
    scheduler.scheduleUpdate(&five, 5, false);
    scheduler.scheduleUpdate(&zeroA, 0, false);
    scheduler.scheduleUpdate(&minusOne, -1, false);
    scheduler.scheduleUpdate(&system, Scheduler::PRIORITY_SYSTEM, false);
    scheduler.scheduleUpdate(&zeroB, 0, false);
    scheduler.update(0.1f);
    const std::vector<std::string> expected = {"system", "-1", "0a", "0b", "5", "timer"};
    EXPECT_EQ(order, expected);
}

// Priority 0 runs before 1, so the first object removes the other before its turn; that one's
// count must stay 0.
TEST(SchedulerTest, UpdateMayUnscheduleItselfAndOthers) {
    Scheduler scheduler;
    struct Counting {
        Scheduler* scheduler;
        void* victim;
        int runs = 0;
        void update(float) {
            ++runs;
            scheduler->unscheduleUpdate(this);
            if (victim) scheduler->unscheduleUpdate(victim);
        }
    };
    Counting later{&scheduler, nullptr};
    Counting first{&scheduler, &later};
    scheduler.scheduleUpdate(&first, 0, false);
    scheduler.scheduleUpdate(&later, 1, false);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(later.runs, 0);
    EXPECT_FALSE(scheduler.isUpdateScheduled(&first));
}

// 0.25 is gathered before the pause, the four paused ticks add nothing, and 0.25 after it
// completes the 0.5 interval. Had paused time counted, dt would be larger than 0.5.
TEST(SchedulerTest, PausedTargetsNeitherRunNorAccumulateTime) {
    Scheduler scheduler;
    int target = 0;
    std::vector<float> runs;
    scheduler.schedule([&](float dt) { runs.push_back(dt); }, &target, 0.5f, false, "t");
    scheduler.update(0.25f);
    scheduler.pauseTarget(&target);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    for (int i = 0; i < 4; ++i) scheduler.update(0.25f);
    EXPECT_TRUE(runs.empty());
    scheduler.resumeTarget(&target);
    scheduler.update(0.25f);
    EXPECT_EQ(runs, std::vector<float>{0.5f});
}

// The paused argument matters only when the target is new: "a" registers it as paused, so the
// false given with "b" changes nothing. One resume then releases both keys.
TEST(SchedulerTest, AKnownTargetKeepsItsPauseStateWhenScheduledAgain) {
    Scheduler scheduler;
    int target = 0;
    int runs = 0;
    scheduler.schedule([&](float) { ++runs; }, &target, 0, true, "a");
    scheduler.schedule([&](float) { ++runs; }, &target, 0, false, "b");
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 2);
}

TEST(SchedulerTest, UnscheduleAllForTargetFromItsOwnCallbackThenTheTargetGoes) {
    Scheduler scheduler;
    auto* target = new int(0);
    int otherRuns = 0;
    scheduler.schedule(
        [&](float) {
            // Must come before the delete, so that the scheduler holds no entry for an address
            // whose object is gone. It also cancels "b", which is due later in this same tick.
            scheduler.unscheduleAllForTarget(target);
            delete target;
        },
        target, 0, false, "a");
    scheduler.schedule([&](float) { ++otherRuns; }, target, 0, false, "b");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(otherRuns, 0);
}

// Entries at PRIORITY_SYSTEM survive unscheduleAll(); ordinary updates and keyed timers are
// dropped.
TEST(SchedulerTest, UnscheduleAllKeepsSystemUpdates) {
    Scheduler scheduler;
    struct Counting {
        int runs = 0;
        void update(float) { ++runs; }
    } system, user;
    int target = 0;
    int timerRuns = 0;
    scheduler.scheduleUpdate(&system, Scheduler::PRIORITY_SYSTEM, false);
    scheduler.scheduleUpdate(&user, 0, false);
    scheduler.schedule([&](float) { ++timerRuns; }, &target, 0, false, "t");
    scheduler.unscheduleAll();
    scheduler.update(0.1f);
    EXPECT_EQ(system.runs, 1);
    EXPECT_EQ(user.runs, 0);
    EXPECT_EQ(timerRuns, 0);
}

// A step of 0.5 at scale 0.5 reaches the callback as 0.25, which is exact in binary and can be
// compared without a tolerance.
TEST(SchedulerTest, TimeScaleScalesEveryDt) {
    Scheduler scheduler;
    int target = 0;
    float seen = 0;
    scheduler.schedule([&](float dt) { seen = dt; }, &target, 0, false, "t");
    scheduler.setTimeScale(0.5f);
    scheduler.update(0.5f);
    EXPECT_EQ(seen, 0.25f);
}

TEST(SchedulerTest, RefusesAnEmptyCallbackOrANullTarget) {
    Scheduler scheduler;
    // Created before the two bad calls so that it collects the one line each of them logs.
    engine::LogCapture log;
    int target = 0;
    scheduler.schedule(Scheduler::Callback(), &target, 0, false, "t");
    scheduler.schedule([](float) {}, nullptr, 0, false, "t");
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_FALSE(scheduler.isScheduled("t", &target));
    EXPECT_FALSE(scheduler.isScheduled("t", nullptr));
    // An empty std::function throws when called, so an entry accepted by mistake would fail here.
    scheduler.update(0.1f);
}

} // namespace
