/*
 * Reads members of parsed objects by key. Every typed getter goes through getItem, a linear search
 * of the child list, and returns the default only when that finds nothing; a null object counts as
 * a missing member.
 */
#include "engine/json/Json.h"

#include <limits>

namespace engine::json {
namespace {

// Only A to Z change, whatever the locale; bytes of multi-byte UTF-8 characters must match
// exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Numbers beyond float's range become infinities rather than an undefined cast.
float toFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // For example, 1e39 becomes infinity. NaN fails both comparisons and is cast as it is.
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

} // namespace

Item* getItem(const Item* obj, std::string_view key) {
    if (!obj) return nullptr;
    for (Item* item = obj->child; item; item = item->next) {
        // With duplicate keys, or keys differing only in case, the first in document order wins.
        if (equalsIgnoringCase(item->name, key)) return item;
    }
    return nullptr;
}

const char* getString(const Item* obj, std::string_view key, const char* def) {
    const Item* item = getItem(obj, key);
    if (!item) return def;
    // The pointer belongs to the item. Text holding a NUL looks shorter when read as a C string.
    return item->type == Type::String ? item->valueString.c_str() : "";
}

int getInt(const Item* obj, std::string_view key, int def) {
    const Item* item = getItem(obj, key);
    if (!item) return def;
    // The value was already truncated and saturated, so 2.9 reads as 2.
    return item->type == Type::Number ? item->valueInt : 0;
}

float getFloat(const Item* obj, std::string_view key, float def) {
    const Item* item = getItem(obj, key);
    if (!item) return def;
    return item->type == Type::Number ? toFloat(item->valueFloat) : 0.0f;
}

bool getBool(const Item* obj, std::string_view key, bool def) {
    const Item* item = getItem(obj, key);
    if (!item) return def;
    return item->type == Type::True;
}

} // namespace engine::json
