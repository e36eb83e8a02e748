/*
 * Exercises the engine's base services: log capture, the replaceable clock, seeded random numbers,
 * the main-thread mark, and colour and blend constants. Much of this is state shared by the whole
 * process, so the log and clock tests keep their changes in scoped objects that undo them at the
 * end of a block. The random and thread tests instead set the seed or the mark themselves before
 * they read anything.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/BlendFunc.h"
#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"

namespace {

TEST(LogTest, CaptureCollectsFormattedLinesAndNests) {
    engine::LogCapture outer;
    engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s %d", "score", "add", 12);
    {
        engine::LogCapture inner;
        engine::log(engine::LOG_ERROR, "Engine", "%s", "broken");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"E/Engine: broken"});
    }
    std::string longText(2000, 'x');
    engine::log(engine::LOG_INFO, "T", "%s", longText.c_str());
    auto lines = outer.lines();
    // Two and not three: the line logged while the inner capture lived went to that one alone.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "D/YKUtils: score: add 12");
    EXPECT_EQ(lines[1], "I/T: " + longText);
}

TEST(LogTest, LinesFromThreadsStayWhole) {
    engine::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) engine::log(engine::LOG_WARN, "w", "thread %d line %d", t, i);
        });
    // Joined before counting, so that all 4 * 100 lines have been written.
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.count("W/w: thread "), 400u);
}

TEST(ClockTest, ManualClockDrivesBothClocksAndScopeRestores) {
    const int64_t before = engine::clock::wallMs();
    EXPECT_GT(before, 1600000000000LL);
    {
        engine::ManualClock manual(1000000);
        engine::ClockScope scope(&manual);
        EXPECT_EQ(engine::clock::wallMs(), 1000000);
        EXPECT_EQ(engine::clock::monoMs(), 0.0);
        manual.advance(1000.0 / 60);
        manual.advance(1000.0 / 60);
        // Two steps of 16.67 ms make 33.33, and the wall clock shows whole milliseconds. Cutting
        // each step to 16 first would give 1000032.
        EXPECT_EQ(engine::clock::wallMs(), 1000033);
        EXPECT_DOUBLE_EQ(engine::clock::monoMs(), 2000.0 / 60);
        // A negative step must not take the monotonic clock back.
        manual.advance(-5);
        EXPECT_DOUBLE_EQ(engine::clock::monoMs(), 2000.0 / 60);
        // Setting the time moves the wall clock, even backwards, and leaves the monotonic one at
        // 33.33.
        manual.set(5);
        EXPECT_EQ(engine::clock::wallMs(), 5);
        EXPECT_DOUBLE_EQ(engine::clock::monoMs(), 2000.0 / 60);
    }
    EXPECT_GE(engine::clock::wallMs(), before);
}

TEST(RandomTest, SeedFixesSequenceAndBoundsHold) {
    engine::random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(engine::random::randomInt(-3, 3));
    engine::random::seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::random::randomInt(-3, 3), first[i]);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        // Bounds given in reverse still mean 1 to 5, both ends included.
        int v = engine::random::randomInt(5, 1);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
        sawMin |= v == 1;
        sawMax |= v == 5;
        float f = engine::random::random01();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST(MainThreadTest, OnlyTheMarkedThreadIsMain) {
    engine::markMainThread();
    EXPECT_TRUE(engine::isMainThread());
    bool other = true;
    std::thread([&] { other = engine::isMainThread(); }).join();
    EXPECT_FALSE(other);
}

TEST(ColorTest, ConstantsAndConversions) {
    EXPECT_EQ(engine::Color3B::GRAY, engine::Color3B(166, 166, 166));
    // 0.5 * 255 is 127.5 and rounds up to 128; 2.0 is out of range and clamps to 255.
    EXPECT_EQ(engine::Color4B(engine::Color4F(1.0f, 0.5f, 0.0f, 2.0f)), engine::Color4B(255, 128, 0, 255));
    EXPECT_EQ(engine::Color3B(engine::Color4F(engine::Color3B::ORANGE)), engine::Color3B::ORANGE);
    EXPECT_EQ(engine::Color4B(engine::Color3B::RED), engine::Color4B::RED);
    EXPECT_EQ(engine::BlendFunc::ALPHA_PREMULTIPLIED, (engine::BlendFunc{1, 771}));
    EXPECT_EQ(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, (engine::BlendFunc{770, 771}));
}

} // namespace
