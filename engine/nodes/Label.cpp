#include "engine/nodes/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/BMFontConfig.h"
#include "engine/nodes/FontFreeType.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "Label";
constexpr int kMaxSide = 4096;
constexpr int kMaxOutline = 64;

struct Glyph {
    int left = 0, top = 0, width = 0, height = 0, advance = 0;
    const std::vector<uint8_t>* coverage = nullptr; // TTF only: in the face's shared cache
    BMFontConfig::Char bm;                          // BMFont only
};

// Where glyphs come from: a TrueType face at one size, or a bitmap font page.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual int lineHeight() = 0;
    virtual int ascender() = 0;
    virtual int kerning(char32_t a, char32_t b) = 0;
    // Labels use few distinct characters: a short list searched in order
    // beats a hash map here; a deque keeps references valid as it grows.
    const Glyph& glyph(char32_t cp) {
        for (const auto& [code, glyph] : _cache)
            if (code == cp) return glyph;
        return _cache.emplace_back(cp, load(cp)).second;
    }

protected:
    virtual Glyph load(char32_t cp) = 0;

private:
    std::deque<std::pair<char32_t, Glyph>> _cache;
};

class TTFSource : public GlyphSource {
public:
    TTFSource(FontFreeType* font, int px) : _font(font), _px(px) {}
    int lineHeight() override { return _font->lineHeight(_px); }
    int ascender() override { return _font->ascender(_px); }
    int kerning(char32_t a, char32_t b) override { return _font->cachedKerning(a, b, _px); }

protected:
    Glyph load(char32_t cp) override {
        const FontFreeType::Glyph& g = _font->cachedGlyph(cp, _px);
        Glyph out;
        out.left = g.left;
        out.top = g.top;
        out.width = g.width;
        out.height = g.height;
        out.advance = g.advance;
        out.coverage = &g.coverage;
        return out;
    }

private:
    FontFreeType* _font;
    int _px;
};

class BMSource : public GlyphSource {
public:
    explicit BMSource(const BMFontConfig& config) : _config(config) {}
    int lineHeight() override { return _config.lineHeight; }
    int ascender() override { return _config.base; }
    int kerning(char32_t a, char32_t b) override { return _config.kerningFor(a, b); }

protected:
    Glyph load(char32_t cp) override {
        Glyph out;
        auto it = _config.chars.find(cp);
        if (it == _config.chars.end()) return out;
        const auto& c = it->second;
        out.bm = c;
        out.left = c.xOffset;
        out.top = _config.base - c.yOffset;
        out.width = c.width;
        out.height = c.height;
        out.advance = c.xAdvance;
        return out;
    }

private:
    const BMFontConfig& _config;
};

struct PlacedGlyph {
    const Glyph* glyph;
    int x; // ink left in the bitmap
    int y; // ink top in the bitmap (y down)
};

