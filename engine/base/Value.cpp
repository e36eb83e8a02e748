/*
 * Holds one value of a tagged type: scalars share a union, text has its own string member and
 * containers live on the heap behind unique_ptr. _type tells which member is meaningful, so the
 * two must change together. Copying clones the whole tree, while moving hands over the contents
 * and leaves the source NONE. The scalar getters switch on _type and convert, clamping through
 * toInteger or parsing text; the container getters return references to what is held.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

const Value Value::Null;

namespace {

// Returned by the const container getters on a type mismatch, so they can hand out a reference
// without allocating or altering the value. Static storage keeps that reference valid after the
// Value is gone.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;

template <class F>
std::string shortestText(F number) {
    // to_chars without a precision writes the fewest digits that parse back to the same number, so
    // 0.1f gives 0.1 and 1.0 gives 1. The buffer has room for the longest such text of a float or
    // double.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// Clamps a floating value into the range of I; NaN reads as 0.
template <class I>
I toInteger(double number) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    // Equality has to clamp too: the int64_t maximum becomes 2^63 as a double, one more than the
    // type can hold, so casting that value would be undefined.
    if (number >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(number);
}

// Clamps a 64-bit integer into the range of I.
template <class I>
I toInteger(int64_t number) {
    // Both limits are compared as 64-bit integers and stay exact. For unsigned int, -5 becomes 0
    // and 5000000000 becomes 4294967295.
    if (number <= static_cast<int64_t>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (number >= static_cast<int64_t>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(number);
}

} // namespace

Value::Value(bool v) : _type(Type::BOOLEAN) { _scalar.boolean = v; }
Value::Value(int v) : _type(Type::INTEGER) { _scalar.integer = v; }
Value::Value(unsigned int v) : _type(Type::UNSIGNED) { _scalar.unsignedInteger = v; }
Value::Value(int64_t v) : _type(Type::INT64) { _scalar.integer64 = v; }
Value::Value(float v) : _type(Type::FLOAT) { _scalar.floatNumber = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _scalar.doubleNumber = v; }
// A null pointer gives an empty text whose type is STRING, not NONE.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _string(v) {}
Value::Value(std::string&& v) : _type(Type::STRING), _string(std::move(v)) {}
// A container type implies that the matching pointer is set; operator== and the container getters
// dereference it on the strength of _type alone.
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP), _intKeyMap(std::make_unique<ValueMapIntKey>(v)) {}
Value::Value(ValueMapIntKey&& v)
    : _type(Type::INT_KEY_MAP), _intKeyMap(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(std::move(other)); }
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before this value changes, so a failed allocation leaves it as it
        // was, and other may be an element of our own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The source may live inside one of our containers: move it out first.
        Value moved;
        moved.moveFrom(std::move(other));
        // This can destroy other itself, as in v = std::move(v.asValueVector()[0]), so other must
        // not be touched from here on.
        clear();
        moveFrom(std::move(moved));
    }
    return *this;
}

// Expects a freshly constructed object, as the copy constructor provides: a container that is null
// in other is skipped, not reset here. Copying a container copies its Values through this same
// method, so nested trees are cloned to their full depth.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _scalar = other._scalar;
    _string = other._string;
    if (other._vector) _vector = std::make_unique<ValueVector>(*other._vector);
    if (other._map) _map = std::make_unique<ValueMap>(*other._map);
    if (other._intKeyMap) _intKeyMap = std::make_unique<ValueMapIntKey>(*other._intKeyMap);
}

// Passes containers on by pointer, so the cost does not depend on the size of the tree. Being
// noexcept, it lets std::vector move Values when it grows instead of cloning them.
void Value::moveFrom(Value&& other) noexcept {
    _type = other._type;
    _scalar = other._scalar;
    _string = std::move(other._string);
    _vector = std::move(other._vector);
    _map = std::move(other._map);
    _intKeyMap = std::move(other._intKeyMap);
    // The pointers of other are null now, so its type must stop naming a container. Its old scalar
    // bits may stay, since NONE makes the getters ignore them.
    other._type = Type::NONE;
    // A moved-from std::string has unspecified contents, so it is emptied explicitly.
    other._string.clear();
}

void Value::clear() {
    _type = Type::NONE;
    _scalar = {};
    _string.clear();
    _vector.reset();
    _map.reset();
    _intKeyMap.reset();
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: Value(1) differs from both Value(1u) and Value(1.0). Containers
    // compare their elements by the same rule.
    if (_type != other._type) return false;
    switch (_type) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return _scalar.boolean == other._scalar.boolean;
    case Type::INTEGER: return _scalar.integer == other._scalar.integer;
    case Type::UNSIGNED: return _scalar.unsignedInteger == other._scalar.unsignedInteger;
    case Type::INT64: return _scalar.integer64 == other._scalar.integer64;
    case Type::FLOAT: return _scalar.floatNumber == other._scalar.floatNumber;
    case Type::DOUBLE: return _scalar.doubleNumber == other._scalar.doubleNumber;
    case Type::STRING: return _string == other._string;
    case Type::VECTOR: return *_vector == *other._vector;
    case Type::MAP: return *_map == *other._map;
    case Type::INT_KEY_MAP: return *_intKeyMap == *other._intKeyMap;
    }
    return false;
}

int Value::asInt() const {
    switch (_type) {
    case Type::BOOLEAN: return _scalar.boolean ? 1 : 0;
    case Type::INTEGER: return _scalar.integer;
    // Same width, so the value wraps instead of clamping: 4294967295 reads as -1, and
    // asUnsignedInt turns -1 back into 4294967295.
    case Type::UNSIGNED: return static_cast<int>(_scalar.unsignedInteger);
    case Type::INT64: return toInteger<int>(_scalar.integer64);
    case Type::FLOAT: return toInteger<int>(_scalar.floatNumber);
    case Type::DOUBLE: return toInteger<int>(_scalar.doubleNumber);
    // Parsing stops at the first character that does not fit: "12abc" gives 12 and "abc" gives 0.
    case Type::STRING: return static_cast<int>(std::strtol(_string.c_str(), nullptr, 10));
    default: return 0;
    }
}

unsigned int Value::asUnsignedInt() const {
    switch (_type) {
    case Type::BOOLEAN: return _scalar.boolean ? 1u : 0u;
    case Type::INTEGER: return static_cast<unsigned int>(_scalar.integer);
    case Type::UNSIGNED: return _scalar.unsignedInteger;
    case Type::INT64: return toInteger<unsigned int>(_scalar.integer64);
    // Negative numbers clamp to 0 and fractions are cut off: -3.5 gives 0 and 3.9 gives 3.
    case Type::FLOAT: return toInteger<unsigned int>(_scalar.floatNumber);
    case Type::DOUBLE: return toInteger<unsigned int>(_scalar.doubleNumber);
    case Type::STRING: return static_cast<unsigned int>(std::strtoul(_string.c_str(), nullptr, 10));
    default: return 0;
    }
}

int64_t Value::asInt64() const {
    switch (_type) {
    case Type::INTEGER: return _scalar.integer;
    case Type::UNSIGNED: return _scalar.unsignedInteger;
    case Type::INT64: return _scalar.integer64;
    case Type::FLOAT: return toInteger<int64_t>(double(_scalar.floatNumber));
    case Type::DOUBLE: return toInteger<int64_t>(_scalar.doubleNumber);
    case Type::STRING: return std::strtoll(_string.c_str(), nullptr, 10);
    // BOOLEAN arrives here and gives 1 or 0; NONE and the containers give 0 because asBool is
    // false for them.
    default: return asBool() ? 1 : 0;
    }
}

float Value::asFloat() const {
    if (_type == Type::FLOAT) return _scalar.floatNumber;
    // Text is parsed directly as float; going through asDouble would round it twice.
    if (_type == Type::STRING) return std::strtof(_string.c_str(), nullptr);
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BOOLEAN: return _scalar.boolean ? 1.0 : 0.0;
    case Type::INTEGER: return _scalar.integer;
    case Type::UNSIGNED: return _scalar.unsignedInteger;
    // A double has 53 bits of precision, so integers beyond 2^53 may be rounded.
    case Type::INT64: return static_cast<double>(_scalar.integer64);
    case Type::FLOAT: return _scalar.floatNumber;
    case Type::DOUBLE: return _scalar.doubleNumber;
    case Type::STRING: return std::strtod(_string.c_str(), nullptr);
    default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BOOLEAN: return _scalar.boolean;
    case Type::INTEGER: return _scalar.integer != 0;
    case Type::UNSIGNED: return _scalar.unsignedInteger != 0;
    case Type::INT64: return _scalar.integer64 != 0;
    case Type::FLOAT: return _scalar.floatNumber != 0.0f;
    case Type::DOUBLE: return _scalar.doubleNumber != 0.0;
    // The match is exact and case-sensitive: "0.0", "no" and "FALSE" all read as true.
    case Type::STRING: return !(_string.empty() || _string == "0" || _string == "false");
    default: return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
    case Type::BOOLEAN: return _scalar.boolean ? "true" : "false";
    case Type::INTEGER: return std::to_string(_scalar.integer);
    case Type::UNSIGNED: return std::to_string(_scalar.unsignedInteger);
    case Type::INT64: return std::to_string(_scalar.integer64);
    case Type::FLOAT: return shortestText(_scalar.floatNumber);
    case Type::DOUBLE: return shortestText(_scalar.doubleNumber);
    case Type::STRING: return _string;
    default: return "";
    }
}

ValueVector& Value::asValueVector() {
    // On a mismatch the old contents are discarded, so reading a STRING through a non-const Value
    // erases it; a const reference looks without changing. The returned reference holds until this
    // value is assigned or cleared.
    if (_type != Type::VECTOR) *this = Value(ValueVector());
    return *_vector;
}

const ValueVector& Value::asValueVector() const { return _type == Type::VECTOR ? *_vector : kEmptyVector; }

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) *this = Value(ValueMap());
    return *_map;
}

const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_map : kEmptyMap; }

ValueMapIntKey& Value::asIntKeyMap() {
    // MAP and INT_KEY_MAP are separate types: calling this on a MAP drops its entries and does not
    // convert their keys.
    if (_type != Type::INT_KEY_MAP) *this = Value(ValueMapIntKey());
    return *_intKeyMap;
}

const ValueMapIntKey& Value::asIntKeyMap() const { return _type == Type::INT_KEY_MAP ? *_intKeyMap : kEmptyIntKeyMap; }

} // namespace engine
