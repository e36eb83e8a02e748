// Writes XML property lists by hand rather than through the XML library's
// printer: it escapes carriage returns (which XML readers would turn into line
// feeds) and keeps out whatever XML cannot carry.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Plist.h"

namespace engine::plist {
namespace {

constexpr const char* kTag = "Plist";

// The characters of XML 1.0 documents.
bool isXmlChar(char32_t c) {
    // The gap between 0xD7FF and 0xE000 holds the surrogates, which are not characters on their
    // own.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends one indented line per element or tag to out. depth is both the number of tabs and the
// number of containers around the value. Once tooDeep is set the writing stops midway and out is
// incomplete, so check it before using the text.
class Writer {
public:
    std::string out;
    size_t replaced = 0;
    bool tooDeep = false;

    void value(const Value& v, int depth) {
        switch (v.getType()) {
        // Reached for a null root or array item: an empty string holds the item's place, so later
        // indices stay put. Null dictionary entries are dropped in dict instead.
        case Value::Type::NONE: element(depth, "string", ""); break;
        case Value::Type::BOOLEAN: line(depth, v.asBool() ? "<true/>" : "<false/>"); break;
        case Value::Type::INTEGER:
        case Value::Type::UNSIGNED:
        // The three integer kinds share one element, and reading picks the narrowest kind again:
        // an unsigned 5 comes back as int.
        case Value::Type::INT64: element(depth, "integer", v.asString()); break;
        // Formatted as float rather than widened: 0.1f gives "0.1", where the double would give
        // "0.10000000149011612".
        case Value::Type::FLOAT: element(depth, "real", real(v.asFloat())); break;
        case Value::Type::DOUBLE: element(depth, "real", real(v.asDouble())); break;
        case Value::Type::STRING: element(depth, "string", v.asString()); break;
        case Value::Type::VECTOR: array(v.asValueVector(), depth); break;
        case Value::Type::MAP: {
            // Only the keys are copied; the pointers refer to the items inside v, which outlives
            // the call.
            std::vector<std::pair<std::string, const Value*>> entries;
            for (const auto& [key, item] : v.asValueMap()) entries.emplace_back(key, &item);
            dict(std::move(entries), depth);
            break;
        }
        case Value::Type::INT_KEY_MAP: {
            std::vector<std::pair<std::string, const Value*>> entries;
            // Integer keys become decimal text and are sorted as text, so "10" comes before "2";
            // they read back as string keys.
            for (const auto& [key, item] : v.asIntKeyMap()) entries.emplace_back(std::to_string(key), &item);
            dict(std::move(entries), depth);
            break;
        }
        }
    }

private:
    // Enough digits to read back exactly; the infinities and NaN in the
    // spelling plist readers take.
    template <class F>
    static std::string real(F number) {
        if (std::isnan(number)) return "nan";
        if (std::isinf(number)) return number > 0 ? "+infinity" : "-infinity";
        char buffer[64];
        // The shortest exact form of a double takes at most 24 characters, so the buffer cannot
        // run out. to_chars adds no terminating NUL, hence the string built from the end pointer.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }

    bool open(int depth) {
        // A container at depth 63 is the 64th and still allowed; depth 64 is refused. The reader
        // has the same limit, so it does not reject written files for their nesting.
        if (depth + 1 <= kMaxNesting) return true;
        tooDeep = true;
        return false;
    }

    void array(const ValueVector& items, int depth) {
        if (!open(depth)) return;
        if (items.empty()) return line(depth, "<array/>");
        line(depth, "<array>");
        for (const Value& item : items) {
            value(item, depth + 1);
            // The closing tag can be left out because serialize discards the text in this case.
            if (tooDeep) return;
        }
        line(depth, "</array>");
    }

    void dict(std::vector<std::pair<std::string, const Value*>> entries, int depth) {
        if (!open(depth)) return;
        // Sorting makes equal maps give the same text, whatever order the map iterates in.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Has to precede the empty check, so that a dictionary holding only nulls is written as
        // <dict/>.
        std::erase_if(entries, [](const auto& entry) { return entry.second->isNull(); });
        if (entries.empty()) return line(depth, "<dict/>");
        line(depth, "<dict>");
        for (const auto& [key, item] : entries) {
            element(depth + 1, "key", key);
            value(*item, depth + 1);
            if (tooDeep) return;
        }
        line(depth, "</dict>");
    }

    void line(int depth, const char* text) {
        out.append(size_t(depth), '\t');
        out += text;
        out += '\n';
    }

    void element(int depth, const char* name, const std::string& text) {
        out.append(size_t(depth), '\t');
        out += '<';
        out += name;
        out += '>';
        // The text sits directly between the tags, since added white space would become part of a
        // string.
        escaped(text);
        out += "</";
        out += name;
        out += ">\n";
    }

    void escaped(const std::string& text) {
        std::string clean;
        // After this the bytes are valid UTF-8, in which '&', '<', '>' and '\r' never occur inside
        // a longer character, so the loop can go byte by byte.
        replaced += utf8::sanitize(text, clean, isXmlChar);
        for (char c : clean) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#13;"; break;
            default: out += c;
            }
        }
    }
};

} // namespace

std::string serialize(const Value& root) {
    Writer writer;
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writer.value(root, 0);
    // Checked before the closing tag is added, as out breaks off inside a container here.
    if (writer.tooDeep) {
        log(LOG_ERROR, kTag, "not written: containers nest deeper than %d levels", kMaxNesting);
        return "";
    }
    if (writer.replaced > 0) {
        log(LOG_WARN, kTag, "%zu characters XML cannot carry were written as U+FFFD", writer.replaced);
    }
    writer.out += "</plist>\n";
    return writer.out;
}

} // namespace engine::plist
