/*
 * Checks how members of a parsed JSON object are looked up and converted. One shared document is
 * parsed once for the suite, and a table of cases reads it through the typed getters. The rule
 * running through the table is that an absent key gives the caller's default, while a present
 * value of the wrong type gives an empty string, zero or false. Separate tests with their own
 * small trees cover null objects, letter case and duplicate keys.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>

#include "engine/json/Json.h"

namespace engine::json {
namespace {

constexpr const char* kDocument = R"({
  "text": "hello", "empty": "", "int": 42, "negative": -7, "float": 1.75, "down": -2.7,
  "big": 1e20, "huge": 4294967296, "yes": true, "no": false, "nothing": null,
  "list": [1, 2], "object": {"x": 1}, "MixedCase": 5
})";

using Expected = std::variant<std::string, int, float, bool, std::nullptr_t>;

// The alternative held by expected must fit kind, as std::get throws on a mismatch. For kind 's' a
// nullptr means that the lookup is made with a null default and must return it.
struct GetterCase {
    const char* label;
    char kind; // 's' string, 'i' int, 'f' float, 'b' bool
    const char* key;
    Expected expected;
};
// Test names and failures show the case by its name.
void PrintTo(const GetterCase& c, std::ostream* os) { *os << c.label; }

class JsonGetters : public ::testing::TestWithParam<GetterCase> {
protected:
    // release() takes the tree out of its owner, because the static pointer has to outlive this
    // function; TearDownTestSuite then has to dispose of it. The cases only read the tree, so they
    // can share it.
    static void SetUpTestSuite() { _root = parse(kDocument).release(); }
    static void TearDownTestSuite() { dispose(_root); }
    static Item* _root;
};
Item* JsonGetters::_root = nullptr;

TEST_P(JsonGetters, ReadsTheMemberOrTheDefault) {
    const GetterCase& c = GetParam();
    ASSERT_NE(_root, nullptr);
    switch (c.kind) {
    case 's': {
        // The default is a text found nowhere in the document, so a returned "DEFAULT" can only
        // mean the key was not found.
        const char* value = getString(_root, c.key, "DEFAULT");
        if (std::holds_alternative<std::nullptr_t>(c.expected)) {
            EXPECT_EQ(getString(_root, c.key, nullptr), nullptr);
        } else {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value), std::get<std::string>(c.expected));
        }
        break;
    }
    case 'i': EXPECT_EQ(getInt(_root, c.key, -99), std::get<int>(c.expected)); break;
    case 'f': EXPECT_FLOAT_EQ(getFloat(_root, c.key, -9.5f), std::get<float>(c.expected)); break;
    // The default is true, so a false result shows that the member was found and not replaced by
    // the default.
    case 'b': EXPECT_EQ(getBool(_root, c.key, true), std::get<bool>(c.expected)); break;
    }
}

// Conversions to int truncate toward zero, so -2.7 gives -2, and they saturate: 4294967296 gives
// INT_MAX where a plain cut to 32 bits would give 0. The labels become test names and so must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonGetters,
    ::testing::Values(
        GetterCase{"StringPresent", 's', "text", std::string("hello")},
        GetterCase{"StringEmpty", 's', "empty", std::string("")},
        GetterCase{"StringAbsentGivesDefault", 's', "missing", std::string("DEFAULT")},
        GetterCase{"StringAbsentNullDefault", 's', "missing", nullptr},
        GetterCase{"StringFromNumberIsEmpty", 's', "int", std::string("")},
        GetterCase{"StringFromNullIsEmpty", 's', "nothing", std::string("")},
        GetterCase{"StringFromObjectIsEmpty", 's', "object", std::string("")},
        GetterCase{"StringKeyIgnoresCase", 's', "TEXT", std::string("hello")}, GetterCase{"IntPresent", 'i', "int", 42},
        GetterCase{"IntNegative", 'i', "negative", -7}, GetterCase{"IntFromFloatTruncates", 'i', "float", 1},
        GetterCase{"IntFromNegativeFloatTruncatesTowardZero", 'i', "down", -2},
        GetterCase{"IntSaturatesBigDouble", 'i', "big", INT_MAX},
        GetterCase{"IntSaturatesBigInteger", 'i', "huge", INT_MAX},
        GetterCase{"IntAbsentGivesDefault", 'i', "missing", -99}, GetterCase{"IntFromStringIsZero", 'i', "text", 0},
        GetterCase{"IntFromTrueIsZero", 'i', "yes", 0}, GetterCase{"IntKeyIgnoresCase", 'i', "mixedcase", 5},
        GetterCase{"FloatPresent", 'f', "float", 1.75f}, GetterCase{"FloatFromInteger", 'f', "int", 42.0f},
        GetterCase{"FloatAbsentGivesDefault", 'f', "missing", -9.5f},
        GetterCase{"FloatFromStringIsZero", 'f', "text", 0.0f}, GetterCase{"FloatFromListIsZero", 'f', "list", 0.0f},
        GetterCase{"BoolTrue", 'b', "yes", true}, GetterCase{"BoolFalse", 'b', "no", false},
        GetterCase{"BoolAbsentGivesDefault", 'b', "missing", true},
        GetterCase{"BoolFromNumberIsFalse", 'b', "int", false}, GetterCase{"BoolFromStringIsFalse", 'b', "text", false},
        GetterCase{"BoolFromNullIsFalse", 'b', "nothing", false}, GetterCase{"BoolKeyIgnoresCase", 'b', "YeS", true}),
    [](const ::testing::TestParamInfo<GetterCase>& info) { return std::string(info.param.label); });

// Lookups on null or on a scalar return null instead of failing, so calls can be nested without
// checking each step.
TEST(JsonLookup, NullObjectAndScalarsHaveNoMembers) {
    Tree tree = parse(R"({"n": 3})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(getItem(nullptr, "n"), nullptr);
    EXPECT_EQ(getInt(nullptr, "n", 8), 8);
    EXPECT_EQ(getItem(getItem(tree.get(), "n"), "n"), nullptr);
}

TEST(JsonLookup, CaseIsIgnoredForAsciiLettersOnly) {
    Tree tree = parse(R"({"Name": 1, "key_1": 2, "\u00c9t\u00e9": 3})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(getInt(tree.get(), "nAME", 0), 1);
    EXPECT_EQ(getInt(tree.get(), "KEY_1", 0), 2);
    EXPECT_EQ(getInt(tree.get(), "key-1", -1), -1); // '_' and '-' are different characters
    EXPECT_EQ(getInt(tree.get(), "\xc3\x89t\xc3\xa9", 0), 3);
    EXPECT_EQ(getInt(tree.get(), "Nam", -1), -1); // no prefix matches
}

// Parsing keeps all four members, and size counts the duplicates. Since lookup ignores case and
// stops at the first match, both "a" and "A" give 1.
TEST(JsonLookup, DuplicateKeysStayInOrderAndTheFirstWins) {
    Tree tree = parse(R"({"a": 1, "A": 2, "b": 0, "a": 3})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->size, 4);
    EXPECT_EQ(getInt(tree.get(), "a", 0), 1);
    EXPECT_EQ(getInt(tree.get(), "A", 0), 1);
    std::string order;
    for (Item* item = tree->child; item; item = item->next) order += item->name + std::to_string(item->valueInt);
    EXPECT_EQ(order, "a1A2b0a3");
}

} // namespace
} // namespace engine::json
