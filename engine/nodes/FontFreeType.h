#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A TrueType face loaded through FileUtils and rasterised with FreeType.
// Faces are cached per file for the process, and their rendered glyphs per
// pixel size. Main thread only.
class FontFreeType {
public:
    // The font of createWithSystemFont: always DejaVu Sans.
    static constexpr const char* SYSTEM_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    struct Glyph {
        int left = 0;  // ink origin right of the pen
        int top = 0;   // ink top above the baseline
        int width = 0; // ink size in pixels
        int height = 0;
        int advance = 0;               // pen advance in pixels
        std::vector<uint8_t> coverage; // width * height, row 0 on top
    };

    // The cached face for `path`, or null (one log line) when missing or damaged.
    static FontFreeType* get(const std::string& path);

    ~FontFreeType();

    // Metrics at a pixel size.
    int ascender(int pixelSize);
    int lineHeight(int pixelSize);
    // Renders one code point; missing characters give the face's fallback glyph.
    bool glyph(uint32_t codePoint, int pixelSize, Glyph& out);
    int kerning(uint32_t left, uint32_t right, int pixelSize);

    // The same, rendered once per face, size and code point and kept for
    // every label (an empty glyph when it cannot be rendered). The reference
    // stays valid for the life of the process.
    const Glyph& cachedGlyph(uint32_t codePoint, int pixelSize);
    // Kerning, looked up once per face, size and pair.
    int cachedKerning(uint32_t left, uint32_t right, int pixelSize);

private:
    FontFreeType() = default;
    bool setSize(int pixelSize);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
