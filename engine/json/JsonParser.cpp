#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

// RapidJSON's parse stack starts as a null pointer and adds offsets to it
// before its first allocation, which the pointer-overflow check reports; the
// arithmetic is never dereferenced, so that check is off for its code only.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

namespace engine::json {
namespace {

int saturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Whether a number text outside a double's range lies above it rather than
// below it: the power of ten of its first nonzero digit plus its exponent.
bool aboveDoubleRange(std::string_view text) {
    const size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        // Digits past a billion change nothing here.
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        if (negative) exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false; // zero
    const long long power =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return power + exponent >= 0;
}

// Builds the item tree from RapidJSON's SAX events. Owns what it built until
// take() hands the root over.
//
// Numbers come as their text, checked against the grammar by the reader,
// and are converted here: std::from_chars rounds every one correctly to the
// nearest double, where the reader's own full-precision conversion runs into
// undefined behaviour on a zero with many digits ("0e-30"). The base gives
// the typed number events, which this mode never sends.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(const rapidjson::MemoryStream& stream) : _stream(stream) {}
    ~TreeBuilder() { dispose(_root); }

    Item* take() {
        Item* root = _root;
        _root = nullptr;
        return root;
    }
    bool tooDeep() const { return _tooDeep; }
    // Whether a number rounded to no finite double, and where it starts.
    bool numberTooBig() const { return _numberTooBig; }
    size_t numberOffset() const { return _numberOffset; }

    bool Null() { return add(Type::Null) != nullptr; }
    bool Bool(bool b) { return add(b ? Type::True : Type::False) != nullptr; }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool) {
        const std::string_view text(str, length);
        const char* const end = str + length;
        // An integer reads as an integer first, so that "-0" gives 0; the
        // conversion to double rounds as reading it as a double would.
        if (int64_t whole = 0;
            text.find_first_of(".eE") == std::string_view::npos && std::from_chars(str, end, whole).ec == std::errc()) {
            return number(static_cast<double>(whole));
        }
        double value = 0.0;
        const std::from_chars_result read = std::from_chars(str, end, value);
        if (read.ec == std::errc::result_out_of_range && !aboveDoubleRange(text)) {
            value = text[0] == '-' ? -0.0 : 0.0; // below the smallest double
        } else if (read.ec != std::errc() || read.ptr != end) {
            _numberTooBig = true;
            _numberOffset = _stream.Tell() - length;
            return false;
        }
        return number(value);
    }
    bool String(const char* str, rapidjson::SizeType length, bool) {
        Item* item = add(Type::String);
        item->valueString.assign(str, length);
        return true;
    }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
        _key.assign(str, length);
        return true;
    }
    bool StartObject() { return open(Type::Object); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Type::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    struct Level {
        Item* container;
        Item* last; // last element appended, null while empty
    };

    Item* add(Type type) {
        auto* item = new Item();
        item->type = type;
        if (_open.empty()) {
            _root = item;
            return item;
        }
        Level& level = _open.back();
        if (level.container->type == Type::Object) item->name.swap(_key);
        if (level.last) {
            level.last->next = item;
        } else {
            level.container->child = item;
        }
        level.last = item;
        ++level.container->size;
        return item;
    }
    bool number(double value) {
        Item* item = add(Type::Number);
        item->valueInt = saturateToInt(value);
        item->valueFloat = value;
        return true;
    }
    bool open(Type type) {
        if (static_cast<int>(_open.size()) >= kMaxDepth) {
            _tooDeep = true;
            return false;
        }
        _open.push_back(Level{add(type), nullptr});
        return true;
    }
    bool close() {
        _open.pop_back();
        return true;
    }

    const rapidjson::MemoryStream& _stream;
    Item* _root = nullptr;
    std::vector<Level> _open;
    std::string _key;
    bool _tooDeep = false;
    bool _numberTooBig = false;
    size_t _numberOffset = 0;
};

} // namespace

void dispose(Item* root) {
    if (!root) return;
    // Splice each item's children in front of its next sibling, then free it:
    // the walk stays flat however deep the tree is.
    Item* const stop = root->next;
    Item* current = root;
    while (current != stop) {
        if (current->child) {
            Item* last = current->child;
            while (last->next) last = last->next;
            last->next = current->next;
            current->next = current->child;
            current->child = nullptr;
        }
        Item* next = current->next;
        delete current;
        current = next;
    }
}

Tree parse(std::string_view text, Error* error) {
    if (text.data() == nullptr) text = "";
    size_t skipped = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") skipped = 3;
    rapidjson::MemoryStream stream(text.data() + skipped, text.size() - skipped);
    TreeBuilder builder(stream);
    rapidjson::Reader reader;
    rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (builder.numberTooBig()) result.Set(rapidjson::kParseErrorNumberTooBig, builder.numberOffset());
    // The reader takes a NUL byte for the end of the text; whatever follows
    // the document, a NUL included, makes the text no JSON document.
    const size_t end = stream.Tell() + skipped;
    if (result && end == text.size()) return Tree(builder.take());
    if (error) {
        error->offset = result ? end : result.Offset() + skipped;
        error->message = result              ? "bytes after the document"
                         : builder.tooDeep() ? "nesting deeper than " + std::to_string(kMaxDepth) + " levels"
                                             : rapidjson::GetParseError_En(result.Code());
    }
    return nullptr;
}

} // namespace engine::json
