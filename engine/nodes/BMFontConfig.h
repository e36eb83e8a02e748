#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// A bitmap font in the text .fnt layout ("common", "page", "char" and
// "kerning" lines of key=value pairs). Only page 0 is used.
struct BMFontConfig {
    struct Char {
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    std::string pageFile; // relative to the .fnt file
    std::unordered_map<uint32_t, Char> chars;
    std::unordered_map<uint64_t, int> kerning; // (first << 32) | second

    // Parses the text; false (no log) when it is not a usable font.
    static bool parse(const std::string& text, BMFontConfig& out);
    int kerningFor(uint32_t first, uint32_t second) const;
};

} // namespace engine
