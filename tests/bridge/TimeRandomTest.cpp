/*
 * Checks the clock and random helpers with a manual clock in place, so that neither the date texts
 * nor the seed depend on the real time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"

namespace {

// Local time is read in UTC so the expected texts hold on every machine.
class UtcTimeZone : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        // The C library takes up the changed TZ here.
        tzset();
    }
};

// Registration happens during static initialisation, before the tests run, and gtest then owns the
// object and deletes it.
const auto* const kUtc = ::testing::AddGlobalTestEnvironment(new UtcTimeZone);

} // namespace

TEST(YKUtilsTime, ReadsTheEngineClock) {
    struct Case {
        int64_t wallMs;
        const char* ymdhms;
        const char* ymd;
    };
    const Case cases[] = {
        {0, "19700101000000", "19700101"},
        {1767225599999, "20251231235959", "20251231"}, // the last millisecond of a year
        {1767225600000, "20260101000000", "20260101"},
        {1709164800000, "20240229000000", "20240229"}, // leap day
        {951782400500, "20000229000000", "20000229"},
    };
    for (const Case& c : cases) {
        engine::ManualClock clock(c.wallMs);
        engine::ClockScope scope(&clock);
        EXPECT_EQ(YKUtils::millisecond(), c.wallMs);
        EXPECT_EQ(YKUtils::getSystemYMDHMS(), c.ymdhms) << c.wallMs;
        EXPECT_EQ(YKUtils::getSystemYMD(), c.ymd) << c.wallMs;
    }
}

TEST(YKUtilsRandom, RandomIntRangeAndSeed) {
    EXPECT_EQ(YKUtils::randomInt(0), 0);
    srand48(42);
    // A negative bound counts by its magnitude, so -5 also yields 0 to 4.
    for (int n : {1, 2, 7, 100, -5}) {
        for (int i = 0; i < 200; ++i) {
            const int value = YKUtils::randomInt(n);
            EXPECT_GE(value, 0) << n;
            EXPECT_LT(value, std::abs(n)) << n;
        }
    }
    EXPECT_EQ(YKUtils::randomInt(1), 0);

    // randomize seeds with the clock's seconds: the same second, the same sequence.
    engine::ManualClock clock(1767225600123);
    engine::ClockScope scope(&clock);
    YKUtils::randomize();
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(YKUtils::randomInt(1000));
    // 1767225600123 ms is 1767225600 whole seconds. Repeating that seed and the remainder by hand
    // shows that randomInt draws from lrand48.
    srand48(1767225600);
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<int>(lrand48() % 1000));
    EXPECT_EQ(first, expected);
}
