/*
 * Pins down how the variant type Value converts, compares and copies, and how the byte buffer Data
 * passes ownership around. The conversion rules sit in tables, one row per stored kind, and a loop
 * reads each row through the accessors. The later tests build nested containers and change or
 * reassign them, to show that a copy shares nothing with its source and that a value survives
 * being replaced by its own child.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Data.h"
#include "engine/base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// One row of the table: a stored value and what the four readers must return for it. The name goes
// into the failure message.
struct ConversionCase {
    const char* name;
    Value value;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asString;
};

TEST(ValueTest, ScalarConversions) {
    // Fractions are cut toward zero (-2.75 gives -2), and text is read as a number where it is one
    // ("12.5" gives 12). As a bool, "0", "false" and empty text are false, while "abc" is true
    // although its number is 0. A vector reads as zero, false and empty text even when it has
    // elements. 1e20 has to be clamped before the cast, since converting an out-of-range double to
    // int is undefined in C++.
    const ConversionCase cases[] = {
        {"null", Value(), 0, 0.0f, false, ""},
        {"true", Value(true), 1, 1.0f, true, "true"},
        {"false", Value(false), 0, 0.0f, false, "false"},
        {"int", Value(-42), -42, -42.0f, true, "-42"},
        {"zero", Value(0), 0, 0.0f, false, "0"},
        {"unsigned", Value(7u), 7, 7.0f, true, "7"},
        {"float", Value(2.5f), 2, 2.5f, true, "2.5"},
        {"negative float truncates", Value(-2.75f), -2, -2.75f, true, "-2.75"},
        {"double", Value(0.1), 0, 0.1f, true, "0.1"},
        {"huge double clamps", Value(1e20), std::numeric_limits<int>::max(), 1e20f, true, "1e+20"},
        {"numeric string", Value("12.5"), 12, 12.5f, true, "12.5"},
        {"string zero", Value("0"), 0, 0.0f, false, "0"},
        {"string false", Value("false"), 0, 0.0f, false, "false"},
        {"empty string", Value(""), 0, 0.0f, false, ""},
        {"word", Value("abc"), 0, 0.0f, true, "abc"},
        {"vector", Value(ValueVector{Value(1)}), 0, 0.0f, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, TypesAndNull) {
    EXPECT_TRUE(Value().isNull());
    EXPECT_EQ(Value().getType(), Value::Type::NONE);
    EXPECT_EQ(Value(1u).getType(), Value::Type::UNSIGNED);
    EXPECT_EQ(Value(1.0).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value(ValueMap{}).getType(), Value::Type::MAP);
    EXPECT_EQ(Value(engine::ValueMapIntKey{}).getType(), Value::Type::INT_KEY_MAP);
    EXPECT_DOUBLE_EQ(Value("1e3").asDouble(), 1000.0);
    // A plain int wraps here, while the 64-bit -1 in the next test saturates to 0.
    EXPECT_EQ(Value(-1).asUnsignedInt(), std::numeric_limits<unsigned>::max());
}

// The 64-bit kind keeps every value exactly; narrower reads saturate.
TEST(ValueTest, SixtyFourBitIntegers) {
    constexpr int64_t big = 9007199254740993; // 2^53 + 1: no double holds it
    const Value v(big);
    EXPECT_EQ(v.getType(), Value::Type::INT64);
    EXPECT_EQ(v.asInt64(), big);
    // A detour through double would print 9007199254740992.
    EXPECT_EQ(v.asString(), "9007199254740993");
    EXPECT_EQ(v.asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(int64_t(-5000000000)).asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(v.asUnsignedInt(), std::numeric_limits<unsigned>::max());
    EXPECT_EQ(Value(int64_t(-1)).asUnsignedInt(), 0u);
    EXPECT_TRUE(v.asBool());
    EXPECT_FALSE(Value(int64_t(0)).asBool());
    EXPECT_EQ(v, Value(big));
    // big - 1 is 2^53, the double that big itself rounds to, so the comparison has to be made on
    // integers.
    EXPECT_NE(v, Value(big - 1));
    EXPECT_NE(Value(int64_t(7)), Value(7));
    const struct {
        const char* name;
        Value value;
        int64_t asInt64;
    } reads[] = {
        {"int", Value(-3), -3},
        {"unsigned", Value(4000000000u), 4000000000},
        {"double", Value(-1e10), -10000000000},
        {"huge double", Value(1e300), std::numeric_limits<int64_t>::max()},
        {"string", Value("9223372036854775807"), std::numeric_limits<int64_t>::max()},
        {"true", Value(true), 1},
        {"null", Value(), 0},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.asInt64(), r.asInt64);
    }
}

TEST(ValueTest, ContainersCopyDeepAndCompare) {
    ValueMap inner{{"k", Value("v")}};
    ValueMap map{{"list", Value(ValueVector{Value(1), Value(inner)})}, {"n", Value(3)}};
    Value original(map);
    Value copy = original;
    // Writes through the copy; the original must still read 3 afterwards.
    copy.asValueMap()["n"] = 4;
    EXPECT_EQ(original.asValueMap().at("n").asInt(), 3);
    EXPECT_NE(original, copy);
    // With the old number back the two are equal again: equality goes by content, not by identity.
    copy.asValueMap()["n"] = 3;
    EXPECT_EQ(original, copy);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().at(1).asValueMap().at("k").asString(), "v");
    // Different kinds never compare equal, even with the same number.
    EXPECT_NE(Value(1), Value(1.0f));
    // Const access to the wrong kind reads as empty.
    const Value number(5);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
}

TEST(ValueTest, AssignFromOwnChild) {
    Value v(ValueVector{Value(ValueVector{Value("deep")})});
    // The right-hand side lives inside the vector being replaced, so the assignment has to secure
    // it before it drops the old content. v goes from [["deep"]] to ["deep"].
    v = v.asValueVector()[0];
    ASSERT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector()[0].asString(), "deep");
    Value m(ValueMap{{"a", Value(ValueMap{{"b", Value(2)}})}});
    // The same hazard with a move: the map that holds "a" goes away in the very assignment that
    // reads from it.
    m = std::move(m.asValueMap()["a"]);
    EXPECT_EQ(m.asValueMap().at("b").asInt(), 2);
}

TEST(DataTest, CopyFastSetAndTake) {
    engine::Data data;
    EXPECT_TRUE(data.isNull());
    const unsigned char bytes[] = {1, 2, 3};
    data.copy(bytes, sizeof bytes);
    EXPECT_EQ(data.getSize(), 3u);
    engine::Data copy = data;
    EXPECT_EQ(copy, data);
    // Equal content in separate buffers, so each object can free its own.
    EXPECT_NE(copy.getBytes(), data.getBytes());
    auto* buffer = static_cast<unsigned char*>(std::malloc(2));
    buffer[0] = 'o';
    buffer[1] = 'k';
    // The buffer now belongs to data, which is why the test doesn't free it here.
    data.fastSet(buffer, 2);
    EXPECT_EQ(data.toString(), "ok");
    size_t size = 0;
    // Ownership comes back to the caller: data is left null, and the test frees the buffer itself.
    unsigned char* taken = data.takeBuffer(&size);
    EXPECT_EQ(size, 2u);
    EXPECT_TRUE(data.isNull());
    std::free(taken);
    copy.clear();
    EXPECT_TRUE(copy.isNull());
}

} // namespace
