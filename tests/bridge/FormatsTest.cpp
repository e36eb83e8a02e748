/*
 * Fixes how the YKUtils parsers read positions, colours and integer lists, malformed text
 * included. Each test runs a table of texts against the exact values expected, since odd input is
 * given a defined result and not an error. Positions are written to the caller's variables,
 * integers are appended to a vector and a colour is returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/YKUtils.h"

TEST(YKUtilsParsePosition, DropsFirstAndLastCharacter) {
    struct Case {
        const char* text;
        float x;
        float y;
    };
    // A value that no text here produces, so an untouched variable can be told from one set to 0.
    const float kept = -9.0f;
    const Case cases[] = {
        {"{1,2}", 1.0f, 2.0f},     {"{-3.5,12.25}", -3.5f, 12.25f},
        {"{ 4 , 5 }", 4.0f, 5.0f}, {"(10,20)", 10.0f, 20.0f}, // whatever the brackets are
        {"1,2", 0.0f, 0.0f},                                  // the first digit and the last are dropped
        {"{1,23", 1.0f, 2.0f},     {"{1,}", 1.0f, 0.0f},
        {"{,2}", 0.0f, 2.0f},      {",", 0.0f, 0.0f},
        {"{1,", 1.0f, 0.0f},       {"{12}", kept, kept}, // no comma: both unchanged
        {"", kept, kept},
    };
    for (const Case& c : cases) {
        float x = kept, y = kept;
        YKUtils::parsePositionCString(c.text, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << c.text;
        EXPECT_FLOAT_EQ(y, c.y) << c.text;
        float sx = kept, sy = kept;
        // The string version must agree with the C string version on each text.
        YKUtils::parsePositionString(std::string(c.text), sx, sy);
        EXPECT_FLOAT_EQ(sx, c.x) << c.text;
        EXPECT_FLOAT_EQ(sy, c.y) << c.text;
    }
    float x = kept, y = kept;
    YKUtils::parsePositionCString(nullptr, x, y);
    EXPECT_EQ(x, kept);
    EXPECT_EQ(y, kept);
}

TEST(YKUtilsParseColor, ThreeBytesSeparatedByBars) {
    struct Case {
        const char* text;
        engine::Color3B color;
    };
    // Fewer than three fields give black, and a fourth is ignored. Only the low byte is kept: 257
    // becomes 1 and -1 becomes 255. The huge number is read as 2147483647, whose low byte is 255.
    const Case cases[] = {
        {"255|128|0", {255, 128, 0}}, {"255,128,0", {0, 0, 0}}, // commas are not separators: black
        {"1|2", {0, 0, 0}},           {"", {0, 0, 0}},
        {"256|257|-1", {0, 1, 255}}, // modulo 256
        {"|5|", {0, 5, 0}},           {"1|2|3|4", {1, 2, 3}},
        {" 7|x|9", {7, 0, 9}},        {"99999999999999999999|0|0", {255, 0, 0}}, // out of range reads as the int limit
    };
    for (const Case& c : cases) {
        const engine::Color3B color = YKUtils::parseColorString(c.text);
        EXPECT_EQ(color.r, c.color.r) << c.text;
        EXPECT_EQ(color.g, c.color.g) << c.text;
        EXPECT_EQ(color.b, c.color.b) << c.text;
    }
}

TEST(YKUtilsParseIntString, CommaSeparatedIntegers) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // In "1,,2" the rest after the first field is ",2". Its comma is searched for from index 1 and
    // not found, so all of ",2" is read as one number, 0, and the 2 is lost.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}},
        {"12,345,6789", {12, 345, 6789}},
        {"", {}},
        {"7", {7}},
        {"1,", {1}}, // trailing comma adds nothing
        {"1,2,", {1, 2}},
        {"1,,2", {1, 0}}, // an empty field swallows the comma after it
        {",5", {0}},      // the first comma is looked for from index 1
        {"-1,-20", {-1, -20}},
        {"a,3", {0, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int> out;
        YKUtils::parseIntString(c.text, out);
        EXPECT_EQ(out, c.values) << '"' << c.text << '"';
    }
    std::vector<int> appended{9};
    YKUtils::parseIntString("1,2", appended);
    EXPECT_EQ(appended, (std::vector<int>{9, 1, 2}));
}
