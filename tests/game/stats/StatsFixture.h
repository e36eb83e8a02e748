#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "engine/base/Clock.h"

// Each test gets a fresh writable folder (key-value store and saved game), a
// manual wall clock at noon UTC on the given day, and an empty record of the
// requests the stand-in Java side received.
class StatsTest : public ::testing::Test {
protected:
    // 2027-01-31 12:00:00 UTC.
    static constexpr int64_t kJan31NoonMs = 1'801'396'800'000;
    static constexpr int64_t kDayMs = 86'400'000;

    void SetUp() override;
    void TearDown() override;

    // The attribution event texts sent since the last call.
    std::vector<std::string> takeEvents();
    // Forgets unflushed changes, as at a restart.
    void restartStore();
    void setDay(int daysAfterJan31) { clock.set(kJan31NoonMs + daysAfterJan31 * kDayMs); }

    engine::ManualClock clock{kJan31NoonMs};
    engine::ClockScope clockScope{&clock};
    TempDir temp;
};
