// Labels: exact sizes without drawing, wrapping, fallback fonts, bitmap
// fonts, UTF-8, and the ink they put on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Label.h"
#include "engine/renderer/Image.h"
#include "tests/support/PictureFiles.h"

using namespace engine;

namespace {

// Checks labels on two levels. The layout tests read content size, line count and captured log
// lines without drawing a frame. The pixel tests start with REQUIRE_GL, draw one label with
// drawFrame and look at the result, either pixel by pixel or through inkOf, which reduces a frame
// to the bounds and number of its lit pixels. System font metrics differ between machines, so
// sizes are mostly compared with the label's own line height or with a second label built another
// way.
struct InkBox {
    // The box starts inside out, so the first lit pixel sets all four bounds through min and max.
    // With no ink it stays inside out and count is 0, so check count before trusting the bounds.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

// Pixels brighter than the black background, in scene coordinates.
InkBox inkOf(const Image& frame) {
    InkBox box;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            Color4B c = render_test::pixelAt(frame, x, y);
            // The threshold is on the sum of the channels, and alpha is ignored: (8, 8, 7) adds up
            // to 23 and is background, (8, 8, 8) adds up to 24 and is ink. Very faint edge pixels
            // therefore do not widen the box.
            if (c.r + c.g + c.b < 24) continue;
            ++box.count;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

} // namespace

TEST(Utf8, DecodesOneToFourByteSequencesAndReplacesBadBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string expected;
    };
    // Bad input gives one U+FFFD per byte, not one per sequence, and decoding resumes at the next
    // byte, so the 'z' after the stray byte survives. C0 AF would carry the bits of '/' (0x2F) in
    // two bytes where one is enough, and ED A0 80 those of U+D800, half of a surrogate pair.
    const Case cases[] = {
        {"ascii", "Ab", U"Ab"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE4\xB8\xAD", U"\u4E2D"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"truncated", "\xE4\xB8", U"\uFFFD\uFFFD"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::decode(c.text), c.expected);
    }
}

TEST(Label, SizeIsExactAfterSetStringWithoutDrawing) {
    RefPtr<Label> label = Label::createWithSystemFont("Hi", "Arial", 20);
    ASSERT_TRUE(label);
    Size small = label->getContentSize();
    EXPECT_GT(small.width, 0);
    EXPECT_EQ(small.height, label->getLineHeight());
    label->setString("Hi there, wider");
    EXPECT_GT(label->getContentSize().width, small.width);
    EXPECT_EQ(label->getContentSize().height, small.height);
    label->setString("two\nlines");
    EXPECT_EQ(label->getContentSize().height, 2 * label->getLineHeight());
    // The newline counts as a character: 3 + 1 + 5.
    EXPECT_EQ(label->getStringLength(), 9);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
}

TEST(Label, EmptyLabelGivenASystemFontSizeOrNameBecomesASystemLabel) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*giveFont)(Label*);
        float expectedSize;
        bool before; // the font arrives before the text
    };
    const Case cases[] = {
        {"size, then text", [](Label* l) { l->setSystemFontSize(20); }, 20, true},
        {"text, then size", [](Label* l) { l->setSystemFontSize(20); }, 20, false},
        {"name keeps the default size", [](Label* l) { l->setSystemFontName("Arial"); }, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = Label::create();
        ASSERT_TRUE(label);
        if (c.before) c.giveFont(label.get());
        label->setString("Hi there");
        if (!c.before) c.giveFont(label.get());
        // The reference is built as a system label from the start. Equal sizes show that the order
        // of font and text made no difference.
        RefPtr<Label> system = Label::createWithSystemFont("Hi there", "", c.expectedSize);
        EXPECT_EQ(label->getSystemFontSize(), c.expectedSize);
        EXPECT_GT(label->getContentSize().width, 0);
        EXPECT_EQ(label->getContentSize(), system->getContentSize());
        // A second text shows that the label goes on laying out with the system font, beyond the
        // first measurement.
        label->setString("Hi");
        system->setString("Hi");
        EXPECT_EQ(label->getContentSize(), system->getContentSize());
    }
}

TEST(Label, DimensionsWrapAndFixTheBox) {
    RefPtr<Label> label =
        Label::createWithSystemFont("one two three four five", "", 16, Size(60, 0), TextHAlignment::CENTER);
    ASSERT_TRUE(label);
    // The reported width is the limit that was set, even where the wrapped lines are narrower. A
    // height of 0 leaves the height to follow the number of lines.
    EXPECT_EQ(label->getContentSize().width, 60);
    EXPECT_GT(label->getLineCount(), 1);
    EXPECT_EQ(label->getContentSize().height, label->getLineCount() * label->getLineHeight());
    label->setDimensions(60, 100);
    // With both dimensions set, the box no longer depends on the text.
    EXPECT_EQ(label->getContentSize(), Size(60, 100));
    // A word longer than the width is split rather than overflowing.
    label->setDimensions(20, 0);
    label->setString("abcdefghij");
    EXPECT_GT(label->getLineCount(), 1);
}

TEST(Label, MissingTtfFallsBackToTheSystemFontWithOneLogLine) {
    // Made before the capture starts, so nothing logged for it can enter the count.
    RefPtr<Label> system = Label::createWithSystemFont("Fallback", "", 18);
    LogCapture capture;
    RefPtr<Label> missing = Label::createWithTTF("Fallback", "fonts/no-such-font.ttf", 18);
    ASSERT_TRUE(missing);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(missing->getContentSize(), system->getContentSize());

    // A damaged TTF too.
    std::string bad = render_test::tempDir() + "bad.ttf";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the label opens the file.
    std::ofstream(bad) << "not a font";
    LogCapture capture2;
    RefPtr<Label> damaged = Label::createWithTTF("Fallback", bad, 18);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(capture2.lines().size(), 1u);
    EXPECT_EQ(damaged->getContentSize(), system->getContentSize());
}

