/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Each direction decodes a code point,
 * replaces what is malformed with U+FFFD and appends the other encoding, so bad input never fails
 * the conversion.
 */
#include "engine/jni/Utf16.h"

namespace engine::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at utf8[i], advancing i past what it used.
char32_t decodeUtf8(const std::string& utf8, size_t& i) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise turn negative and
    // break the comparisons.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length;
    char32_t cp;
    // Smallest code point that needs this length; anything below it is an overlong form, such as
    // C0 80 for NUL.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    size_t k = 1;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. The loop stops early
    // at the end of the text or at a byte that does not continue.
    for (; k < length && i + k < utf8.size() && isContinuation(byte(i + k)); ++k) {
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Only the bytes accepted are skipped, so E2 41 yields U+FFFD and then a normal "A".
    i += k;
    if (k < length || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    // Enough for the whole result, as no UTF-8 byte produces more than one UTF-16 unit.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // The remaining 20 bits split into two tens: U+1F600 leaves 0xF600, giving D83D and
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* utf16, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t unit = utf16[i];
        // The bound on i + 1 comes before the read of the next unit, so a high surrogate at the
        // very end counts as lone.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& utf16) { return utf16ToUtf8(utf16.data(), utf16.size()); }

} // namespace engine::jni
