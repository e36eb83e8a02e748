#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/director/Scheduler.h"

using engine::Scheduler;

namespace {

using Journal = std::vector<std::string>;

// A scheduler whose callbacks write "<target>.<key>" into a journal.
class SchedulerOrderTest : public testing::Test {
protected:
    // Every tick until unscheduled; `hook` runs at each call after the note.
    void every(int& target, const std::string& key, std::function<void()> hook = nullptr) {
        scheduler.schedule(
            [this, &target, key, hook](float) {
                journal.push_back(name(target) + "." + key);
                if (hook) hook();
            },
            &target, 0, false, key);
    }
    void once(int& target, const std::string& key) {
        scheduler.schedule([this, &target, key](float) { journal.push_back(name(target) + "." + key); }, &target, 0, 0,
                           0, false, key);
    }
    Journal tick() {
        journal.clear();
        scheduler.update(0.1f);
        return journal;
    }
    std::string name(const int& target) const { return std::string(1, char('A' + (&target - targets))); }

    Scheduler scheduler;
    int targets[4] = {};
    int &a = targets[0], &b = targets[1], &c = targets[2], &d = targets[3];
    Journal journal;
};

TEST_F(SchedulerOrderTest, KeysRunInOrderOfSchedulingAndTargetsInOrderOfFirstEntry) {
    every(b, "1");
    every(a, "1");
    every(b, "2");
    every(c, "1");
    every(a, "2");
    EXPECT_EQ(tick(), (Journal{"B.1", "B.2", "A.1", "A.2", "C.1"}));
}

TEST_F(SchedulerOrderTest, AKeyUnscheduledFromInsideItselfLeavesTheOthersInOrder) {
    every(a, "1");
    every(a, "2", [&] { scheduler.unschedule("2", &a); });
    every(a, "3");
    every(b, "1", [&] { scheduler.unschedule("1", &b); }); // b's only key
    every(c, "1");
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2", "A.3", "B.1", "C.1"}));
    EXPECT_EQ(tick(), (Journal{"A.1", "A.3", "C.1"}));
    every(b, "1"); // b comes back as a new target, after c
    EXPECT_EQ(tick(), (Journal{"A.1", "A.3", "C.1", "B.1"}));
}

TEST_F(SchedulerOrderTest, AKeyUnscheduledAndScheduledAgainInsideItselfMovesToTheEnd) {
    std::function<void()> again = [&] {
        scheduler.unschedule("1", &a);
        every(a, "1");
    };
    every(a, "1", again);
    every(a, "2");
    every(b, "1");
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2", "B.1"}));
    // The new entry waits for the next tick, then runs after A.2; the target
    // kept its place.
    EXPECT_EQ(tick(), (Journal{"A.2", "A.1", "B.1"}));
}

TEST_F(SchedulerOrderTest, ALiveKeyScheduledAgainKeepsItsPlaceAndSkipsTheCurrentTick) {
    every(a, "1");
    bool rescheduled = false;
    every(a, "2", [&] {
        if (std::exchange(rescheduled, true)) return;
        every(a, "1");
        every(a, "3");
    });
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2"}));
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2", "A.3"}));
}

TEST_F(SchedulerOrderTest, ACallbackMayUnscheduleItsWholeTargetAndAnotherTarget) {
    every(a, "1", [&] {
        scheduler.unscheduleAllForTarget(&a);
        scheduler.unscheduleAllForTarget(&c);
    });
    every(a, "2");
    every(b, "1");
    every(c, "1");
    every(d, "1");
    EXPECT_EQ(tick(), (Journal{"A.1", "B.1", "D.1"}));
    EXPECT_EQ(tick(), (Journal{"B.1", "D.1"}));
    every(c, "1");
    every(a, "1");
    EXPECT_EQ(tick(), (Journal{"B.1", "D.1", "C.1", "A.1"}));
}

TEST_F(SchedulerOrderTest, OneShotsFireOnceInOrderOfScheduling) {
    once(c, "x");
    once(a, "x");
    once(b, "x");
    once(a, "y");
    EXPECT_EQ(tick(), (Journal{"C.x", "A.x", "A.y", "B.x"}));
    EXPECT_EQ(tick(), Journal{});
    once(a, "x");
    once(c, "x");
    EXPECT_EQ(tick(), (Journal{"A.x", "C.x"}));
}

struct Updating {
    Journal* journal;
    std::string name;
    std::function<void()> hook{};
    void update(float) {
        journal->push_back(name);
        if (hook) std::exchange(hook, nullptr)();
    }
};

TEST_F(SchedulerOrderTest, UpdatesRescheduledOrRemovedInsideATickKeepPriorityThenSchedulingOrder) {
    Updating p0a{&journal, "0a", nullptr}, p0b{&journal, "0b", nullptr}, p0c{&journal, "0c", nullptr},
        p1{&journal, "1", nullptr}, pm1{&journal, "-1", nullptr};
    p0a.hook = [&] {
        scheduler.scheduleUpdate(&p0a, 0, false);  // replaced: behind 0c from the next tick
        scheduler.unscheduleUpdate(&p0b);          // not yet run: skipped now
        scheduler.scheduleUpdate(&pm1, -1, false); // new: from the next tick
    };
    scheduler.scheduleUpdate(&p1, 1, false);
    scheduler.scheduleUpdate(&p0a, 0, false);
    scheduler.scheduleUpdate(&p0b, 0, false);
    scheduler.scheduleUpdate(&p0c, 0, false);
    EXPECT_EQ(tick(), (Journal{"0a", "0c", "1"}));
    EXPECT_EQ(tick(), (Journal{"-1", "0c", "0a", "1"}));
    scheduler.unscheduleUpdate(&p0c);
    scheduler.scheduleUpdate(&p0b, 0, false);
    scheduler.scheduleUpdate(&p0c, 0, false);
    EXPECT_EQ(tick(), (Journal{"-1", "0a", "0b", "0c", "1"}));
}

TEST_F(SchedulerOrderTest, ATargetTakingTheRoomOfARetiredOneRunsLast) {
    every(a, "1");
    every(b, "1");
    every(c, "1");
    scheduler.unschedule("1", &b); // b retires; d and then b come after c
    every(d, "1");
    every(b, "1");
    EXPECT_EQ(tick(), (Journal{"A.1", "C.1", "D.1", "B.1"}));
    scheduler.unschedule("1", &a);
    scheduler.unschedule("1", &c);
    every(c, "1");
    EXPECT_EQ(tick(), (Journal{"D.1", "B.1", "C.1"}));
}

TEST_F(SchedulerOrderTest, AKeyWhoseEntryIsReusedStillGoesToTheEnd) {
    bool done = false;
    every(a, "1");
    every(a, "2", [&] {
        if (std::exchange(done, true)) return;
        scheduler.unschedule("1", &a);
        every(a, "3"); // inside the tick: a new entry after 2
    });
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2"}));
    EXPECT_EQ(tick(), (Journal{"A.2", "A.3"}));
    scheduler.unschedule("2", &a);
    every(a, "4"); // outside a tick: takes 2's freed entry, but after 3
    every(a, "2");
    EXPECT_EQ(tick(), (Journal{"A.3", "A.4", "A.2"}));
}

TEST_F(SchedulerOrderTest, ManyKeysOnOneTargetKeepTheirOrderWhileKeysAreRemovedAndAdded) {
    // Past a few keys a target's keys are found by hash; the order stays the
    // order of first scheduling, and keys of other targets stay apart.
    Journal expected;
    for (int i = 0; i < 12; ++i) {
        every(a, std::to_string(i));
        expected.push_back("A." + std::to_string(i));
    }
    every(b, "3");
    expected.push_back("B.3");
    EXPECT_EQ(tick(), expected);
    for (const char* key : {"0", "3", "7", "11"}) scheduler.unschedule(key, &a);
    every(a, "5");  // live: keeps its place
    every(a, "3");  // removed: goes to the end
    every(a, "12"); // new
    EXPECT_FALSE(scheduler.isScheduled("7", &a));
    EXPECT_TRUE(scheduler.isScheduled("3", &b));
    EXPECT_EQ(tick(), (Journal{"A.1", "A.2", "A.4", "A.5", "A.6", "A.8", "A.9", "A.10", "A.3", "A.12", "B.3"}));
    for (int i = 0; i <= 12; ++i) scheduler.unschedule(std::to_string(i), &a);
    every(a, "1"); // a retired with its last key and comes back after b
    EXPECT_EQ(tick(), (Journal{"B.3", "A.1"}));
}

TEST_F(SchedulerOrderTest, KeysLeftAfterTheirTargetIsSweptKeepTheirOrder) {
    // Removed keys stay in place until more are removed than live; then one
    // walk drops them (after the tick, when removed inside it).
    bool done = false;
    every(a, "0", [&] {
        if (std::exchange(done, true)) return;
        for (int i = 1; i <= 6; ++i) scheduler.unschedule(std::to_string(i), &a);
    });
    for (int i = 1; i <= 9; ++i) every(a, std::to_string(i));
    EXPECT_EQ(tick(), (Journal{"A.0", "A.7", "A.8", "A.9"}));
    every(a, "n1");
    every(a, "n2");
    every(a, "3");
    EXPECT_EQ(tick(), (Journal{"A.0", "A.7", "A.8", "A.9", "A.n1", "A.n2", "A.3"}));
    for (const char* key : {"0", "7", "8", "9"}) scheduler.unschedule(key, &a);
    every(a, "7");
    EXPECT_EQ(tick(), (Journal{"A.n1", "A.n2", "A.3", "A.7"}));
}

TEST_F(SchedulerOrderTest, KeysRemovedFromTheFrontFreeTheirEntriesAndTheRestKeepTheirOrder) {
    // Removing the first key also frees removed keys right behind it; the
    // freed entries are taken by new keys, which still go to the end.
    for (const char* key : {"1", "2", "3", "4", "5"}) every(a, key);
    scheduler.unschedule("2", &a);
    scheduler.unschedule("3", &a);
    scheduler.unschedule("1", &a); // 1, 2 and 3 leave the front together
    EXPECT_EQ(tick(), (Journal{"A.4", "A.5"}));
    every(a, "6");
    every(a, "1");
    every(a, "2");
    scheduler.unschedule("4", &a);
    EXPECT_TRUE(scheduler.isScheduled("5", &a));
    EXPECT_FALSE(scheduler.isScheduled("3", &a));
    EXPECT_EQ(tick(), (Journal{"A.5", "A.6", "A.1", "A.2"}));
    for (const char* key : {"5", "6", "1"}) scheduler.unschedule(key, &a);
    every(a, "7");
    EXPECT_EQ(tick(), (Journal{"A.2", "A.7"}));
    scheduler.scheduleUpdateCallback([this](float) { journal.push_back("A.update"); }, &a, 0, false);
    scheduler.unschedule("2", &a);
    scheduler.unschedule("7", &a); // no key left, the update keeps the target
    every(a, "8");
    EXPECT_EQ(tick(), (Journal{"A.update", "A.8"}));
}

TEST_F(SchedulerOrderTest, CallbacksKeepWorkingWhileTheyAddManyEntries) {
    // Adding entries moves the scheduler's arrays; the running callback and
    // what it captured must not move with them.
    const std::string tag = "a long capture that does not fit in place " + std::string(40, '.');
    int extra[40] = {};
    every(a, "1", [&, tag] {
        for (int& e : extra) scheduler.schedule([](float) {}, &e, 0, false, "x");
        for (int i = 0; i < 40; ++i) scheduler.schedule([](float) {}, &a, 0, 0, 0, false, "k" + std::to_string(i));
        journal.push_back(tag.substr(0, 6));
    });
    Updating first{&journal, "first"};
    std::vector<Updating> more(40, Updating{&journal, "more"});
    first.hook = [&, tag] {
        for (Updating& m : more) scheduler.scheduleUpdate(&m, 0, false);
        journal.push_back(tag.substr(0, 6));
    };
    scheduler.scheduleUpdate(&first, 0, false);
    EXPECT_EQ(tick(), (Journal{"first", "a long", "A.1", "a long"}));
}

TEST_F(SchedulerOrderTest, UpdatesKeepTheirOrderAndPauseStateWhenTheirListIsCompacted) {
    std::vector<Updating> u;
    for (const char* name : {"0", "1", "2", "3", "4", "5"}) u.push_back(Updating{&journal, name});
    for (Updating& each : u) scheduler.scheduleUpdate(&each, 0, false);
    for (int i : {1, 2, 3, 4}) scheduler.unscheduleUpdate(&u[i]); // more than half: compacted
    scheduler.scheduleUpdate(&u[2], 0, false);
    EXPECT_EQ(tick(), (Journal{"0", "5", "2"}));
    scheduler.pauseTarget(&u[5]);
    EXPECT_EQ(tick(), (Journal{"0", "2"}));
    scheduler.resumeTarget(&u[5]);
    scheduler.unscheduleUpdate(&u[0]);
    EXPECT_EQ(tick(), (Journal{"5", "2"}));
}

TEST_F(SchedulerOrderTest, PrioritiesEmptiedAndFilledAgainRunOnlyTheirNewUpdatesInPriorityOrder) {
    std::vector<Updating> u;
    for (const char* name : {"0", "1", "2", "3", "4", "5"}) u.push_back(Updating{&journal, name});
    scheduler.scheduleUpdate(&u[0], 5, false);
    scheduler.scheduleUpdate(&u[1], 5, false);
    scheduler.scheduleUpdate(&u[2], 9, false);
    EXPECT_EQ(tick(), (Journal{"0", "1", "2"}));
    for (int i : {0, 1, 2}) scheduler.unscheduleUpdate(&u[i]); // both priorities left empty
    scheduler.scheduleUpdate(&u[3], 7, false);
    scheduler.scheduleUpdate(&u[4], -3, true);
    scheduler.scheduleUpdate(&u[1], 5, false);
    scheduler.scheduleUpdate(&u[5], 7, false);
    EXPECT_EQ(tick(), (Journal{"1", "3", "5"}));
    scheduler.resumeTarget(&u[4]);
    scheduler.unscheduleUpdate(&u[3]);
    EXPECT_EQ(tick(), (Journal{"4", "1", "5"}));
}

TEST_F(SchedulerOrderTest, AnUpdatePausingALaterTargetSkipsItInTheSameTick) {
    Updating first{&journal, "first"}, second{&journal, "second"};
    int timerTarget = 0;
    first.hook = [&] {
        scheduler.pauseTarget(&second);
        scheduler.pauseTarget(&timerTarget);
    };
    scheduler.scheduleUpdate(&first, 0, false);
    scheduler.scheduleUpdate(&second, 1, false);
    scheduler.schedule([&](float) { journal.push_back("timer"); }, &timerTarget, 0, false, "t");
    EXPECT_EQ(tick(), Journal{"first"});
    scheduler.resumeTarget(&second);
    scheduler.resumeTarget(&timerTarget);
    EXPECT_EQ(tick(), (Journal{"first", "second", "timer"}));
}

// Unschedules a target when it goes, as an object captured by a callback may.
struct UnschedulesWhenDestroyed {
    Scheduler* scheduler;
    void* target;
    ~UnschedulesWhenDestroyed() { scheduler->unscheduleAllForTarget(target); }
};

TEST_F(SchedulerOrderTest, ACallbackWhoseCapturesUnscheduleWhenTheyGoIsDestroyedSafely) {
    auto guard = std::make_shared<UnschedulesWhenDestroyed>(UnschedulesWhenDestroyed{&scheduler, &b});
    scheduler.schedule([this, guard](float) { journal.push_back("A.1"); }, &a, 0, false, "1");
    guard.reset();
    every(b, "1");
    every(c, "1", [&] { scheduler.unschedule("1", &a); }); // destroyed after the tick: b still runs
    EXPECT_EQ(tick(), (Journal{"A.1", "B.1", "C.1"}));
    EXPECT_FALSE(scheduler.isScheduled("1", &b));
    EXPECT_EQ(tick(), Journal{"C.1"});
    auto second = std::make_shared<UnschedulesWhenDestroyed>(UnschedulesWhenDestroyed{&scheduler, &c});
    scheduler.schedule([second](float) {}, &a, 0, false, "1");
    second.reset();
    scheduler.unscheduleAllForTarget(&a); // outside a tick: c goes at once
    EXPECT_EQ(tick(), Journal{});
}

} // namespace
