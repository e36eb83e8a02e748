/*
 * Checks the parser from text to tree: structure and order of items, string decoding, number
 * rounding, error offsets, the depth limit, disposal and parallel use. A successful parse returns
 * an owning Tree whose items are linked by child for the first element and next for its siblings,
 * and the tests walk these links directly. A failed parse returns an empty Tree and, if an Error
 * was passed, fills in a message and a byte offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"

namespace engine::json {
namespace {

// Gives depth opening brackets and as many closing ones, so nested(2) is "[[]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonParse, BuildsTheTreeInDocumentOrder) {
    Tree tree = parse(R"({"list": [true, false, null, 2.5, "x", [], {}], "obj": {"k": -1}})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->type, Type::Object);
    EXPECT_EQ(tree->size, 2);
    Item* list = getItem(tree.get(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type, Type::Array);
    EXPECT_EQ(list->size, 7);
    std::vector<Type> types;
    // Array elements are chained through next like object members, but carry an empty name.
    for (Item* item = list->child; item; item = item->next) {
        types.push_back(item->type);
        EXPECT_EQ(item->name, "");
    }
    EXPECT_EQ(types, (std::vector<Type>{Type::True, Type::False, Type::Null, Type::Number, Type::String, Type::Array,
                                        Type::Object}));
    // Three steps from the first element reach the fourth, 2.5. A number fills both value fields,
    // the int one truncated to 2.
    Item* number = list->child->next->next->next;
    EXPECT_DOUBLE_EQ(number->valueFloat, 2.5);
    EXPECT_EQ(number->valueInt, 2);
    Item* empty = number->next->next;
    EXPECT_EQ(empty->size, 0);
    EXPECT_EQ(empty->child, nullptr);
    EXPECT_EQ(getInt(getItem(tree.get(), "obj"), "k", 0), -1);
}

TEST(JsonParse, DecodesStringsWithEscapesAndNulBytes) {
    Tree tree = parse(R"(["a\"b\\c\n", "\u00e9\ud83d\ude00", "x\u0000y"])");
    ASSERT_TRUE(tree);
    Item* item = tree->child;
    EXPECT_EQ(item->valueString, "a\"b\\c\n");
    EXPECT_EQ(item->next->valueString, "\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(item->next->next->valueString, std::string("x\0y", 3));
}

TEST(JsonParse, SkipsAByteOrderMark) {
    Error error;
    Tree tree = parse("\xEF\xBB\xBF{\"a\": 1}", &error);
    ASSERT_TRUE(tree) << error.message;
    EXPECT_EQ(getInt(tree.get(), "a", 0), 1);
    EXPECT_FALSE(parse("\xEF\xBB\xBF{", &error));
    // Three bytes of mark and one brace make 4, the end of the text where a member was still
    // expected.
    EXPECT_EQ(error.offset, 4u); // counted from the start of the text, mark included
}

TEST(JsonParse, ScalarRootsAreDocuments) {
    Tree tree = parse(" 12 ");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->type, Type::Number);
    EXPECT_EQ(tree->valueInt, 12);
}

// Decimal texts whose nearest double takes all their digits to find; the
// C library's strtod rounds correctly and is the reference.
TEST(JsonParse, NumbersAreRoundedToTheNearestDouble) {
    // Several texts lie on or next to the midpoint of two doubles. 9007199254740993 is 2^53 + 1,
    // halfway between two neighbours, and rounds to the even one, 9007199254740992.
    const char* texts[] = {
        "0.1",
        "2.2250738585072011e-308",
        "1.7976931348623157e308",
        "9007199254740993",
        "0.30000000000000004441",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "7.3177701707893310e+15",
        "123456789012345678901234567890e-10",
        "4.9406564584124654e-324",
        "2.4703282292062328e-324",
        "0.500000000000000166533453693773481063544750213623046875",
        "3.0540479051689583e-19",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Tree tree = parse(std::string("[") + text + "]");
        ASSERT_TRUE(tree);
        // Exact equality is intended; EXPECT_DOUBLE_EQ would accept a result a few units off in
        // the last place.
        EXPECT_EQ(tree->child->valueFloat, std::strtod(text, nullptr));
    }
}

// Zeros written with many digits or a large exponent, and numbers below
// the smallest double, read as zero and keep their sign; the integer "-0"
// reads as 0.
TEST(JsonParse, ZerosAndNumbersBelowTheRangeReadAsSignedZero) {
    const struct {
        const char* text;
        bool negative;
    } cases[] = {
        {"0.00000000000000000000000000", false},
        {"0e-30", false},
        {"-0", false},
        {"-0.0e-99", true},
        {"1e-400", false},
        {"-1e-400", true},
        {"0.000000000000000000001e-310", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tree tree = parse(std::string("[") + c.text + "]");
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->child->valueFloat, 0.0);
        // 0.0 and -0.0 compare equal, so the sign has to be checked separately.
        EXPECT_EQ(std::signbit(tree->child->valueFloat), c.negative);
        EXPECT_EQ(tree->child->valueInt, 0);
    }
}

// The offset is the zero-based byte position that parse must report for the text.
struct ErrorCase {
    const char* label;
    std::string text;
    size_t offset;
};
// Test names and failures show the case by its name.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }

class JsonParseErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonParseErrors, GiveNullWithMessageAndOffset) {
    const ErrorCase& c = GetParam();
    Error error;
    EXPECT_FALSE(parse(c.text, &error));
    EXPECT_FALSE(error.message.empty());
    EXPECT_EQ(error.offset, c.offset) << error.message;
    EXPECT_FALSE(parse(c.text)); // no error sink needed
}

// Offsets point to where parsing could not go on: "[tru]" fails at 4, where the "e" should be, and
// "[1,2" at 4, its end. A number out of range is reported at its first character, so "[1e400]"
// gives 1. Texts with a nul pass their length, since the string would otherwise stop there.
INSTANTIATE_TEST_SUITE_P(Table, JsonParseErrors,
                         ::testing::Values(ErrorCase{"Empty", "", 0}, ErrorCase{"Blank", "   ", 3},
                                           ErrorCase{"MissingValue", R"({"a":})", 5},
                                           ErrorCase{"MissingColon", R"({"a" 1})", 5},
                                           ErrorCase{"UnclosedArray", "[1,2", 4}, ErrorCase{"TrailingComma", "[1,]", 3},
                                           ErrorCase{"TrailingText", "{} x", 3}, ErrorCase{"BadLiteral", "[tru]", 4},
                                           ErrorCase{"UnterminatedString", "[\"abc", 5},
                                           ErrorCase{"EmbeddedNul", std::string("[1,\0]", 5), 3},
                                           ErrorCase{"NumberTooBig", "[1e400]", 1},
                                           ErrorCase{"NumberRoundingToInfinity", "[0, 2e308]", 4},
                                           ErrorCase{"NulAfterTheDocument", std::string("[1]\0[2]", 7), 3},
                                           ErrorCase{"NulAtTheEnd", std::string("{}\0", 3), 2},
                                           ErrorCase{"NulAfterSpaces", std::string("[1]  \0", 6), 5}),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.label); });

TEST(JsonDepth, AcceptsTheCapAndRefusesOneMore) {
    Error error;
    Tree tree = parse(nested(kMaxDepth), &error);
    ASSERT_TRUE(tree) << error.message;
    int depth = 0;
    // Each array holds only the next one, so following child counts one item per level.
    for (Item* item = tree.get(); item; item = item->child) ++depth;
    EXPECT_EQ(depth, kMaxDepth);

    EXPECT_FALSE(parse(nested(kMaxDepth + 1), &error));
    EXPECT_NE(error.message.find("512"), std::string::npos) << error.message;
    // Offsets start at 0, so the 512 accepted brackets occupy 0 to 511 and the refused one sits at
    // 512.
    EXPECT_EQ(error.offset, static_cast<size_t>(kMaxDepth)); // the bracket opening level 513
}

TEST(JsonDepth, VeryDeepInputIsRefusedWithoutExhaustingTheStack) {
    Error error;
    std::string objects;
    // These objects are never closed, but the depth limit is reached long before the end of the
    // text, so the message must name the limit and not the missing braces.
    for (int i = 0; i < 200000; ++i) objects += "{\"k\":";
    EXPECT_FALSE(parse(nested(200000), &error));
    EXPECT_FALSE(parse(objects, &error));
    EXPECT_NE(error.message.find("512"), std::string::npos);
}

TEST(JsonDispose, FreesDeepAndWideTreesWithoutRecursion) {
    // Deeper than any parse would build: disposal must not recurse.
    auto* root = new Item();
    root->type = Type::Array;
    Item* tail = root;
    // Each round adds one level holding two items, and the first of them carries the next level.
    // The result is a million levels deep, with a sibling to free at each.
    for (int i = 0; i < 1000000; ++i) {
        auto* child = new Item();
        child->type = Type::Array;
        auto* sibling = new Item();
        child->next = sibling;
        tail->child = child;
        tail->size = 2;
        tail = child;
    }
    dispose(root);

    // A subtree goes without its siblings.
    Tree tree = parse(R"([[1, [2]], [3]])");
    ASSERT_TRUE(tree);
    Item* first = tree->child;
    Item* second = first->next;
    // The first element is unlinked from the tree before it is disposed of, or the Tree would free
    // it again at the end of the scope. Clearing its next pointer keeps the second element out of
    // the disposal.
    tree->child = second;
    tree->size = 1;
    first->next = nullptr;
    dispose(first);
    EXPECT_EQ(second->child->valueInt, 3);
    // Disposing of null is allowed and does nothing.
    dispose(nullptr);
}

TEST(JsonThreads, ThreeThreadsParseAtOnce) {
    std::string document = "{\"items\": [";
    for (int i = 0; i < 300; ++i) document += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(i) + "}";
    document += "]}";
    // Each thread writes only to its own element, so no lock is needed, and the totals are read
    // after all threads have been joined.
    std::vector<int> sums(3, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                Tree tree = parse(document);
                // A failure inside a thread just returns early, which leaves the sum short and
                // makes the check after the join fail.
                if (!tree) return;
                int sum = 0;
                // "ITEMS" and "id" differ in case from the document, so the case-insensitive
                // lookup runs in parallel too.
                for (Item* item = getItem(tree.get(), "ITEMS")->child; item; item = item->next)
                    sum += getInt(item, "id", 0);
                sums[t] += sum;
                Error error;
                // A failing parse is mixed into each round to show that error reports do not get
                // mixed up between threads; "[1," must fail at its end, offset 3.
                if (parse("[1,", &error) || error.offset != 3) return;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // The ids 0 to 299 add up to 44,850 per round, so 40 rounds give 1,794,000.
    for (int sum : sums) EXPECT_EQ(sum, 40 * (299 * 300 / 2));
}

} // namespace
} // namespace engine::json
