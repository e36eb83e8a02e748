/*
 * Decodes base64 through a lookup table built once, on first use.
 */
#include "engine/base/Base64.h"

#include <cstring>

namespace engine {

bool base64Decode(const std::string& in, std::vector<unsigned char>& out) {
    static const signed char* table = [] {
        static signed char t[256];
        std::memset(t, -1, sizeof(t));
        const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(chars[i])] = static_cast<signed char>(i);
        return t;
    }();
    out.clear();
    out.reserve(in.size() * 3 / 4);
    // Collects six bits per character and emits a byte once eight are there. "TQ==" gives 19 and
    // 16, twelve bits: the byte 77 goes out and the last four bits are dropped.
    unsigned buffer = 0;
    int bits = 0;
    for (unsigned char c : in) {
        if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        int v = table[c];
        if (v < 0) return false;
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

} // namespace engine
