#include "engine/nodes/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kTag = "Font";

FT_Library library() {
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
    // What was rendered or looked up at one pixel size.
    struct SizeCache {
        std::unordered_map<uint32_t, Glyph> glyphs;
        std::unordered_map<uint64_t, int> kerning; // left << 32 | right
    };
    std::unordered_map<int, SizeCache> sizes;
    // The size asked for last, found without a lookup (map nodes stay put).
    int lastSize = 0;
    SizeCache* last = nullptr;

    SizeCache& at(int pixelSize) {
        if (!last || lastSize != pixelSize) {
            last = &sizes[pixelSize];
            lastSize = pixelSize;
        }
        return *last;
    }
};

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
    font->_impl->bytes = files->getDataFromFile(path);
    const Data& bytes = font->_impl->bytes;
    if (bytes.isNull() ||
        FT_New_Memory_Face(lib, bytes.getBytes(), FT_Long(bytes.getSize()), 0, &font->_impl->face) != 0) {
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
    if (_impl && _impl->face) FT_Done_Face(_impl->face);
}

bool FontFreeType::setSize(int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 2048) return false;
    if (_impl->pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(_impl->face, 0, FT_UInt(pixelSize)) != 0) return false;
    _impl->pixelSize = pixelSize;
    return true;
}

int FontFreeType::ascender(int pixelSize) {
    if (!setSize(pixelSize)) return 0;
    return int((_impl->face->size->metrics.ascender + 63) >> 6);
}

int FontFreeType::lineHeight(int pixelSize) {
    if (!setSize(pixelSize)) return 0;
    return int((_impl->face->size->metrics.height + 63) >> 6);
}

bool FontFreeType::glyph(uint32_t codePoint, int pixelSize, Glyph& out) {
    out = Glyph{};
    if (!setSize(pixelSize)) return false;
    FT_Face face = _impl->face;
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    out.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            out.coverage[size_t(y) * out.width + x] = v;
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

const FontFreeType::Glyph& FontFreeType::cachedGlyph(uint32_t codePoint, int pixelSize) {
    auto& glyphs = _impl->at(pixelSize).glyphs;
    auto it = glyphs.find(codePoint);
    if (it == glyphs.end()) {
        Glyph rendered;
        glyph(codePoint, pixelSize, rendered);
        it = glyphs.emplace(codePoint, std::move(rendered)).first;
    }
    return it->second;
}

int FontFreeType::cachedKerning(uint32_t left, uint32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(_impl->face)) return 0;
    auto& pairs = _impl->at(pixelSize).kerning;
    const uint64_t pair = uint64_t(left) << 32 | right;
    auto it = pairs.find(pair);
    if (it == pairs.end()) it = pairs.emplace(pair, kerning(left, right, pixelSize)).first;
    return it->second;
}

} // namespace engine
