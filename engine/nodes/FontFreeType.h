#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
        int advance = 0; // pen advance in pixels
        // Coverage rows of `pitch` bytes, row 0 on top: the width rounded up
        // to whole 16-byte steps, zero past the width.
        int pitch = 0;
        std::vector<uint8_t> coverage;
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

    // The glyphs and kerning of this face at one pixel size, each rendered or
    // looked up once and kept for every label of that face and size. Glyph
    // references stay valid for the life of the process.
    class SizedFace {
    public:
        int ascender() const { return _ascender; }
        int lineHeight() const { return _lineHeight; }
        // An empty glyph when the code point cannot be rendered.
        const Glyph& glyph(uint32_t codePoint) {
            if (codePoint < kDirect && _direct[codePoint]) return *_direct[codePoint];
            return load(codePoint);
        }
        int kerning(uint32_t left, uint32_t right) {
            if (!_hasKerning) return 0;
            if ((left | right) < kDirect && _directKerning) {
                const int16_t k = _directKerning[left * kDirect + right];
                if (k != kUnknown) return k;
            }
            return lookUpKerning(left, right);
        }

    private:
        friend class FontFreeType;
        // ASCII glyphs and pairs sit in tables indexed by code point.
        static constexpr uint32_t kDirect = 128;
        static constexpr int16_t kUnknown = INT16_MIN;

        SizedFace(FontFreeType& font, int pixelSize);
        const Glyph& load(uint32_t codePoint);
        int lookUpKerning(uint32_t left, uint32_t right);

        FontFreeType& _font;
        int _pixelSize;
        int _ascender;
        int _lineHeight;
        bool _hasKerning;
        const Glyph* _direct[kDirect] = {};
        std::unique_ptr<int16_t[]> _directKerning; // kDirect * kDirect, made on the first ASCII pair
        std::unordered_map<uint32_t, Glyph> _glyphs;
        std::unordered_map<uint64_t, int> _kerning; // left << 32 | right, pairs beyond ASCII
    };

    // This face at `pixelSize`, made on first use. At a size FreeType cannot
    // set (outside 1 to 2048) its metrics are 0 and its glyphs empty.
    SizedFace& atSize(int pixelSize);

private:
    FontFreeType() = default;
    bool setSize(int pixelSize);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
