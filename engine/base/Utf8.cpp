/*
 * Walks UTF-8 text through next(), which validates one sequence at a time; decode() collects the
 * code points, while sanitize() copies accepted bytes unchanged. After a failure both advance by a
 * single byte, so the bytes behind a bad lead are examined again and the loops still end.
 */
#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at s[i] and its length in bytes; 0 for a bad byte.
size_t next(const unsigned char* s, size_t n, size_t i, char32_t& cp) {
    const unsigned char c = s[i];
    // The top bits of the lead byte give the length; a stray continuation byte such as 0x80
    // matches no pattern and gives 0.
    const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + size_t(len) > n) return 0;
    cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    // Each continuation byte adds six bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
    for (int k = 1; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Smallest code point that needs each length, indexed by len: C0 80 yields 0, below 0x80, and
    // is refused as overlong.
    static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return size_t(len);
}

// Appends the UTF-8 form of a valid code point.
void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u32string decode(const std::string& text) {
    std::u32string out;
    decode(text, out);
    return out;
}

void decode(const std::string& text, std::u32string& out) {
    out.clear();
    // A code point takes at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0, n = text.size(); i < n;) {
        char32_t cp = 0;
        const size_t len = next(s, n, i, cp);
        out.push_back(len ? cp : kReplacement);
        i += len ? len : 1;
    }
}

size_t sanitize(const std::string& text, std::string& out, bool (*keep)(char32_t)) {
    // out must not be the same string as text, because it is emptied before text is read.
    out.clear();
    out.reserve(text.size());
    size_t replaced = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0, n = text.size(); i < n;) {
        char32_t cp = 0;
        const size_t len = next(s, n, i, cp);
        // A valid code point that keep refuses is skipped whole and counted once, whereas a
        // truncated E2 82 counts twice, once per byte.
        if (len && (!keep || keep(cp))) {
            out.append(text, i, len);
        } else {
            append(out, kReplacement);
            ++replaced;
        }
        i += len ? len : 1;
    }
    return replaced;
}

} // namespace engine::utf8
