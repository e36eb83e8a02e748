#include "engine/json/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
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

// Builds the item tree from RapidJSON's SAX events. Owns what it built until
// take() hands the root over.
class TreeBuilder {
public:
    ~TreeBuilder() { dispose(_root); }

    Item* take() {
        Item* root = _root;
        _root = nullptr;
        return root;
    }
    bool tooDeep() const { return _tooDeep; }

    bool Null() { return add(Type::Null) != nullptr; }
    bool Bool(bool b) { return add(b ? Type::True : Type::False) != nullptr; }
    bool Int(int i) { return number(i, i); }
    bool Uint(unsigned u) { return number(saturateToInt(u), u); }
    bool Int64(int64_t i) { return number(saturateToInt(static_cast<double>(i)), static_cast<double>(i)); }
    bool Uint64(uint64_t u) { return number(saturateToInt(static_cast<double>(u)), static_cast<double>(u)); }
    bool Double(double d) { return number(saturateToInt(d), d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; } // not requested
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
    bool number(int asInt, double asDouble) {
        Item* item = add(Type::Number);
        item->valueInt = asInt;
        item->valueFloat = asDouble;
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

    Item* _root = nullptr;
    std::vector<Level> _open;
    std::string _key;
    bool _tooDeep = false;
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
    TreeBuilder builder;
    rapidjson::Reader reader;
    // Full precision: numbers are rounded correctly to the nearest double.
    rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(stream, builder);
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
