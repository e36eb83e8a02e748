// The typed getters that read style entries: defaults only for missing
// members, and members of the wrong kind never trip an assertion.
#include <gtest/gtest.h>

#include <string>

#include "Classes/styles/RapidJsonDocument.h"

#include "Classes/styles/RapidJsonUtils.h"

namespace {

// A parse error is a non-fatal failure: the offending text is printed and the document is still
// returned, so the calling test runs on. RapidJSON documents can't be copied, so the result is
// moved out.
rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

} // namespace

TEST(RapidJsonUtils, ScalarGettersUseTheDefaultOnlyWhenTheMemberIsUnusable) {
    // The value of "big" is 2^53 + 1, the smallest positive whole number that a double can't hold
    // exactly.
    rapidjson::Document d = parse(R"({"s": "text", "i": -7, "u": 4000000000, "big": 9007199254740993,
                                      "f": 2.75, "t": true, "f0": false, "one": 1, "word": "true", "n": null})");
    using J = RapidJsonUtils;
    EXPECT_EQ(J::rapidJson_getString(d, "s", "x"), "text");
    EXPECT_EQ(J::rapidJson_getString(d, "missing", "x"), "x");
    // A member of the wrong kind counts as unusable, just like a missing one: the number -7 is not
    // turned into text.
    EXPECT_EQ(J::rapidJson_getString(d, "i", "x"), "x");

    EXPECT_EQ(J::rapidJson_getInt(d, "i", 3), -7);
    // A fraction is cut off, not rounded: 2.75 gives 2, where rounding would give 3.
    EXPECT_EQ(J::rapidJson_getInt(d, "f", 3), 2);
    EXPECT_EQ(J::rapidJson_getInt(d, "u", 3), 3); // out of int range
    EXPECT_EQ(J::rapidJson_getInt(d, "s", 3), 3);
    EXPECT_EQ(J::rapidJson_getInt(d, "missing", 3), 3);

    EXPECT_DOUBLE_EQ(J::rapidJson_getDouble(d, "f", 0), 2.75);
    EXPECT_DOUBLE_EQ(J::rapidJson_getDouble(d, "i", 0), -7.0);
    EXPECT_DOUBLE_EQ(J::rapidJson_getDouble(d, "u", 0), 4000000000.0);
    // The conversion to double rounds 9007199254740993 to its even neighbour, 9007199254740992.
    EXPECT_DOUBLE_EQ(J::rapidJson_getDouble(d, "big", 0), 9007199254740992.0);
    EXPECT_DOUBLE_EQ(J::rapidJson_getDouble(d, "n", 5), 5);

    EXPECT_TRUE(J::rapidJson_getBool(d, "t", false));
    EXPECT_FALSE(J::rapidJson_getBool(d, "f0", true));
    // Booleans differ from the other getters: a member that is present but not a boolean reads as
    // false, even with true as the default. So 1 and "true" both give false, and the default is
    // used for the missing member.
    EXPECT_FALSE(J::rapidJson_getBool(d, "one", true));
    EXPECT_FALSE(J::rapidJson_getBool(d, "word", true));
    EXPECT_TRUE(J::rapidJson_getBool(d, "missing", true));

    rapidjson::Document array = parse("[1, 2]");
    // An array root has no named members, so the getters must fall back to their defaults instead
    // of looking one up.
    EXPECT_EQ(J::rapidJson_getInt(array, "i", 9), 9);
    EXPECT_EQ(J::parseJsonTextHAlignment(array), 0);
}

TEST(RapidJsonUtils, ObjectParsers) {
    rapidjson::Document d = parse(R"({
        "HorizontalAlignmentType": "HT_Left", "VerticalAlignmentType": "VT_Center",
        "anchor": {"ScaleX": 1}, "color": {"R": 300, "G": -1, "B": 7.9}, "partial": {"B": 0},
        "size": {"X": 12.5}, "hsv": {"X": 0.5}, "notObject": 4})");
    rapidjson::Document empty = parse("{}");
    rapidjson::Document other = parse(R"({"HorizontalAlignmentType": "HT_Right", "VerticalAlignmentType": 3})");
    using J = RapidJsonUtils;

    EXPECT_EQ(J::parseJsonTextHAlignment(d), 2);
    EXPECT_EQ(J::parseJsonTextHAlignment(other), 2);
    EXPECT_EQ(J::parseJsonTextHAlignment(empty), 0);
    EXPECT_EQ(J::parseJsonTextVAlignment(d), 1);
    // The number 3 in place of a string gives 2, while a missing member gives 0.
    EXPECT_EQ(J::parseJsonTextVAlignment(other), 2);
    EXPECT_EQ(J::parseJsonTextVAlignment(empty), 0);

    // A missing ScaleY inside a present object counts as 0, but a missing or non-object anchor
    // gives the centre, (0.5, 0.5).
    EXPECT_EQ(J::parseJsonAchor(d, "anchor"), engine::Vec2(1, 0));
    EXPECT_EQ(J::parseJsonAchor(d, "missing"), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(J::parseJsonAchor(d, "notObject"), engine::Vec2(0.5f, 0.5f));

    // Channels are cut to whole numbers and wrap to one byte instead of being clamped: 300 - 256 =
    // 44, -1 becomes 255 and 7.9 becomes 7.
    EXPECT_EQ(J::parseJsonColor(d, "color"), engine::Color3B(44, 255, 7));
    // Channels left out of a present object are 255, so only the blue one, given as 0, differs
    // from white.
    EXPECT_EQ(J::parseJsonColor(d, "partial"), engine::Color3B(255, 255, 0));
    EXPECT_EQ(J::parseJsonColor(d, "missing"), engine::Color3B::WHITE);

    engine::Size size = J::parseJsonSize(d, "size");
    EXPECT_EQ(size.width, 12.5f);
    EXPECT_EQ(size.height, 0.f);
    EXPECT_EQ(J::parseJsonSize(d, "missing").width, 0.f);

    // Members missing from a present object are filled with 1, whereas a missing object gives 0
    // for all three. A caller can thus tell the two apart.
    engine::Vec3 hsv = J::parseJsonHSV(d, "hsv");
    EXPECT_EQ(hsv.x, 0.5f);
    EXPECT_EQ(hsv.y, 1.f);
    EXPECT_EQ(hsv.z, 1.f);
    engine::Vec3 none = J::parseJsonHSV(d, "missing");
    EXPECT_EQ(none.x + none.y + none.z, 0.f);
}