// Whole pixels from a float that may be huge or NaN.
int pixels(float v, bool roundUp = false) {
    if (!(v > 0)) return 0;
    return int(std::min(roundUp ? std::ceil(v) : std::round(v), float(kMaxSide)));
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Characters that may break a line on either side (CJK and friends).
bool isBreakAnywhere(char32_t c) { return c >= 0x2E80 && c != 0xFFFD; }

// Pen advance of a run of characters, kerning included.
int runWidth(GlyphSource& src, const std::u32string& s, size_t from, size_t to) {
    int w = 0;
    for (size_t i = from; i < to; ++i) {
        w += src.glyph(s[i]).advance;
        if (i + 1 < to) w += src.kerning(s[i], s[i + 1]);
    }
    return w;
}

// Splits text into lines: at '\n', and greedily at `maxWidth` (> 0) between
// words, breaking a word that does not fit on a line of its own.
std::vector<std::u32string> wrap(GlyphSource& src, const std::u32string& text, int maxWidth) {
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    auto flushParagraph = [&](const std::u32string& p) {
        if (maxWidth <= 0) {
            lines.push_back(p);
            return;
        }
        std::u32string line;
        size_t i = 0;
        while (i < p.size()) {
            // Next token: a run of spaces, one break-anywhere character, or a word.
            size_t j = i + 1;
            if (isSpace(p[i])) {
                while (j < p.size() && isSpace(p[j])) ++j;
            } else if (!isBreakAnywhere(p[i])) {
                while (j < p.size() && !isSpace(p[j]) && !isBreakAnywhere(p[j])) ++j;
            }
            std::u32string token = p.substr(i, j - i);
            std::u32string candidate = line + token;
            if (runWidth(src, candidate, 0, candidate.size()) <= maxWidth) {
                line = candidate;
            } else if (isSpace(token[0])) {
                lines.push_back(line);
                line.clear();
            } else {
                if (!line.empty()) {
                    while (!line.empty() && isSpace(line.back())) line.pop_back();
                    lines.push_back(line);
                    line.clear();
                }
                // The token alone: split it where it overflows.
                for (char32_t c : token) {
                    std::u32string next = line + c;
                    if (!line.empty() && runWidth(src, next, 0, next.size()) > maxWidth) {
                        lines.push_back(line);
                        line.clear();
                    }
                    line += c;
                }
            }
            i = j;
        }
        while (!line.empty() && isSpace(line.back())) line.pop_back();
        lines.push_back(line);
    };
    for (char32_t c : text) {
        if (c == '\n') {
            flushParagraph(paragraph);
            paragraph.clear();
        } else if (c != '\r') {
            paragraph += c;
        }
    }
    flushParagraph(paragraph);
    return lines;
}

// Whole value of a non-negative float, rounded half up, without libm.
inline uint8_t roundToByte(float v) { return uint8_t(std::min(255.f, v) + 0.5f); }

// Premultiplied RGBA of `color` at each coverage (0-255) over an empty
// pixel, rounded; the table of the colour used last is kept (labels mostly
// share a few colours).
using AloneTable = std::array<std::array<uint8_t, 4>, 256>;
const AloneTable& aloneTable(const Color4B& color) {
    static AloneTable table;
    static Color4B tableColor;
    static bool filled = false;
    if (filled && tableColor == color) return table;
    const uint32_t source[4] = {color.r, color.g, color.b, 255};
    for (uint32_t m = 0; m < 256; ++m) {
        const uint32_t a = m * color.a;
        for (int c = 0; c < 4; ++c) table[m][c] = uint8_t((source[c] * a + 32512) / 65025);
    }
    tableColor = color;
    filled = true;
    return table;
}

// Premultiplied RGBA canvas with source-over compositing.
struct Canvas {
    int width = 0, height = 0;
    // Left unset until the first paint, which writes every pixel.
    std::unique_ptr<uint8_t[]> px;
    bool blank = true; // nothing painted yet

    Canvas(int w, int h) : width(w), height(h), px(new uint8_t[size_t(w) * size_t(h) * 4]) {}

    const uint8_t* pixels() {
        clearIfBlank();
        return px.get();
    }
    void clearIfBlank() {
        if (std::exchange(blank, false)) std::memset(px.get(), 0, size_t(width) * size_t(height) * 4);
    }

    void over(int x, int y, float r, float g, float b, float a) {
        clearIfBlank();
        if (x < 0 || y < 0 || x >= width || y >= height || a <= 0.f) return;
        uint8_t* d = &px[(size_t(y) * width + x) * 4];
        float k = 1.f - a;
        d[0] = roundToByte(r + d[0] * k);
        d[1] = roundToByte(g + d[1] * k);
        d[2] = roundToByte(b + d[2] * k);
        d[3] = roundToByte(a * 255.f + d[3] * k);
    }

    // Paints a coverage mask in `color` (straight alpha) at offset (dx, dy),
    // in integers: with A = coverage * alpha (of 255 * 255), a channel
    // becomes (c * A + d * (65025 - A)) / 65025, rounded. Over an empty
    // pixel the result depends on the coverage only, so it is looked up
    // (the whole first paint of a blank canvas).
    void paintMask(const std::vector<uint8_t>& mask, int dx, int dy, const Color4B& color) {
        if (color.a == 0) return;
        const uint32_t source[4] = {color.r, color.g, color.b, 255};
        const AloneTable& alone = aloneTable(color);
        const int from = std::max(0, dx), to = std::min(width, width + dx);
        const bool first = std::exchange(blank, false);
        for (int y = 0; y < height; ++y) {
            int sy = y - dy;
            uint8_t* row = &px[size_t(y) * width * 4];
            if (sy < 0 || sy >= height) {
                if (first) std::memset(row, 0, size_t(width) * 4);
                continue;
            }
            const uint8_t* maskRow = &mask[size_t(sy) * width];
            if (first) {
                std::memset(row, 0, size_t(from) * 4);
                for (int x = from; x < to; ++x) std::memcpy(row + size_t(x) * 4, alone[maskRow[x - dx]].data(), 4);
                std::memset(row + size_t(to) * 4, 0, size_t(width - to) * 4);
                continue;
            }
            for (int x = from; x < to; ++x) {
                const uint8_t m = maskRow[x - dx];
                if (!m) continue;
                uint8_t* d = row + size_t(x) * 4;
                if ((d[0] | d[1] | d[2] | d[3]) == 0) {
                    std::memcpy(d, alone[m].data(), 4);
                    continue;
                }
                const uint32_t a = uint32_t(m) * color.a, keep = 65025 - a;
                for (int c = 0; c < 4; ++c) d[c] = uint8_t((source[c] * a + d[c] * keep + 32512) / 65025);
            }
        }
    }
};

// The mask grown by `radius` pixels (a disc).
std::vector<uint8_t> dilate(const std::vector<uint8_t>& mask, int w, int h, int radius) {
    std::vector<uint8_t> out(mask.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t m = 0;
            for (int oy = -radius; oy <= radius && m < 255; ++oy) {
                int sy = y + oy;
                if (sy < 0 || sy >= h) continue;
                for (int ox = -radius; ox <= radius; ++ox) {
                    int sx = x + ox;
                    if (sx < 0 || sx >= w || ox * ox + oy * oy > radius * radius) continue;
                    m = std::max(m, mask[size_t(sy) * w + sx]);
                }
            }
            out[size_t(y) * w + x] = m;
        }
    }
    return out;
}

} // namespace

