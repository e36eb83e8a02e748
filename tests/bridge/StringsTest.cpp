/*
 * Checks the YKUtils string helpers for splitting, replacing, comparing and appending numbers.
 * Where a helper has both a std::string and a C-string form, several tests put the same input
 * through both, and null C strings are covered too. A log capture counts the replacements that are
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/YKUtils.h"
#include "engine/base/Log.h"

using Pieces = std::vector<std::string>;

TEST(YKUtilsSplit, CutsAtRunsOfSeparators) {
    struct Case {
        const char* text;
        const char* separators;
        Pieces pieces;
    };
    // The separators are a set of characters, and a run of them makes one cut. A leading run
    // leaves an empty first piece but a trailing run adds nothing, so ",,," gives one empty piece.
    // An empty set never cuts.
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,b,", ",", {"", "a", "b"}}, // empty first piece, no empty last piece
        {"a,,,b", ",", {"a", "b"}},
        {"", ",", {""}},
        {",,,", ",", {""}},
        {"abc", ",", {"abc"}},
        {"a;b,c", ";,", {"a", "b", "c"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        Pieces out;
        YKUtils::split(std::string(c.text), std::string(c.separators), out);
        EXPECT_EQ(out, c.pieces) << '"' << c.text << '"';
        Pieces fromCText;
        YKUtils::split(c.text, c.separators, fromCText);
        EXPECT_EQ(fromCText, c.pieces) << '"' << c.text << '"';
    }
}

TEST(YKUtilsSplit, AppendsToTheListAndTakesNull) {
    Pieces out{"kept"};
    YKUtils::split("x|y", "|", out);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(out, (Pieces{"kept", "x", "y"}));
    Pieces fromNull;
    // Null text counts as empty text and so yields one empty piece.
    YKUtils::split(nullptr, ",", fromNull);
    EXPECT_EQ(fromNull, Pieces{""});
}

// The reference form edits the string and tells whether it found anything, while the by-value form
// returns the result. replaceAll on "aaab" goes through "aab" and "ab" to "b".
TEST(YKUtilsReplace, FirstOccurrenceAndAll) {
    std::string s = "a-b-c";
    EXPECT_TRUE(YKUtils::replace(s, "-", "+"));
    EXPECT_EQ(s, "a+b-c");
    EXPECT_FALSE(YKUtils::replace(s, "x", "y"));
    EXPECT_EQ(s, "a+b-c");
    EXPECT_EQ(YKUtils::replace(std::string("a-b"), "-", ""), "ab");

    // Each search starts again at the beginning, so new occurrences go too.
    EXPECT_EQ(YKUtils::replaceAll(std::string("aaab"), "ab", "b"), "b");
    std::string all = "1.2.3";
    YKUtils::replaceAll(all, ".", "/");
    EXPECT_EQ(all, "1/2/3");
}

TEST(YKUtilsReplace, EndlessReplaceAllIsRefusedNotHung) {
    engine::LogCapture log;
    std::string s = "ab";
    // "aa" contains "a" again, so a search that restarts at the beginning would never run out, and
    // an empty search text is found everywhere. Both are logged and leave the string as it was.
    YKUtils::replaceAll(s, "a", "aa");
    EXPECT_EQ(s, "ab");
    YKUtils::replaceAll(s, "", "x");
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(log.count("replaceAll"), 2u);
}

TEST(YKUtilsCompare, PrefixSuffixAndEquality) {
    struct Case {
        const char* s;
        const char* part;
        bool starts;
        bool ends;
    };
    const Case cases[] = {
        {"button_on.png", "button", true, false},
        {"button_on.png", ".png", false, true},
        {"abc", "", true, true},
        {"", "", true, true},
        {"ab", "abc", false, false},
        {"abab", "ab", true, true},
        {"xabx", "ab", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YKUtils::startWith(c.s, c.part), c.starts) << c.s << " / " << c.part;
        EXPECT_EQ(YKUtils::endWith(c.s, c.part), c.ends) << c.s << " / " << c.part;
    }
    EXPECT_TRUE(YKUtils::equals(std::string("abc"), "abc"));
    EXPECT_FALSE(YKUtils::equals(std::string("abc"), "abd"));
    // Null equals only null, not the empty string.
    EXPECT_FALSE(YKUtils::equals(std::string(""), nullptr));
    EXPECT_TRUE(YKUtils::equals("x", "x"));
    EXPECT_FALSE(YKUtils::equals("x", nullptr));
    EXPECT_TRUE(YKUtils::equals(static_cast<const char*>(nullptr), nullptr));
}

TEST(YKUtilsStringAddInt, PadsToTheWidth) {
    struct Case {
        int n;
        int w;
        const char* text;
    };
    // The width is a minimum that includes the minus sign, so -7 at width 3 becomes "-07". Longer
    // numbers are not cut, and a width of zero or less adds no padding.
    const Case cases[] = {
        {7, 3, "a007"},
        {7, 0, "a7"},
        {123, 2, "a123"},
        {0, 1, "a0"},
        {-7, 3, "a-07"},
        {12, 9, "a000000012"},
        {7, -1, "a7"},
        {2147483647, 0, "a2147483647"},
        {-2147483647 - 1, 0, "a-2147483648"},
    };
    for (const Case& c : cases) {
        // The std::string form appends to its argument as well as returning it, so each case
        // starts from a fresh "a".
        std::string s = "a";
        EXPECT_EQ(YKUtils::stringAddInt(s, c.n, c.w), c.text) << c.n << " width " << c.w;
        EXPECT_EQ(s, c.text);
        EXPECT_EQ(YKUtils::stringAddInt("a", c.n, c.w), c.text);
    }
    EXPECT_EQ(YKUtils::stringAddInt(static_cast<const char*>(nullptr), 5, 2), "05");
}
