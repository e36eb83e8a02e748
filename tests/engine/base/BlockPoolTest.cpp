#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/BlockPool.h"

using engine::BlockPool;

namespace {

struct Block {
    void* address;
    size_t size;
    size_t alignment;
};

struct AlignmentCase {
    size_t step, largest, size, alignment;
};

class BlockPoolAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// Pooled sizes, the largest pooled size, a size beyond it and an alignment
// stricter than the step (both from the heap).
INSTANTIATE_TEST_SUITE_P(Sizes, BlockPoolAlignment,
                         ::testing::Values(AlignmentCase{16, 512, 1, 1}, AlignmentCase{16, 512, 24, 8},
                                           AlignmentCase{16, 512, 512, 16}, AlignmentCase{16, 512, 513, 1},
                                           AlignmentCase{64, 2048, 448, 64}, AlignmentCase{64, 2048, 2048, 64},
                                           AlignmentCase{64, 2048, 4096, 64}, AlignmentCase{16, 512, 256, 64}));

TEST_P(BlockPoolAlignment, BlocksAreAlignedToTheStepAndAnyStricterAlignment) {
    const AlignmentCase& c = GetParam();
    BlockPool pool(c.step, c.largest);
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) {
        void* block = pool.allocate(c.size, c.alignment);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % std::max(c.alignment, c.step), 0u) << "block " << i;
        std::memset(block, 0xA5, c.size);
        blocks.push_back(block);
    }
    for (void* block : blocks) pool.deallocate(block, c.size, c.alignment);
}

// Blocks of mixed sizes, live at once, each filled with its own byte: none
// overlaps another, across the move from small chunks to large regions.
TEST(BlockPool, LiveBlocksNeverOverlap) {
    BlockPool pool(16, 512);
    std::vector<Block> blocks;
    for (int i = 0; i < 40000; ++i) {
        const size_t size = 1 + size_t(i * 37) % 600;
        void* block = pool.allocate(size);
        std::memset(block, i & 0xff, size);
        blocks.push_back({block, size, 1});
        if (i % 3 == 2) { // free one of the older ones now and then
            Block& old = blocks[size_t(i) / 2];
            if (old.address) {
                pool.deallocate(old.address, old.size);
                old.address = nullptr;
            }
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        if (!b.address) continue;
        const auto* bytes = static_cast<const unsigned char*>(b.address);
        ASSERT_TRUE(std::all_of(bytes, bytes + b.size, [&](unsigned char v) { return v == (i & 0xff); }))
            << "block " << i << " was overwritten";
        pool.deallocate(b.address, b.size);
    }
}

// Blocks of one size made one after the other lie one after the other, also
// when blocks of other sizes are made between them, and a block of a cache
// line starts on one.
TEST(BlockPool, BlocksOfOneSizeLieTogetherWhateverIsMadeBetweenThem) {
    if (!BlockPool::kPooling) GTEST_SKIP() << "every block is the heap's in this build";
    BlockPool pool(16, 512);
    constexpr size_t kSizes[] = {80, 64, 96};
    std::vector<std::vector<char*>> made(std::size(kSizes));
    for (int i = 0; i < 8; ++i) {
        for (size_t s = 0; s < std::size(kSizes); ++s) made[s].push_back(static_cast<char*>(pool.allocate(kSizes[s])));
    }
    for (size_t s = 0; s < std::size(kSizes); ++s) {
        for (size_t i = 1; i < made[s].size(); ++i) {
            EXPECT_EQ(made[s][i], made[s][i - 1] + kSizes[s]) << kSizes[s] << " bytes, block " << i;
        }
    }
    for (char* block : made[1]) EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    for (size_t s = 0; s < std::size(kSizes); ++s) {
        for (char* block : made[s]) pool.deallocate(block, kSizes[s]);
    }
}

// What the pool holds stays at its peak use: blocks freed are the ones
// handed out again for that size, however often the cycle repeats.
TEST(BlockPool, FreedBlocksAreReusedForTheirSize) {
    if (!BlockPool::kPooling) GTEST_SKIP() << "every block is the heap's in this build";
    BlockPool pool(64, 2048);
    std::set<void*> first;
    for (int round = 0; round < 5; ++round) {
        std::vector<void*> blocks;
        for (int i = 0; i < 5000; ++i) blocks.push_back(pool.allocate(448, 64));
        std::set<void*> addresses(blocks.begin(), blocks.end());
        ASSERT_EQ(addresses.size(), blocks.size());
        if (round == 0) first = addresses;
        EXPECT_EQ(addresses, first) << "round " << round;
        for (void* block : blocks) pool.deallocate(block, 448, 64);
    }
    // Another size has blocks of its own, not those of 448 bytes.
    void* other = pool.allocate(704, 64);
    EXPECT_EQ(first.count(other), 0u);
    pool.deallocate(other, 704, 64);
}

// Threads making and freeing blocks at once, some freed by another thread
// than the one that made them, never get a block another one holds.
TEST(BlockPool, ThreadsShareAPoolSafely) {
    BlockPool pool(16, 512);
    constexpr int kThreads = 4, kRounds = 200, kBlocks = 50;
    std::vector<std::vector<void*>> handedOver(kThreads);
    std::vector<std::thread> threads;
    std::vector<int> damaged(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<void*> blocks;
                for (int i = 0; i < kBlocks; ++i) {
                    void* block = pool.allocate(48);
                    std::memset(block, t + 1, 48);
                    blocks.push_back(block);
                }
                for (void* block : blocks) {
                    const auto* bytes = static_cast<const unsigned char*>(block);
                    if (!std::all_of(bytes, bytes + 48, [&](unsigned char v) { return v == t + 1; })) ++damaged[t];
                }
                // The last round's blocks go to the main thread to free.
                if (round + 1 == kRounds) {
                    handedOver[t] = blocks;
                } else {
                    for (void* block : blocks) pool.deallocate(block, 48);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(damaged[t], 0) << "thread " << t;
        for (void* block : handedOver[t]) pool.deallocate(block, 48);
    }
}

} // namespace
