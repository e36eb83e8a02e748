#pragma once

#include <string>

namespace engine::utf8 {

// Code points of UTF-8 text (1 to 4 bytes each). Malformed sequences,
// overlong forms, surrogates and values above U+10FFFF become U+FFFD, one per
// bad byte, so every input decodes.
std::u32string decode(const std::string& text);
// The same into `out`, whose storage is reused.
void decode(const std::string& text, std::u32string& out);

// Valid UTF-8 for text: each bad byte (as decode counts them) and each code
// point that `keep` refuses (when given) become U+FFFD. Returns the number of
// replacements made.
size_t sanitize(const std::string& text, std::string& out, bool (*keep)(char32_t) = nullptr);

} // namespace engine::utf8