TEST(Label, OutlineGrowsTheBox) {
    RefPtr<Label> label = Label::createWithSystemFont("O", "", 20);
    Size plain = label->getContentSize();
    label->enableOutline(Color4B::BLUE, 3);
    // An outline of 3 adds 3 on both sides: 3 + 3 = 6 in width and in height.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 6, plain.height + 6));
}

TEST(Label, BitmapFontLaysOutFromTheFntFile) {
    // Page: 8x8, glyph 'A' is a 4x6 white block at (0,0), 'B' at (4,0).
    std::string dir = render_test::tempDir();
    ASSERT_TRUE(picture_files::write(dir + "bm.png", 8, 8, Color4B(255, 255, 255, 255)));
    // The page entry gives a bare file name, so the picture is written to the same directory as
    // the .fnt file. The temporary stream closes the file before the label reads it.
    std::ofstream(dir + "bm.fnt") << "info face=\"t\" size=8\n"
                                     "common lineHeight=8 base=7 scaleW=8 scaleH=8 pages=1\n"
                                     "page id=0 file=\"bm.png\"\n"
                                     "chars count=2\n"
                                     "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5\n"
                                     "char id=66 x=4 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5\n"
                                     "kerning first=65 second=66 amount=-1\n";
    RefPtr<Label> label = Label::createWithBMFont(dir + "bm.fnt", "AB");
    ASSERT_TRUE(label);
    // The last glyph counts with its advance of 5, not its width of 4, which would give 8. The
    // height is the common lineHeight of 8, not the glyph height of 6.
    EXPECT_EQ(label->getContentSize(), Size(9, 8)); // 5 - 1 + 5, one line
    LogCapture capture;
    // Unlike a missing TTF, a missing bitmap font has no fallback: the result is null.
    EXPECT_EQ(Label::createWithBMFont(dir + "missing.fnt", "AB"), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(LabelPixels, InkStaysInsideTheBox) {
    REQUIRE_GL();
    struct Case {
        const char* name;
        Size dimensions;
        TextHAlignment h;
        TextVAlignment v;
        const char* text;
    };
    const Case cases[] = {
        {"free size", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP, "Hgjy"},
        {"wrapped centre", Size(40, 0), TextHAlignment::CENTER, TextVAlignment::TOP, "wide wrap jg"},
        {"fixed box bottom right", Size(50, 40), TextHAlignment::RIGHT, TextVAlignment::BOTTOM, "Qj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = Label::createWithSystemFont(c.text, "", 14, c.dimensions, c.h, c.v);
        label->setPosition(32, 32);
        Image frame = render_test::drawFrame({label.get()});
        Size size = label->getContentSize();
        // The label is centred on its position. The fixed 50 x 40 box has left = 32 - 25 = 7 and
        // bottom = 32 - 20 = 12.
        float left = 32 - size.width / 2, bottom = 32 - size.height / 2;
        InkBox ink = inkOf(frame);
        // Stops here when almost nothing was drawn, since the bounds of an empty InkBox mean
        // nothing.
        ASSERT_GT(ink.count, 10);
        EXPECT_GE(ink.minX, int(std::floor(left)));
        // The right edge is exclusive: 7 + 50 = 57 makes 56 the last column. Half pixels round
        // outwards, so a width of 41 spans 11.5 to 52.5 and allows columns 11 to 52.
        EXPECT_LE(ink.maxX, int(std::ceil(left + size.width)) - 1);
        EXPECT_GE(ink.minY, int(std::floor(bottom)));
        EXPECT_LE(ink.maxY, int(std::ceil(bottom + size.height)) - 1);
        // Staying inside the box does not prove alignment, so the ink must also come near the
        // edge: for the 50 x 40 box, column 54 or beyond.
        if (c.h == TextHAlignment::RIGHT) {
            EXPECT_GT(ink.maxX, int(left + size.width) - 4);
        }
        // Likewise the lowest ink must be in row 17 or below when the bottom is 12.
        if (c.v == TextVAlignment::BOTTOM) {
            EXPECT_LT(ink.minY, int(bottom) + 6);
        }
        // The expected colour is a deliberate mismatch with no tolerance. HasFailure covers the
        // whole test, so cases after a failed one dump their frames too.
        if (::testing::Test::HasFailure()) render_test::pixelNear(frame, 0, 0, {1, 2, 3, 4}, 0); // dumps the frame
    }
}

TEST(LabelPixels, TextColourIsThePictureAndNodeColourTintsIt) {
    REQUIRE_GL();
    RefPtr<Label> label = Label::createWithSystemFont("\xE2\x96\x88", "", 30); // a full block glyph
    label->setPosition(32, 32);
    label->setTextColor(Color4B(255, 255, 0, 255));
    Image yellow = render_test::drawFrame({label.get()});
    EXPECT_TRUE(render_test::pixelNear(yellow, 32, 32, {255, 255, 0, 255}));
    // The colours multiply per channel: yellow (255, 255, 0) times magenta (255, 0, 255) leaves
    // (255, 0, 0).
    label->setColor(Color3B(255, 0, 255));
    Image red = render_test::drawFrame({label.get()});
    EXPECT_TRUE(render_test::pixelNear(red, 32, 32, {255, 0, 0, 255}));
    // Over the black background red becomes 255 * 128 / 255 = 128, while the frame's alpha stays
    // 255.
    label->setOpacity(128);
    Image half = render_test::drawFrame({label.get()});
    EXPECT_TRUE(render_test::pixelNear(half, 32, 32, {128, 0, 0, 255}));
}