Label* Label::create() {
    auto* label = new Label();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    return true;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_text = text;
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    Label* label = create();
    if (!label) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = float(maxLineWidth);
    label->_text = text;
    label->setTTFConfig(config);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, FontFreeType::SYSTEM_FONT_PATH, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth) {
    Label* label = create();
    if (!label) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = float(maxLineWidth);
    label->_text = text;
    if (!label->setBMFontFilePath(fntFile)) return nullptr; // autoreleased above
    return label;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateContent();
}

int Label::getStringLength() const { return int(utf8::decode(_text).size()); }

bool Label::setTTFConfig(const TTFConfig& config) {
    _ttfConfig = config;
    _outlineSize = std::clamp(config.outlineSize, 0, kMaxOutline);
    std::string path = config.fontFilePath;
    if (!FontFreeType::get(path)) {
        // get() has logged the reason once; fall back quietly afterwards.
        path = FontFreeType::SYSTEM_FONT_PATH;
    }
    _kind = FontFreeType::get(path) ? FontKind::TTF : FontKind::NONE;
    _fontPath = path;
    updateContent();
    return _kind == FontKind::TTF;
}

bool Label::setBMFontFilePath(const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(fntFile);
    BMFontConfig config;
    if (full.empty() || !BMFontConfig::parse(files->getStringFromFile(full), config)) {
        log(LOG_ERROR, kTag, "bitmap font \"%s\" is missing or damaged", fntFile.c_str());
        return false;
    }
    std::string dir = full.substr(0, full.find_last_of('/') + 1);
    Texture2D* page = TextureCache::getInstance()->addImage(dir + config.pageFile);
    if (!page) return false; // the cache has logged why
    _kind = FontKind::BMFONT;
    _fontPath = full;
    _bmPagePath = dir + config.pageFile;
    updateContent();
    return true;
}

void Label::setSystemFontSize(float size) {
    if (_kind == FontKind::BMFONT) return;
    if (_kind == FontKind::NONE) {
        // No font yet: the label becomes a system-font label at this size.
        setTTFConfig(TTFConfig(FontFreeType::SYSTEM_FONT_PATH, size, _outlineSize));
        return;
    }
    _ttfConfig.fontSize = size;
    updateContent();
}

void Label::setSystemFontName(const std::string&) {
    if (_kind == FontKind::NONE) setSystemFontSize(_ttfConfig.fontSize);
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    updateContent();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    updateContent();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    updateContent();
}

void Label::enableOutline(const Color4B& color, int size) {
    _outlineColor = color;
    if (size > 0 && _kind != FontKind::BMFONT) {
        _outlineSize = std::min(size, kMaxOutline);
        _ttfConfig.outlineSize = _outlineSize;
    }
    updateContent();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    updateContent();
}

