#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "engine/base/HashIndex.h"

using engine::HashIndex;

namespace {

uint32_t findValue(const HashIndex& index, uint32_t hash, uint32_t value) {
    return index.find(hash, [&](uint32_t candidate) { return candidate == value; });
}

struct RandomCase {
    uint32_t hashes; // bound of the hashes drawn (0: any), small ones share runs
    uint32_t values; // bound of the values; 12 keeps a 16-entry table three quarters full, runs wrapping its end
    uint32_t seed;
};

// Random inserts and erases against a plain map of value -> hash.
void checkAgainstAMap(const RandomCase& c) {
    std::mt19937 random(c.seed);
    HashIndex index;
    std::map<uint32_t, uint32_t> expected; // value -> hash
    for (int step = 0; step < 20000; ++step) {
        const uint32_t value = random() % c.values;
        auto it = expected.find(value);
        if (it == expected.end()) {
            const uint32_t hash = c.hashes ? random() % c.hashes : uint32_t(random());
            index.insert(hash, value);
            expected.emplace(value, hash);
        } else {
            index.erase(it->second, value);
            expected.erase(it);
        }
        if (step % 997 != 0) continue;
        ASSERT_EQ(index.size(), expected.size()) << "step " << step;
        for (uint32_t v = 0; v < c.values; ++v) {
            auto e = expected.find(v);
            const uint32_t hash = e == expected.end() ? v : e->second;
            ASSERT_EQ(findValue(index, hash, v), e == expected.end() ? HashIndex::kNone : v)
                << "value " << v << " at step " << step;
        }
    }
}

TEST(HashIndexTest, AgreesWithAMapUnderRandomInsertsAndErases) {
    const RandomCase cases[] = {
        {0, 3000, 1},  // spread hashes
        {64, 3000, 2}, // many values on 64 hashes: long runs
        {1, 300, 3},   // every value on one hash
        {0, 12, 4},    // a small full table
        {5, 12, 5},    // the same with shared hashes
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hashes " << c.hashes << ", values " << c.values);
        checkAgainstAMap(c);
    }
}

TEST(HashIndexTest, FindAsksTheCallerAboutEveryValueOfTheHash) {
    HashIndex index;
    index.insert(7, 1);
    index.insert(7, 2);
    index.insert(8, 3);
    EXPECT_EQ(index.find(7, [](uint32_t v) { return v == 2; }), 2u);
    EXPECT_EQ(index.find(7, [](uint32_t v) { return v == 3; }), HashIndex::kNone);
    EXPECT_EQ(index.find(9, [](uint32_t) { return true; }), HashIndex::kNone);
    index.erase(7, 3); // no such entry: nothing changes
    EXPECT_EQ(index.size(), 3u);
}

} // namespace
