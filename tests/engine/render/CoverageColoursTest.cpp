// The colours of glyph coverages: every coverage in every kind of colour,
// painted in runs of any length, against the rounding rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/nodes/CoverageColours.h"

using namespace engine;

TEST(CoverageColours, PaintGivesTheRoundedPremultipliedColourOfEveryCoverage) {
    const Color4B colours[] = {Color4B::WHITE,
                               Color4B::BLACK,
                               Color4B(255, 0, 0, 255),
                               Color4B(0, 255, 255, 255),
                               Color4B(200, 100, 50, 255),
                               Color4B(1, 254, 127, 255),
                               Color4B(40, 90, 250, 128),
                               Color4B(255, 255, 255, 1),
                               Color4B(10, 20, 30, 0)};
    // Every coverage, then a run whose length is no multiple of 8.
    std::vector<uint8_t> coverage;
    for (int m = 0; m < 256; ++m) coverage.push_back(uint8_t(m));
    // Runs from 255 down to 27 in steps of 19, so it never wraps. With the 256 before it the total
    // is 269, five more than a multiple of 8.
    for (int m = 0; m < 13; ++m) coverage.push_back(uint8_t(255 - m * 19));
    for (const Color4B& colour : colours) {
        SCOPED_TRACE(testing::Message() << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << ","
                                        << int(colour.a));
        const CoverageColours colours(colour);
        // Lengths on both sides of 8 and 16, so whole groups of pixels and the leftovers after
        // them are both covered, along with an empty run.
        for (int count : {0, 1, 7, 8, 9, 15, 16, 17, 33, 256, int(coverage.size())}) {
            // Even the longest run leaves four filler bytes behind it, so a write past the end
            // shows up as a changed 0xEE.
            std::vector<uint8_t> rgba(coverage.size() * 4 + 4, 0xEE);
            colours.paint(rgba.data(), coverage.data(), count);
            for (int i = 0; i < count; ++i) {
                // Coverage times alpha lies between 0 and 65025, which is 255 * 255. For the
                // colour (200, 100, 50, 255) at coverage 128 this is 32640, so red is 200 * 32640
                // / 65025 = 100.4, rounded to 100, and alpha is exactly 128.
                const uint32_t a = uint32_t(coverage[size_t(i)]) * colour.a;
                // Giving alpha a source of 255 lets it follow the same formula as the colours. The
                // largest product, 255 * 65025, fits well within 32 bits.
                const uint32_t source[4] = {colour.r, colour.g, colour.b, 255};
                for (int c = 0; c < 4; ++c) {
                    const auto expected = uint8_t(std::lround(source[c] * a / 65025.0));
                    ASSERT_EQ(rgba[size_t(i) * 4 + c], expected) << "pixel " << i << " channel " << c;
                    // The single lookup has to agree with the painted run; the next test relies on
                    // it for its expected values.
                    ASSERT_EQ(colours.at(coverage[size_t(i)])[c], expected);
                }
            }
            for (size_t b = size_t(count) * 4; b < rgba.size(); ++b) ASSERT_EQ(rgba[b], 0xEE) << "past the run";
        }
    }
}

TEST(CoverageColours, StreamedPaintGivesTheSamePixelsAtAnyAlignment) {
    const Color4B colours[] = {Color4B::WHITE, Color4B(255, 0, 0, 255), Color4B(200, 100, 50, 255),
                               Color4B(40, 90, 250, 128)};
    std::vector<uint8_t> coverage;
    // 37 is odd, so the first 256 values wrapped to a byte hit each coverage once, in scattered
    // order.
    for (int m = 0; m < 300; ++m) coverage.push_back(uint8_t(m * 37));
    for (const Color4B& colour : colours) {
        const CoverageColours colours(colour);
        // Offsets from a 16-byte boundary: aligned pixels are streamed, the others stored as usual.
        for (size_t offset : {size_t(0), size_t(4), size_t(8)}) {
            for (int count : {0, 5, 16, 17, 40, int(coverage.size())}) {
                SCOPED_TRACE(testing::Message() << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << ","
                                                << int(colour.a) << " offset " << offset << " count " << count);
                // The array starts on a 16-byte boundary, so offset alone decides the alignment of
                // the run. The longest run ends at byte 8 + 1200 = 1208, which leaves 24 filler
                // bytes behind it.
                alignas(16) uint8_t rgba[300 * 4 + 32];
                std::fill(std::begin(rgba), std::end(rgba), uint8_t(0xEE));
                colours.paint(rgba + offset, coverage.data(), count, true);
                // Walks the whole buffer, so bytes changed before the run are caught as well as
                // those after it.
                for (size_t b = 0; b < sizeof rgba; ++b) {
                    const bool inRun = b >= offset && b < offset + size_t(count) * 4;
                    // Takes the pixel from the quotient and the channel from the remainder: at
                    // offset 4, byte 10 is channel 2 of pixel 1.
                    const uint8_t expected = inRun ? colours.at(coverage[(b - offset) / 4])[(b - offset) % 4] : 0xEE;
                    ASSERT_EQ(rgba[b], expected) << "byte " << b;
                }
            }
        }
    }
}