void Label::updateContent() {
    if (!layoutAndRender()) {
        _texture = nullptr;
        setContentSize(_kind == FontKind::NONE ? Size::ZERO : getContentSize());
    }
}

bool Label::layoutAndRender() {
    BMFontConfig bmConfig;
    std::unique_ptr<GlyphSource> source;
    Texture2D* page = nullptr;
    if (_kind == FontKind::TTF) {
        FontFreeType* font = FontFreeType::get(_fontPath);
        float size = _ttfConfig.fontSize;
        if (!font || !(size >= 0.5f)) return false;
        source = std::make_unique<TTFSource>(font, int(std::lround(std::min(size, 1024.f))));
    } else if (_kind == FontKind::BMFONT) {
        FileUtils* files = FileUtils::getInstance();
        page = TextureCache::getInstance()->addImage(_bmPagePath);
        if (!page || page->getPixels().empty() || !BMFontConfig::parse(files->getStringFromFile(_fontPath), bmConfig))
            return false;
        source = std::make_unique<BMSource>(bmConfig);
    } else {
        return false;
    }

    const int outline = _kind == FontKind::TTF ? _outlineSize : 0;
    const int lineHeight = source->lineHeight();
    const int ascender = source->ascender();
    _lineHeight = lineHeight;
    float wrapWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    int maxWidth = wrapWidth > 0 ? std::max(1, pixels(wrapWidth) - 2 * outline) : 0;
    std::u32string text = utf8::decode(_text);
    std::vector<std::u32string> lines = wrap(*source, text, maxWidth);
    _lineCount = int(lines.size());

    // Ink extents of each line relative to its pen start.
    struct LineInfo {
        int minX = 0, maxX = 0;
    };
    std::vector<LineInfo> infos(lines.size());
    int textWidth = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        int pen = 0;
        LineInfo& info = infos[l];
        const auto& line = lines[l];
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = source->glyph(line[i]);
            if (g.width > 0) {
                info.minX = std::min(info.minX, pen + g.left);
                info.maxX = std::max(info.maxX, pen + g.left + g.width);
            }
            pen += g.advance;
            if (i + 1 < line.size()) pen += source->kerning(line[i], line[i + 1]);
        }
        info.maxX = std::max(info.maxX, pen);
        textWidth = std::max(textWidth, info.maxX - info.minX);
    }
    int blockHeight = lineHeight * int(lines.size());
    int width = _dimensions.width > 0 ? pixels(_dimensions.width, true) : textWidth + 2 * outline;
    int height = _dimensions.height > 0 ? pixels(_dimensions.height, true) : blockHeight + 2 * outline;
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
    setContentSize(Size(float(width), float(height)));
    if (width <= 0 || height <= 0 || text.empty()) {
        _texture = nullptr;
        return true;
    }

    // Place the glyphs (bitmap coordinates, y down).
    int innerW = width - 2 * outline, innerH = height - 2 * outline;
    int top = outline;
    if (_vAlignment == TextVAlignment::CENTER) top += (innerH - blockHeight) / 2;
    else if (_vAlignment == TextVAlignment::BOTTOM) top += innerH - blockHeight;
    std::vector<PlacedGlyph> placed;
    for (size_t l = 0; l < lines.size(); ++l) {
        int lineW = infos[l].maxX - infos[l].minX;
        int x = outline;
        if (_hAlignment == TextHAlignment::CENTER) x += (innerW - lineW) / 2;
        else if (_hAlignment == TextHAlignment::RIGHT) x += innerW - lineW;
        int pen = x - infos[l].minX;
        int baseline = top + int(l) * lineHeight + ascender;
        const auto& line = lines[l];
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = source->glyph(line[i]);
            if (g.width > 0 && g.height > 0) placed.push_back({&g, pen + g.left, baseline - g.top});
            pen += g.advance;
            if (i + 1 < line.size()) pen += source->kerning(line[i], line[i + 1]);
        }
    }

    // Shadow margins: the picture may extend beyond the content box.
    auto signedPixels = [](float v) { return v < 0 ? -pixels(-v) : pixels(v); };
    int sx = _shadowEnabled ? signedPixels(_shadowOffset.width) : 0;
    int sy = _shadowEnabled ? -signedPixels(_shadowOffset.height) : 0; // y down
    int padL = std::max(0, -sx), padR = std::max(0, sx), padT = std::max(0, -sy), padB = std::max(0, sy);
    Canvas canvas(width + padL + padR, height + padT + padB);

    if (_kind == FontKind::TTF) {
        std::vector<uint8_t> mask(size_t(canvas.width) * canvas.height, 0);
        for (const auto& p : placed) {
            const int glyphWidth = p.glyph->width;
            const uint8_t* coverage = p.glyph->coverage->data();
            // The glyph's columns inside the content box.
            const int x0 = std::max(0, -p.x), x1 = std::min(glyphWidth, width - p.x);
            for (int y = 0; y < p.glyph->height; ++y) {
                int cy = p.y + y;
                if (cy < 0 || cy >= height) continue;
                uint8_t* row = &mask[size_t(cy + padT) * canvas.width + size_t(padL)];
                const uint8_t* source = coverage + size_t(y) * glyphWidth;
                for (int x = x0; x < x1; ++x) row[p.x + x] = std::max(row[p.x + x], source[x]);
            }
        }
        std::vector<uint8_t> dilated;
        if (outline > 0) dilated = dilate(mask, canvas.width, canvas.height, outline);
        const std::vector<uint8_t>& grown = outline > 0 ? dilated : mask;
        if (_shadowEnabled) canvas.paintMask(grown, sx, sy, _shadowColor);
        if (outline > 0) canvas.paintMask(grown, 0, 0, _outlineColor);
        canvas.paintMask(mask, 0, 0, _textColor);
    } else {
        const auto& pagePx = page->getPixels();
        int pw = page->getPixelsWide(), ph = page->getPixelsHigh();
        bool pagePremultiplied = page->hasPremultipliedAlpha();
        auto paintGlyphs = [&](int dx, int dy, const Color4B* flat) {
            for (const auto& p : placed) {
                const auto& c = p.glyph->bm;
                for (int y = 0; y < c.height; ++y) {
                    int ty = c.y + y, cy = p.y + y;
                    if (ty >= ph || cy < 0 || cy >= height) continue;
                    for (int x = 0; x < c.width; ++x) {
                        int tx = c.x + x, cx = p.x + x;
                        if (tx >= pw || cx < 0 || cx >= width) continue;
                        const uint8_t* t = &pagePx[(size_t(ty) * pw + tx) * 4];
                        float a = t[3] / 255.f;
                        float r = pagePremultiplied ? t[0] : t[0] * a;
                        float g = pagePremultiplied ? t[1] : t[1] * a;
                        float b = pagePremultiplied ? t[2] : t[2] * a;
                        const Color4B& k = flat ? *flat : _textColor;
                        float ka = k.a / 255.f;
                        if (flat) {
                            r = g = b = a * 255.f;
                        }
                        canvas.over(cx + padL + dx, cy + padT + dy, r * k.r / 255.f * ka, g * k.g / 255.f * ka,
                                    b * k.b / 255.f * ka, a * ka);
                    }
                }
            }
        };
        if (_shadowEnabled) paintGlyphs(sx, sy, &_shadowColor);
        paintGlyphs(0, 0, nullptr);
    }

    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithData(canvas.pixels(), canvas.width, canvas.height, true)) return false;
    _texture = texture;

    // The quad covers the content box plus the shadow margins.
    float x0 = float(-padL), x1 = float(width + padR);
    float y0 = float(-padB), y1 = float(height + padT);
    _quad.bl.vertices = {x0, y0, 0};
    _quad.br.vertices = {x1, y0, 0};
    _quad.tl.vertices = {x0, y1, 0};
    _quad.tr.vertices = {x1, y1, 0};
    _quad.tl.texCoords = {0, 0};
    _quad.tr.texCoords = {1, 0};
    _quad.bl.texCoords = {0, 1};
    _quad.br.texCoords = {1, 1};
    updateColor();
    return true;
}

void Label::updateColor() {
    const Color3B& c = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    Color4B color(uint8_t(c.r * opacity / 255), uint8_t(c.g * opacity / 255), uint8_t(c.b * opacity / 255), opacity);
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!_texture || !renderer) return;
    _quadCommand.init(getGlobalZOrder(), _texture.get(), getProgramState(), _blendFunc, &_quad, 1, transform);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
