// Feeds arbitrary bytes to the JSON tree reader and checks the tree it gives:
// element counts match the sibling chains, every member is found again by its
// key (ignoring case) and the getters never return a null string. A text it
// accepts holds no NUL byte, and stops being accepted with anything after it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::json;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Error error;
    Tree tree = parse(text, &error);
    if (!tree) {
        if (error.message.empty() || error.offset > size) std::abort();
        return 0;
    }
    if (std::memchr(data, 0, size)) std::abort();
    using namespace std::string_view_literals;
    for (std::string_view tail : {"\0"sv, "\0]"sv, " x"sv}) {
        std::string longer(text);
        longer += tail;
        if (parse(longer)) std::abort();
    }
    std::vector<const Item*> pending{tree.get()};
    while (!pending.empty()) {
        const Item* item = pending.back();
        pending.pop_back();
        int count = 0;
        for (const Item* child = item->child; child; child = child->next) {
            ++count;
            pending.push_back(child);
            if (item->type != Type::Object) continue;
            std::string upper = child->name;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const Item* found = getItem(item, upper);
            if (!found) std::abort();
            if (!getString(item, child->name, nullptr)) std::abort();
            (void)getInt(item, child->name, 0);
            (void)getFloat(item, child->name, 0.0f);
            (void)getBool(item, child->name, false);
        }
        if (count != item->size) std::abort();
    }
    return 0;
}
