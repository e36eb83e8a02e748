// Pixel access, colour matching, the boundary fill and alpha conversion on
// small images given as character maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pixels/YKGraphics.h"
#include "engine/renderer/Image.h"

using engine::Color4B;

namespace {

// mapFromImage tells these three apart by exact equality, so they must stay distinct in at least
// one channel.
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBorder(10, 10, 10, 255);
const Color4B kFill(200, 0, 0, 255);

// '.' white, '#' border, 'o' fill; rows from the top.
engine::Image imageFromMap(const std::vector<std::string>& rows) {
    const int w = int(rows.front().size());
    const int h = int(rows.size());
    // Four bytes per pixel, widened to size_t before multiplying. The zeros only give the image
    // its size, since the loop below sets each pixel. The first row decides the width, so the map
    // needs at least one row and no row may be shorter than the first.
    std::vector<unsigned char> px(size_t(w) * h * 4);
    engine::Image image;
    EXPECT_TRUE(image.initWithRawData(px.data(), px.size(), w, h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            YKGraphics::setPointColor(&image, x, y, c == '#' ? kBorder : c == 'o' ? kFill : kWhite);
        }
    }
    return image;
}

// The inverse of imageFromMap. A pixel that is none of the three colours becomes '?', so a
// slightly wrong colour shows up as a mismatch in the map instead of passing as its nearest
// neighbour.
std::vector<std::string> mapFromImage(engine::Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.getWidth(); ++x) {
            const Color4B c = YKGraphics::getImagePointColor(&image, x, y);
            row += c == kFill ? 'o' : c == kWhite ? '.' : c == kBorder ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(YKGraphicsTest, PixelsAreFourBytesInRowsFromTheTop) {
    engine::Image image = imageFromMap({"...", "..."});
    YKGraphics::setImagePointColor(&image, 2, 1, Color4B(1, 2, 3, 4));
    // Row 1 starts after 3 pixels, so (2, 1) is pixel 5 and its bytes begin at 20, the last four
    // of the 24 in this 3 x 2 image.
    const unsigned char* p = image.getData() + (2 + 1 * 3) * 4;
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{1, 2, 3, 4}));
    Color4B out;
    YKGraphics::getImagePointColor(&image, 2, 1, out);
    EXPECT_EQ(out, Color4B(1, 2, 3, 4));
    // The pixel just before the written one is still white, so the write did not spill to the
    // left.
    EXPECT_EQ(YKGraphics::getImagePointColor(&image, 1, 1), kWhite);
}

TEST(YKGraphicsTest, ColoursMatchWithinTheSummedTolerance) {
    struct Case {
        Color4B color;
        YKGraphics::ColorList list;
        int tolerance;
        bool match;
    };
    const Color4B base(100, 100, 100, 100);
    // The tolerance limits the sum of the channel differences, not each channel. (101, 99, 101,
    // 99) is off by 1 four times, a sum of 4, so it matches at 4 and fails at 3. One matching
    // entry in the list is enough, and an empty list matches nothing, even at 1000.
    const Case cases[] = {
        {base, {base}, 0, true},
        {Color4B(101, 100, 100, 100), {base}, 0, false},
        {Color4B(101, 99, 101, 99), {base}, 4, true},
        {Color4B(101, 99, 101, 99), {base}, 3, false},
        {Color4B(0, 0, 0, 0), {base, Color4B(0, 0, 1, 0)}, 1, true},
        {base, {}, 1000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YKGraphics::ccc4BEqual(c.color, c.list, c.tolerance), c.match)
            << int(c.color.r) << "," << int(c.color.g) << " tolerance " << c.tolerance;
    }
}

TEST(YKGraphicsTest, FillStaysInsideAClosedOutline) {
    engine::Image image = imageFromMap({
        ".......",
        ".#####.",
        ".#...#.",
        ".#...#.",
        ".#####.",
        ".......",
    });
    // The seed is in the upper of the two inner rows, so the lower one is filled only if the fill
    // moves on from row to row.
    YKGraphics::fillColor(&image, engine::Vec2(3, 2), kFill, kBorder, 0);
    EXPECT_EQ(mapFromImage(image), (std::vector<std::string>{
                                       ".......",
                                       ".#####.",
                                       ".#ooo#.",
                                       ".#ooo#.",
                                       ".#####.",
                                       ".......",
                                   }));
}

TEST(YKGraphicsTest, SeedOutsideIsMovedToTheNearestPixelAndEdgesStayUnfilled) {
    engine::Image image = imageFromMap({".....", ".....", ".....", ".....", "....."});
    // The seed (-3, -3) is brought to (0, 0), the top left pixel, which makes row 0 the seed's own
    // row.
    YKGraphics::fillColor(&image, engine::Vec2(-3, -3), kFill, kBorder, 0);
    // The seed's own row fills from column 0; other rows keep their first
    // and last columns, and the bottom row is never seeded.
    EXPECT_EQ(mapFromImage(image), (std::vector<std::string>{"oooo.", ".ooo.", ".ooo.", ".ooo.", "....."}));
}

