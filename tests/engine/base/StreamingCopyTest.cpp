// streamingCopy: the same bytes as memcpy at any size and alignment, and
// nothing written outside the destination.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/base/StreamingCopy.h"

using namespace engine;

TEST(StreamingCopy, CopiesEveryByteAndNothingAround) {
    struct Case {
        size_t size;
        size_t destinationOffset; // from a 16-byte boundary
        size_t sourceOffset;
    };
    const Case cases[] = {
        {0, 0, 0},    {1, 3, 0},     {63, 0, 1},   {4095, 5, 2},  {4096, 0, 0},
        {4096, 1, 0}, {4097, 15, 7}, {5000, 8, 3}, {15120, 4, 0}, {65536 + 17, 9, 13},
    };
    constexpr size_t kGuard = 64;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes at +" << c.destinationOffset << " from +"
                                        << c.sourceOffset);
        std::vector<uint8_t> source(c.size + c.sourceOffset);
        for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i * 131 + 7);
        std::vector<uint8_t> block(c.size + 2 * kGuard + 16, 0xA5);
        // The destination at the asked offset from a 16-byte boundary, guards on both sides.
        uint8_t* base = block.data() + kGuard;
        base += (16 - (reinterpret_cast<uintptr_t>(base) & 15)) & 15;
        uint8_t* destination = base + c.destinationOffset;
        streamingCopy(destination, source.data() + c.sourceOffset, c.size);
        for (size_t i = 0; i < c.size; ++i) ASSERT_EQ(destination[i], source[c.sourceOffset + i]) << "byte " << i;
        for (uint8_t* p = block.data(); p < destination; ++p) ASSERT_EQ(*p, 0xA5) << "before, at " << destination - p;
        for (uint8_t* p = destination + c.size; p < block.data() + block.size(); ++p)
            ASSERT_EQ(*p, 0xA5) << "after, at " << p - destination - c.size;
    }
}
