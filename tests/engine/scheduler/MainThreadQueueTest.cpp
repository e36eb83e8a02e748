/*
 * Checks that functions handed to the scheduler from other threads wait for update, and run there
 * ahead of the scheduled updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/director/Scheduler.h"

using engine::Scheduler;

namespace {

// The workers only queue functions; order is written by update on the test's thread, so it needs
// no lock. Four workers queue 100 each, and the recorder adds one: 401.
TEST(MainThreadQueueTest, FunctionsFromOtherThreadsRunAtTheStartOfTheNextTick) {
    Scheduler scheduler;
    std::vector<std::string> order;
    struct Recorder {
        std::vector<std::string>* order;
        void update(float) { order->push_back("update"); }
    } recorder{&order};
    scheduler.scheduleUpdate(&recorder, Scheduler::PRIORITY_SYSTEM, false);

    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&scheduler, &order] {
            for (int j = 0; j < 100; ++j) {
                scheduler.performFunctionInMainThread([&order] { order.push_back("queued"); });
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_TRUE(order.empty());

    scheduler.update(0.1f);
    ASSERT_EQ(order.size(), 401u);
    EXPECT_EQ(order.front(), "queued");
    EXPECT_EQ(order.back(), "update");
}

// Were the inner function run in the same drain, the first tick would give 2.
TEST(MainThreadQueueTest, FunctionsQueuedWhileDrainingWaitForTheNextTick) {
    Scheduler scheduler;
    int runs = 0;
    scheduler.performFunctionInMainThread([&] {
        ++runs;
        scheduler.performFunctionInMainThread([&] { ++runs; });
    });
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 2);
}

} // namespace
