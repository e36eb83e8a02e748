#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

// XML property lists: dict, array, string, integer, real, true, false;
// date and data read as strings. source names the input in log lines.
namespace engine::plist {

// The most containers (arrays and dictionaries, the root counting as one)
// nested inside each other that a plist may hold, for reading and writing
// alike; it keeps written files well inside what XML readers accept.
constexpr int kMaxNesting = 64;

// The root value if it is of the given kind ("dict" or "array"); otherwise a
// null Value, with the reason in error. Logs nothing.
Value parseRoot(const char* data, size_t size, const char* kind, std::string* error);
// The root dictionary; empty (and one log line) if the text is not a plist dictionary.
ValueMap parseMap(const char* data, size_t size, const std::string& source);
// The root array; empty (and one log line) if the text is not a plist array.
ValueVector parseVector(const char* data, size_t size, const std::string& source);
// The plist text of root (a map or a vector). Dictionary keys are written
// sorted. Text XML cannot carry (control characters other than tab, line feed
// and carriage return, U+FFFE, U+FFFF, NUL, malformed UTF-8) is written as
// U+FFFD with one log line. Empty, with one log line, when root nests deeper
// than kMaxNesting.
std::string serialize(const Value& root);

} // namespace engine::plist
