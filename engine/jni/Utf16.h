#pragma once

#include <string>

namespace engine::jni {

// UTF-8 <-> UTF-16 for Java strings. Characters outside the BMP (4-byte
// UTF-8) become surrogate pairs and back. Malformed input (a bad or cut
// sequence, an overlong form, a lone surrogate) becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);
std::string utf16ToUtf8(const char16_t* utf16, size_t length);

} // namespace engine::jni