TEST(YKGraphicsTest, BorderToleranceDecidesWhetherTheFillLeaks) {
    const std::vector<std::string> outline = {
        ".......", ".#####.", ".#...#.", ".#####.", ".......", ".......",
    };
    // Each channel is 1 away from the kBorder that the map draws, a sum of 4. At tolerance 4 the
    // outline counts as a border and holds the fill. At 0 it is an ordinary colour, so it is
    // painted over and the fill spreads until it meets the unfilled edges.
    const YKGraphics::ColorList nearBorder = {Color4B(11, 9, 11, 254)};
    struct Case {
        int tolerance;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {4, {".......", ".#####.", ".#ooo#.", ".#####.", ".......", "......."}},
        {0, {".......", ".ooooo.", ".ooooo.", ".ooooo.", ".ooooo.", "......."}},
    };
    for (const Case& c : cases) {
        engine::Image image = imageFromMap(outline);
        YKGraphics::fillColor(&image, engine::Vec2(3, 2), kFill, nearBorder, c.tolerance);
        EXPECT_EQ(mapFromImage(image), c.expected) << "tolerance " << c.tolerance;
    }
}

TEST(YKGraphicsTest, FillLineCountsTheRunUpToABorder) {
    // The calls share one image and build on each other: the first paints columns 3 and 4, the
    // second column 5, which together give "..#ooo.". The start pixel is left out leftwards and
    // included rightwards, so the two directions from one seed cover a run without counting a
    // pixel twice.
    engine::Image image = imageFromMap({"..#....", "......."});
    // Leftwards from column 5: columns 4 and 3, stopped by the border at 2.
    EXPECT_EQ(YKGraphics::fillLine(&image, engine::Vec2(5, 0), kFill, {kBorder}, true, 0), 2);
    // Rightwards from column 5: column 5 only, the last column is left.
    EXPECT_EQ(YKGraphics::fillLine(&image, engine::Vec2(5, 0), kFill, {kBorder}, false, 0), 1);
    // Leftwards from column 0 fills nothing.
    EXPECT_EQ(YKGraphics::fillLine(&image, engine::Vec2(0, 1), kFill, {kBorder}, true, 0), 0);
    EXPECT_EQ(mapFromImage(image), (std::vector<std::string>{"..#ooo.", "......."}));
}

TEST(YKGraphicsTest, AlphaConversionTruncates) {
    struct Case {
        Color4B in;
        Color4B blended;
        Color4B unblended;
    };
    // Blending scales by alpha / 255: 50 * 128 / 255 is 25.09, kept as 25, and 25 * 128 / 255 is
    // 12.55, kept as 12. Unblending scales by 255 / alpha: 100 gives 199.2, kept as 199, and 200
    // gives 398, held at 255. Alpha 0 blends to black but is left alone by unblending, which could
    // not divide by it. Alpha 255 changes nothing either way.
    const Case cases[] = {
        {Color4B(200, 100, 50, 128), Color4B(100, 50, 25, 128), Color4B(255, 199, 99, 128)},
        {Color4B(100, 50, 25, 128), Color4B(50, 25, 12, 128), Color4B(199, 99, 49, 128)},
        {Color4B(9, 8, 7, 0), Color4B(0, 0, 0, 0), Color4B(9, 8, 7, 0)},
        {Color4B(9, 8, 7, 255), Color4B(9, 8, 7, 255), Color4B(9, 8, 7, 255)},
    };
    for (const Case& c : cases) {
        // Both conversions work in place, so each gets an image of its own holding the same input.
        engine::Image blended = imageFromMap({"."});
        YKGraphics::setPointColor(&blended, 0, 0, c.in);
        engine::Image unblended = imageFromMap({"."});
        YKGraphics::setPointColor(&unblended, 0, 0, c.in);
        YKGraphics::blendAlpha(&blended);
        YKGraphics::unblendAlpha(&unblended);
        EXPECT_EQ(YKGraphics::getImagePointColor(&blended, 0, 0), c.blended) << int(c.in.r);
        // A colour brighter than its alpha is held at 255.
        EXPECT_EQ(YKGraphics::getImagePointColor(&unblended, 0, 0), c.unblended) << int(c.in.r);
    }
}

// Neither a 0 x 0 image nor a null pointer has a pixel to seed. Both calls must simply return, so
// coming through them without a crash is the main check.
TEST(YKGraphicsTest, EmptyImageIsNotFilled) {
    engine::Image empty;
    YKGraphics::fillColor(&empty, engine::Vec2(0, 0), kFill, kBorder, 0);
    YKGraphics::fillColor(nullptr, engine::Vec2(0, 0), kFill, kBorder, 0);
    EXPECT_EQ(empty.getWidth(), 0);
}

} // namespace
