#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine::json {

enum class Type { False, True, Null, Number, String, Array, Object };

// One value of a parsed document. Arrays and objects list their elements
// through child -> next -> next...; an object's members keep their keys in
// `name`, in document order, duplicates included.
struct Item {
    Type type = Type::Null;
    std::string name;        // member key ("" for array elements and the root)
    std::string valueString; // String: the text (may hold NUL bytes)
    int valueInt = 0;        // Number: the value truncated toward zero, saturated to int
    double valueFloat = 0.0; // Number: the value
    Item* child = nullptr;   // Array, Object: first element
    Item* next = nullptr;    // next sibling
    int size = 0;            // Array, Object: number of elements
};

// Frees an item and everything under it (not its siblings), without recursion.
void dispose(Item* root);

struct Deleter {
    void operator()(Item* root) const noexcept { dispose(root); }
};
using Tree = std::unique_ptr<Item, Deleter>;

struct Error {
    std::string message;
    size_t offset = 0; // byte offset of the fault in the text
};

// Nesting of arrays and objects beyond this depth is refused.
constexpr int kMaxDepth = 512;

// Parses one JSON document (UTF-8, an optional byte-order mark skipped).
// Null on failure, with the reason and its offset in *error when given.
// Safe to call from several threads at once.
Tree parse(std::string_view text, Error* error = nullptr);

// Member lookup: the first member of obj whose key equals key ignoring ASCII
// letter case. Null for a null obj or a missing key.
Item* getItem(const Item* obj, std::string_view key);

// Typed member reads. The default is returned only when the member is
// absent; a member of another kind gives "", 0, 0.0f or false.
// getString returns the item's own text (valid while the tree lives), or def.
const char* getString(const Item* obj, std::string_view key, const char* def);
int getInt(const Item* obj, std::string_view key, int def);
float getFloat(const Item* obj, std::string_view key, float def);
// True only for the literal true.
bool getBool(const Item* obj, std::string_view key, bool def);

} // namespace engine::json
