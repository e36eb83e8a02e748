// The pictures labels rasterise, pinned pixel for pixel: each case's texture
// (size and every byte), content size and line count against a checksum
// recorded from the label's output, and setString against a label made
// afresh with the final text. Runs without GL: the texture keeps its pixels
// in memory. The checksums follow the FreeType build that rasterises the
// glyphs; a failure prints the new value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/FontFreeType.h"
#include "engine/nodes/Label.h"
#include "engine/renderer/Image.h"

using namespace engine;

namespace {

// FNV-1a over the label's sizes and texture bytes.
uint64_t pictureChecksum(Label* label) {
    uint64_t h = 1469598103934665603ull;
    // Feeds the four bytes in from the lowest up, so the sum does not depend on the byte order of
    // the machine.
    auto mix = [&h](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    // The cast drops fractions, so a content size that shifts by less than a whole unit may go
    // unnoticed here.
    mix(uint32_t(label->getContentSize().width));
    mix(uint32_t(label->getContentSize().height));
    mix(uint32_t(label->getLineCount()));
    Texture2D* texture = label->getTexture();
    // A label without a texture still gets a sum, made of its sizes and line count.
    if (!texture) return h;
    mix(uint32_t(texture->getPixelsWide()));
    mix(uint32_t(texture->getPixelsHigh()));
    for (uint8_t b : texture->getPixels()) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// A bitmap font of two glyphs, 'A' (a white block) and 'B' (half transparent).
std::string bitmapFont() {
    std::vector<unsigned char> px(8 * 8 * 4, 255);
    // Lowers only the alpha of the right half, columns 4 to 7, and leaves the colour at 255, so
    // the page is stored with straight alpha. The two halves match the glyph boxes given below.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) px[size_t(y * 8 + x) * 4 + 3] = 128;
    Image page;
    page.initWithRawData(px.data(), px.size(), 8, 8);
    const std::string dir = render_test::tempDir();
    page.saveToFile(dir + "picture.png");
    // The kerning makes "AB" differ from "BA". After A the pen stands at 5, the pair moves it back
    // to 3, and B's xoffset of 1 puts its ink at 4, right against A's four columns. The font names
    // its page without a directory, so both files go into the same one.
    std::ofstream(dir + "picture.fnt") << "info face=\"t\" size=8\n"
                                          "common lineHeight=8 base=7 scaleW=8 scaleH=8 pages=1\n"
                                          "page id=0 file=\"picture.png\"\n"
                                          "chars count=2\n"
                                          "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5\n"
                                          "char id=66 x=4 y=0 width=4 height=6 xoffset=1 yoffset=2 xadvance=5\n"
                                          "kerning first=65 second=66 amount=-2\n";
    return dir + "picture.fnt";
}

// The defaults let each case name only the settings it is about.
Label* system(const std::string& text, float size, Size dimensions = Size::ZERO,
              TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
    return Label::createWithSystemFont(text, "", size, dimensions, h, v);
}

} // namespace

TEST(LabelPicture, EveryByteMatchesTheRecordedPicture) {
    // The label comes from a function, so it is made inside the loop, where a failure carries the
    // name of its case.
    struct Case {
        const char* name;
        std::function<Label*()> make;
        uint64_t checksum;
    };
    // Effects and colours are set on a finished label, so the sum covers the picture after the
    // last setter. Where a text is split into several literals, a letter such as c or d follows a
    // hex escape and would otherwise be read as part of it. The bitmap font case does not depend
    // on FreeType glyphs, so it helps to tell a changed rasteriser from changed layout.
    const Case cases[] = {
        {"ten characters", [] { return system("Score 0042", 24); }, 0x9d494ece3b7b14beull},
        {"kerning pairs", [] { return system("AVAWAY To Ty LT", 20); }, 0xe0aa5eddbbbfdb96ull},
        {"lines centred", [] { return system("two\nlines\r\nthree", 16, Size::ZERO, TextHAlignment::CENTER); },
         0x53a3369fa04dd90ull},
        {"lines right", [] { return system("a\nwide line\n", 15, Size::ZERO, TextHAlignment::RIGHT); },
         0xd44d875154ddfe2cull},
        {"wrapped centre", [] { return system("one two three four five", 16, Size(60, 0), TextHAlignment::CENTER); },
         0xda71d880fcd4f8beull},
        {"long word split right", [] { return system("abcdefghijklmnop xy", 14, Size(30, 0), TextHAlignment::RIGHT); },
         0xaa88c4b2c53bcbe9ull},
        {"spaces at breaks", [] { return system("a    b    c  ", 14, Size(20, 0)); }, 0xecdff40913f829d4ull},
        {"box bottom right",
         [] { return system("Qj", 18, Size(80, 50), TextHAlignment::RIGHT, TextVAlignment::BOTTOM); },
         0x76b49faec67f509eull},
        {"box centre", [] { return system("Mid", 18, Size(81, 51), TextHAlignment::CENTER, TextVAlignment::CENTER); },
         0x7490cbb57b75b70eull},
        {"box narrower than the ink", [] { return system("WWWW", 30, Size(20, 10)); }, 0xe9b074fc7687f39full},
        {"max line width",
         [] {
             return Label::createWithTTF(TTFConfig(FontFreeType::SYSTEM_FONT_PATH, 14), "tiny words here",
                                         TextHAlignment::LEFT, 40);
         },
         0x88ade5149e32803bull},
        {"text colour",
         [] {
             Label* l = system("Colour", 22);
             l->setTextColor(Color4B(255, 200, 0, 180));
             return l;
         },
         0x512f0281f414f2a1ull},
        {"overlapping ink half transparent",
         [] {
             Label* l = system("VAVAV fj", 26);
             l->setTextColor(Color4B(40, 90, 250, 128));
             return l;
         },
         0xb1fb88e1e8d5e539ull},
        {"outline",
         [] {
             Label* l = system("Out", 20);
             l->enableOutline(Color4B(0, 0, 255, 255), 2);
             return l;
         },
         0xf8169133b838ebf2ull},
        {"shadow",
         [] {
             Label* l = system("Shade", 20);
             l->enableShadow(Color4B(255, 0, 0, 200), Size(3, -2));
             return l;
         },
         0xc9a80d5a952e22abull},
        {"shadow up left and outline",
         [] {
             Label* l = system("Both", 18);
             l->enableOutline(Color4B(0, 255, 0, 160), 1);
             l->enableShadow(Color4B(0, 0, 0, 255), Size(-2, 3));
             l->setTextColor(Color4B(250, 250, 250, 255));
             return l;
         },
         0x2213102f9a0962caull},
        {"accents and euro",
         [] {
             return system(
                 "\xC3\x9Cn\xC3\xAF"
                 "c\xC3\xB8"
                 "d\xC3\xA9 \xE2\x82\xAC",
                 20);
         },
         0xaec72bca89e3ad52ull},
        {"missing glyphs wrapped", [] { return system("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97 ab", 16, Size(30, 0)); },
         0x225528c9c16222e1ull},
        {"tab", [] { return system("a\tb", 16); }, 0xbeaf1d0b58931082ull},
        {"large", [] { return system("Big", 100); }, 0x5450ac885006aa6aull},
        {"empty", [] { return system("", 16); }, 0x1685cf1bb03151b1ull},
        {"bitmap font with shadow",
         [] {
             Label* l = Label::createWithBMFont(bitmapFont(), "AB\nBA", TextHAlignment::CENTER);
             l->enableShadow(Color4B(255, 0, 0, 255), Size(1, -1));
             l->setTextColor(Color4B(200, 255, 100, 255));
             return l;
         },
         0xe51b50784cc5ef25ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = c.make();
        ASSERT_TRUE(label);
        const uint64_t sum = pictureChecksum(label.get());
        // A checksum tells that the picture changed but not where, so look at the picture itself
        // before recording a new value.
        EXPECT_EQ(sum, c.checksum) << std::hex << "0x" << sum;
    }
}

TEST(LabelPicture, SetStringPaintsWhatAFreshLabelPaints) {
    struct Case {
        const char* name;
        std::vector<std::string> texts; // set in turn; the last is compared
        bool holdTexture;               // keep the first texture while the text changes
    };
    // The texts change the picture's size in both directions and once pass through an empty
    // string, so pixels or sizes left from an earlier text would show up in the comparison.
    const Case cases[] = {
        {"same length", {"Score 0042", "Score 1234"}, false},
        {"shorter", {"Score 0042 and more", "Sc"}, false},
        {"longer", {"Sc", "Score 0042 and more"}, false},
        {"taller then wider", {"a\nb\nc", "Wide single line"}, false},
        {"through empty", {"Score", "", "Again"}, false},
        {"texture held elsewhere", {"First", "Second"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = system(c.texts[0], 24);
        // A second owner of the label's first texture, standing in for anything else that still
        // shows it.
        RefPtr<Texture2D> held = c.holdTexture ? label->getTexture() : nullptr;
        // Copied before the text changes, as the comparison at the end needs the old content.
        const std::vector<uint8_t> heldPixels = held ? render_test::pixelsOf(*held) : std::vector<uint8_t>{};
        // Starts at 1, because the label was created with the first text.
        for (size_t i = 1; i < c.texts.size(); ++i) label->setString(c.texts[i]);
        RefPtr<Label> fresh = system(c.texts.back(), 24);
        // The sum takes in content size, line count and texture size, so a texture left larger
        // than the new text needs would fail even with the right glyphs in it.
        EXPECT_EQ(pictureChecksum(label.get()), pictureChecksum(fresh.get()));
        if (held) {
            // While someone else holds the texture, the label has to paint into a new one.
            // Painting over the old one would change the picture under its other owner, which the
            // check below would catch.
            EXPECT_NE(label->getTexture(), held.get());
            EXPECT_EQ(render_test::pixelsOf(*held), heldPixels);
        }
    }
}
