/*
 * Loads font faces once per path and keeps them for the process, then serves metrics, rendered
 * glyphs and kerning in whole pixels. One FreeType face serves all sizes, so each size-dependent
 * call first goes through setSize. Labels work with a SizedFace, which calls back into the font
 * only for what it has not stored yet.
 */
#include "engine/nodes/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kTag = "Font";

FT_Library library() {
    // Initialised on the first call only; a failure is remembered as null and not retried.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            log(LOG_ERROR, kTag, "FreeType failed to start");
            l = nullptr;
        }
        return l;
    }();
    return lib;
}

} // namespace

struct FontFreeType::Impl {
    Data bytes; // FreeType reads the face from this buffer for its whole life
    FT_Face face = nullptr;
    int pixelSize = 0;
    std::unordered_map<int, std::unique_ptr<SizedFace>> sizes;
    // The size asked for last, found without a lookup.
    SizedFace* last = nullptr;
};

// Only successful loads enter the cache, so a path that failed is tried, and logged, again on the
// next call.
FontFreeType* FontFreeType::get(const std::string& path) {
    static std::unordered_map<std::string, std::unique_ptr<FontFreeType>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    FT_Library lib = library();
    if (!lib || path.empty()) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(path).empty()) {
        log(LOG_ERROR, kTag, "font file \"%s\" not found", path.c_str());
        return nullptr;
    }
    std::unique_ptr<FontFreeType> font(new FontFreeType());
    font->_impl = std::make_unique<Impl>();
    // Stored in the Impl before the face is opened, because FreeType does not copy a memory font.
    font->_impl->bytes = files->getDataFromFile(path);
    const Data& bytes = font->_impl->bytes;
    if (bytes.isNull() ||
        FT_New_Memory_Face(lib, bytes.getBytes(), FT_Long(bytes.getSize()), 0, &font->_impl->face) != 0) {
        // Null tells the destructor that there is no face to release.
        font->_impl->face = nullptr;
        log(LOG_ERROR, kTag, "font file \"%s\" is damaged", path.c_str());
        return nullptr;
    }
    FT_Select_Charmap(font->_impl->face, FT_ENCODING_UNICODE);
    FontFreeType* raw = font.get();
    cache.emplace(path, std::move(font));
    return raw;
}

FontFreeType::~FontFreeType() {
    // Runs before _impl is destroyed, so the font bytes outlive the face that reads them.
    if (_impl && _impl->face) FT_Done_Face(_impl->face);
}

bool FontFreeType::setSize(int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 2048) return false;
    // The face keeps its last size, so repeated calls at one size skip FreeType.
    if (_impl->pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(_impl->face, 0, FT_UInt(pixelSize)) != 0) return false;
    _impl->pixelSize = pixelSize;
    return true;
}

int FontFreeType::ascender(int pixelSize) {
    if (!setSize(pixelSize)) return 0;
    // FreeType metrics are in 1/64 pixel; adding 63 rounds up: 1000 becomes 1063 >> 6 = 16.
    return int((_impl->face->size->metrics.ascender + 63) >> 6);
}

int FontFreeType::lineHeight(int pixelSize) {
    if (!setSize(pixelSize)) return 0;
    return int((_impl->face->size->metrics.height + 63) >> 6);
}

bool FontFreeType::glyph(uint32_t codePoint, int pixelSize, Glyph& out) {
    // Reset first, so a failed call leaves an empty glyph, which load() stores as it is.
    out = Glyph{};
    if (!setSize(pixelSize)) return false;
    FT_Face face = _impl->face;
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    // Rounded to the nearest pixel: 600 / 64 is 9.375, and 632 >> 6 = 9.
    out.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    // A width of 17 gives a pitch of 32. Label merges rows in 16-byte steps and relies on this
    // zeroed padding.
    out.pitch = (out.width + 15) & ~15;
    out.coverage.assign(size_t(out.pitch) * size_t(out.height), 0);
    // Copied out because FreeType reuses the glyph slot on the next load.
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            // Monochrome rows hold eight pixels a byte, highest bit first: x = 10 is bit 5 of byte
            // 1, widened to 0 or 255.
            uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            out.coverage[size_t(y) * out.pitch + x] = v;
        }
    }
    return true;
}

int FontFreeType::kerning(uint32_t left, uint32_t right, int pixelSize) {
    FT_Face face = _impl->face;
    if (!FT_HAS_KERNING(face) || !setSize(pixelSize)) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k) !=
        0) {
        return 0;
    }
    return int(k.x >> 6);
}

FontFreeType::SizedFace& FontFreeType::atSize(int pixelSize) {
    if (_impl->last && _impl->last->_pixelSize == pixelSize) return *_impl->last;
    // Held through a pointer, so a SizedFace keeps its address, and `last` stays valid, when the
    // map rehashes.
    auto& slot = _impl->sizes[pixelSize];
    if (!slot) slot.reset(new SizedFace(*this, pixelSize));
    _impl->last = slot.get();
    return *slot;
}

FontFreeType::SizedFace::SizedFace(FontFreeType& font, int pixelSize)
    : _font(font),
      _pixelSize(pixelSize),
      _ascender(font.ascender(pixelSize)),
      _lineHeight(font.lineHeight(pixelSize)),
      _hasKerning(FT_HAS_KERNING(font._impl->face)) {}

const FontFreeType::Glyph& FontFreeType::SizedFace::load(uint32_t codePoint) {
    auto it = _glyphs.find(codePoint);
    if (it == _glyphs.end()) {
        Glyph rendered;
        // The result is not checked: a glyph that fails is cached empty and not rendered again.
        _font.glyph(codePoint, _pixelSize, rendered);
        it = _glyphs.emplace(codePoint, std::move(rendered)).first;
    }
    // References to unordered_map elements survive rehashing, so the table can point into the map.
    if (codePoint < kDirect) _direct[codePoint] = &it->second;
    return it->second;
}

int FontFreeType::SizedFace::lookUpKerning(uint32_t left, uint32_t right) {
    // kDirect is a power of two, so the OR is below it exactly when both code points are.
    if ((left | right) < kDirect) {
        if (!_directKerning) {
            _directKerning.reset(new int16_t[kDirect * kDirect]);
            std::fill_n(_directKerning.get(), kDirect * kDirect, kUnknown);
        }
        // Kerning stays within the pixel size (at most 2048), so it fits.
        const int k = _font.kerning(left, right, _pixelSize);
        // For 'A' (65) and 'V' (86) the index is 65 * 128 + 86 = 8406.
        _directKerning[left * kDirect + right] = int16_t(k);
        return k;
    }
    // The left code point fills the upper 32 bits, so (a, b) and (b, a) get separate entries.
    const uint64_t pair = uint64_t(left) << 32 | right;
    auto it = _kerning.find(pair);
    if (it == _kerning.end()) it = _kerning.emplace(pair, _font.kerning(left, right, _pixelSize)).first;
    return it->second;
}

} // namespace engine
