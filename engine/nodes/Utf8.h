#pragma once

#include <string>

namespace engine::utf8 {

// Code points of UTF-8 text (1 to 4 bytes each). Malformed sequences,
// overlong forms, surrogates and values above U+10FFFF become U+FFFD, one per
// bad byte, so every input decodes.
std::u32string decode(const std::string& text);

} // namespace engine::utf8
