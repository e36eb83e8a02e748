#pragma once

#include <cstdint>
#include <string>

namespace engine {
class KeyValueStore;
}

// Shared by the PUtils<Group>.cpp files.
namespace putils_detail {

engine::KeyValueStore* store();
// Flushes the store; a failure is logged by the store.
void flush();

// Whole seconds of the wall clock since the epoch (the tracking client's
// clock), rounded down.
int64_t epochSeconds();

// a + b clamped to the int range.
int saturatingAdd(int a, int64_t b);

// The C library's decimal reading of the text's leading number (spaces, a
// sign, digits), 0 without digits, clamped to the int range.
int decimalValue(const std::string& text);

// A key with a number appended: "noviceComplete" and 2 give "noviceComplete2".
std::string numberedKey(const char* prefix, int n);

} // namespace putils_detail
