#include <gtest/gtest.h>

#include <functional>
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

} // namespace
