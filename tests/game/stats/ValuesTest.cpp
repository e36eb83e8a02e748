// The small value helpers.
#include <climits>

#include "Classes/stats/PUtils.h"
#include "StatsFixture.h"

// Each character weighs 16 times the one after it, and one that is no hexadecimal digit counts as
// -1 at its place instead of ending the number. Sums beyond 32 bits wrap: ffffffff is 4294967295,
// which reads as -1.
TEST(PUtilsValues, HexadecimalFromTheLastCharacter) {
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"00ff", 255},
        {"1g", 15}, // 16 for the 1, -1 for the g
        {"", 0},
        {"A0b1C2", 0xA0B1C2},
        {"zz", -17}, // -16 - 1
        {"7fffffff", INT_MAX},
        {"ffffffff", -1}, // wraps past 32 bits
        {"100000001", 1}, // the 9th digit from the end weighs 2^32
    };
    for (const Case& c : cases) EXPECT_EQ(PUtils::HextoDec(c.text), c.expected) << c.text;

    const std::pair<char, int> digits[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10},
                                           {'f', 15}, {'G', -1}, {'g', -1}, {' ', -1}, {'\0', -1}};
    // Printed as a number, since a blank or a null character would not show in a failure message.
    for (const auto& [c, value] : digits) EXPECT_EQ(PUtils::getIndexOfSigns(c), value) << int(c);
}

TEST(PUtilsValues, ItemsOfSeparatedTexts) {
    struct Case {
        std::string text;
        int index;
        const char* separator;
        int number;
        std::string item;
    };
    // The number is read from the start of the item: leading blanks are skipped, reading stops at
    // the first non-digit and a value too large is held at INT_MAX. The text form returns the item
    // unchanged, blank included. An index outside the list gives 0 and an empty text.
    const Case cases[] = {
        {"3,4,5", 1, ",", 4, "4"},
        {"3,4,5", 3, ",", 0, ""},
        {"3,4,5", -1, ",", 0, ""},
        {"", 0, ",", 0, ""},
        {"12abc|-7", 0, "|", 12, "12abc"},
        {"12abc|-7", 1, "|", -7, "-7"},
        {"x,99999999999", 1, ",", INT_MAX, "99999999999"},
        {"x, 8", 1, ",", 8, " 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.index));
        EXPECT_EQ(PUtils::getTemplateIntValue(c.text, c.index, c.separator), c.number);
        EXPECT_EQ(PUtils::getTemplateStringValue(c.text, c.index, c.separator), c.item);
    }
}

TEST(PUtilsValues, SmallerOfLimitAndProduct) {
    EXPECT_EQ(PUtils::getNeedStarNumFromTime(3, 4, 20), 12);
    EXPECT_EQ(PUtils::getNeedStarNumFromTime(3, 4, 5), 5);
    // The product is 10,000,000,000, more than a 32-bit int holds, yet the limit of 7 must win.
    EXPECT_EQ(PUtils::getNeedStarNumFromTime(100000, 100000, 7), 7); // no overflow
}

// The value comes from the digits that open the row's text, so 0 can mean a missing row as well as
// a text without a number.
TEST_F(StatsTest, NumbersOfTextRows) {
    EXPECT_EQ(PUtils::getFontsTemplateInitValue("fid_put_block_one_score"), 1);
    EXPECT_EQ(PUtils::getFontsTemplateInitValue("fid_get_star_need_score"), 100);
    EXPECT_EQ(PUtils::getFontsTemplateInitValue("fid_share"), 0); // no leading digits
    EXPECT_EQ(PUtils::getFontsTemplateInitValue("fid_no_such_row"), 0);
}
