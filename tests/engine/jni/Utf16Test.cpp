/*
 * Checks the conversion between UTF-8 and UTF-16 through tables of paired strings. Valid text must
 * survive in both directions, while malformed input must turn into U+FFFD without losing the valid
 * characters around it.
 */
#include "engine/jni/Utf16.h"

#include <gtest/gtest.h>

namespace {

using engine::jni::utf16ToUtf8;
using engine::jni::utf8ToUtf16;

struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf16, ConvertsOneToFourByteCharactersBothWays) {
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00. The nul
    // case passes explicit lengths because a plain literal would end at the nul.
    const Case cases[] = {
        {"empty", "", u""},
        {"ascii", "Desktop", u"Desktop"},
        {"two bytes", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
        {"four bytes",
         "a\xF0\x9F\x98\x80"
         "b",
         u"a\xD83D\xDE00"
         "b"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.name;
    }
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    // A broken sequence yields one U+FFFD as a whole, not one per byte: E4 B8 before "x" gives a
    // single mark, then "x".
    const Case cases[] = {
        {"stray continuation",
         "a\x80"
         "b",
         u"a\uFFFD"
         "b"},
        {"cut sequence at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
        {"cut sequence before ascii",
         "\xE4\xB8"
         "x",
         u"\uFFFD"
         "x"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead byte", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"a\xD83D")), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"\xDE00z")), "\xEF\xBF\xBDz");
    // The first D83D is followed by another high surrogate and stands alone; the second still
    // pairs with DE00.
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"\xD83D\xD83D\xDE00")), "\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

} // namespace
