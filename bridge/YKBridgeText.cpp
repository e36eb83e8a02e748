/*
 * Joins values into one text: joinFields passes each value through safeField, with the separator's
 * own characters as the set to blank out.
 */
#include "YKBridgeText.h"

namespace yk_bridge {

std::string safeField(const std::string& value, const char* separators) {
    std::string out = value;
    for (char& c : out) {
        for (const char* s = separators; *s; ++s) {
            if (c == *s) {
                c = ' ';
                break;
            }
        }
    }
    return out;
}

std::string safeField(const char* value, const char* separators) {
    return safeField(std::string(value ? value : ""), separators);
}

std::string joinFields(const char* separator, std::initializer_list<const char*> values) {
    std::string out;
    bool first = true;
    for (const char* value : values) {
        // A flag, not a test for empty out, because an empty first value still needs its
        // separator: "" and "a" with "|" give "|a".
        if (!first) out += separator;
        first = false;
        out += safeField(value, separator);
    }
    return out;
}

} // namespace yk_bridge
