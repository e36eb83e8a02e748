#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/BMFontConfig.h"
#include "engine/nodes/CoverageColours.h"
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

// A glyph of a bitmap font page.
struct BMGlyph {
    int left = 0, top = 0, width = 0, height = 0, advance = 0;
    BMFontConfig::Char bm;
};

// Glyphs of a bitmap font. Labels use few distinct characters: a short list
// searched in order beats a hash map here; a deque keeps references valid as
// it grows. TrueType glyphs come from FontFreeType::SizedFace, which has the
// same members.
class BMSource {
public:
    explicit BMSource(const BMFontConfig& config) : _config(config) {}
    int lineHeight() const { return _config.lineHeight; }
    int ascender() const { return _config.base; }
    int kerning(char32_t a, char32_t b) const { return _config.kerningFor(a, b); }
    const BMGlyph& glyph(char32_t cp) {
        for (const auto& [code, glyph] : _cache)
            if (code == cp) return glyph;
        return _cache.emplace_back(cp, load(cp)).second;
    }

private:
    BMGlyph load(char32_t cp) const {
        BMGlyph out;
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

    const BMFontConfig& _config;
    std::deque<std::pair<char32_t, BMGlyph>> _cache;
};

// One line of the text: its characters and the glyphs it placed.
struct Line {
    size_t begin, end;      // in the text
    size_t firstPlaced = 0; // its glyphs in the placed list
    int minX = 0, maxX = 0; // ink extents relative to the pen start
};

template <class G>
struct PlacedGlyph {
    const G* glyph;
    int x; // ink left in the bitmap
    int y; // ink top in the bitmap (y down)
};

// Working storage of a layout, kept between layouts so that laying out and
// painting allocate nothing once warm (labels live on the main thread).
struct Scratch {
    std::u32string text;
    std::vector<Line> lines;
    std::vector<PlacedGlyph<FontFreeType::Glyph>> ttfPlaced;
    std::vector<PlacedGlyph<BMGlyph>> bmPlaced;
    std::vector<uint8_t> mask, grown;
    // A picture with an outline or a shadow, or of bitmap glyphs, composed
    // here where it stays in the cache and then copied into the texture in
    // one sequential pass.
    std::vector<uint8_t> canvas;
    static constexpr size_t kKeptCanvasBytes = 256 * 1024; // larger canvases are freed after use

    auto& placed(const FontFreeType::Glyph*) { return ttfPlaced; }
    auto& placed(const BMGlyph*) { return bmPlaced; }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// Whole pixels from a float that may be huge or NaN.
int pixels(float v, bool roundUp = false) {
    if (!(v > 0)) return 0;
    return int(std::min(roundUp ? std::ceil(v) : std::round(v), float(kMaxSide)));
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Characters that may break a line on either side (CJK and friends).
bool isBreakAnywhere(char32_t c) { return c >= 0x2E80 && c != 0xFFFD; }

// Pen advance of s[from, to), kerning included.
template <class Source>
int runWidth(Source& src, const std::u32string& s, size_t from, size_t to) {
    int w = 0;
    for (size_t i = from; i < to; ++i) {
        w += src.glyph(s[i]).advance;
        if (i + 1 < to) w += src.kerning(s[i], s[i + 1]);
    }
    return w;
}

// Appends the lines of the paragraph s[from, to) (no line feed in it): one
// line, or with `maxWidth` > 0 lines broken greedily between words, a word
// that does not fit on a line of its own broken where it overflows. Spaces
// at a break are dropped.
template <class Source>
void wrapParagraph(Source& src, const std::u32string& s, size_t from, size_t to, int maxWidth,
                   std::vector<Line>& lines) {
    if (maxWidth <= 0) {
        lines.push_back({from, to});
        return;
    }
    size_t begin = from, end = from; // the line so far
    auto trimmed = [&](size_t e) {
        while (e > begin && isSpace(s[e - 1])) --e;
        return e;
    };
    for (size_t i = from; i < to;) {
        // Next token: a run of spaces, one break-anywhere character, or a word.
        size_t j = i + 1;
        if (isSpace(s[i])) {
            while (j < to && isSpace(s[j])) ++j;
        } else if (!isBreakAnywhere(s[i])) {
            while (j < to && !isSpace(s[j]) && !isBreakAnywhere(s[j])) ++j;
        }
        if (begin == end) begin = end = i;
        if (runWidth(src, s, begin, j) <= maxWidth) {
            end = j;
        } else if (isSpace(s[i])) {
            lines.push_back({begin, end});
            begin = end = j;
        } else {
            if (begin != end) lines.push_back({begin, trimmed(end)});
            // The token alone: split it where it overflows.
            begin = i;
            for (size_t k = i; k < j; ++k) {
                if (begin != k && runWidth(src, s, begin, k + 1) > maxWidth) {
                    lines.push_back({begin, k});
                    begin = k;
                }
            }
            end = j;
        }
        i = j;
    }
    lines.push_back({begin, trimmed(end)});
}

// Where a laid-out text goes: the content box, and each glyph's ink in it.
struct Layout {
    int width = 0, height = 0;
    bool empty = true; // no character at all
};

// Lays `utf8` out in `src`: splits it into lines at line feeds (carriage
// returns dropped) and at `maxWidth`, sizes the box (fixed dimensions or the
// ink plus the outline) and places every glyph with ink, aligned, in bitmap
// coordinates (y down). The results are in the scratch lines and placed list.
template <class Source>
Layout layOut(Source& src, Scratch& work, const std::string& utf8, int maxWidth, int outline, const Size& dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment) {
    using G = std::remove_cvref_t<decltype(src.glyph(0))>;
    std::u32string& text = work.text;
    utf8::decode(utf8, text);
    Layout out;
    out.empty = text.empty();
    std::erase(text, U'\r');
    auto& lines = work.lines;
    lines.clear();
    for (size_t from = 0;;) {
        const size_t feed = text.find(U'\n', from);
        wrapParagraph(src, text, from, feed == std::u32string::npos ? text.size() : feed, maxWidth, lines);
        if (feed == std::u32string::npos) break;
        from = feed + 1;
    }

    // Ink extents of each line, and its glyphs relative to its pen start
    // and baseline.
    auto& placed = work.placed(static_cast<const G*>(nullptr));
    placed.clear();
    int textWidth = 0;
    for (Line& line : lines) {
        line.firstPlaced = placed.size();
        int pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const G& g = src.glyph(text[i]);
            if (g.width > 0) {
                line.minX = std::min(line.minX, pen + g.left);
                line.maxX = std::max(line.maxX, pen + g.left + g.width);
                if (g.height > 0) placed.push_back({&g, pen + g.left, -g.top});
            }
            pen += g.advance;
            if (i + 1 < line.end) pen += src.kerning(text[i], text[i + 1]);
        }
        line.maxX = std::max(line.maxX, pen);
        textWidth = std::max(textWidth, line.maxX - line.minX);
    }
    const int lineHeight = src.lineHeight();
    const int blockHeight = lineHeight * int(lines.size());
    out.width = std::min(dimensions.width > 0 ? pixels(dimensions.width, true) : textWidth + 2 * outline, kMaxSide);
    out.height =
        std::min(dimensions.height > 0 ? pixels(dimensions.height, true) : blockHeight + 2 * outline, kMaxSide);

    // Align the lines.
    const int innerW = out.width - 2 * outline, innerH = out.height - 2 * outline;
    int top = outline;
    if (vAlignment == TextVAlignment::CENTER) top += (innerH - blockHeight) / 2;
    else if (vAlignment == TextVAlignment::BOTTOM) top += innerH - blockHeight;
    const int ascender = src.ascender();
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const int lineW = line.maxX - line.minX;
        int x = outline;
        if (hAlignment == TextHAlignment::CENTER) x += (innerW - lineW) / 2;
        else if (hAlignment == TextHAlignment::RIGHT) x += innerW - lineW;
        const int penX = x - line.minX;
        const int baseline = top + int(l) * lineHeight + ascender;
        const size_t last = l + 1 < lines.size() ? lines[l + 1].firstPlaced : placed.size();
        for (size_t p = line.firstPlaced; p < last; ++p) {
            placed[p].x += penX;
            placed[p].y += baseline;
        }
    }
    return out;
}

// Whole value of a non-negative float, rounded half up, without libm.
inline uint8_t roundToByte(float v) { return uint8_t(std::min(255.f, v) + 0.5f); }

// The coverage colours of `color`. The tables of the last few colours are
// kept: labels mostly share a few colours, and one with an outline or a
// shadow paints two or three in turn.
const CoverageColours& coverageColours(const Color4B& color) {
    static std::optional<CoverageColours> kept[4];
    static size_t next = 0;
    for (const auto& k : kept)
        if (k && k->color() == color) return *k;
    auto& slot = kept[next];
    next = (next + 1) % std::size(kept);
    return slot.emplace(color);
}

// Premultiplied RGBA pixels with source-over compositing.
struct Canvas {
    uint8_t* px;
    int width, height;

    void over(int x, int y, float r, float g, float b, float a) {
        if (x < 0 || y < 0 || x >= width || y >= height || a <= 0.f) return;
        uint8_t* d = &px[(size_t(y) * width + x) * 4];
        float k = 1.f - a;
        d[0] = roundToByte(r + d[0] * k);
        d[1] = roundToByte(g + d[1] * k);
        d[2] = roundToByte(b + d[2] * k);
        d[3] = roundToByte(a * 255.f + d[3] * k);
    }

    // Paints a coverage mask of the canvas size in `color` (straight alpha)
    // at offset (dx, dy), in integers: with A = coverage * alpha (of 255 *
    // 255), a channel becomes (c * A + d * (65025 - A)) / 65025, rounded.
    // Over an empty pixel the result depends on the coverage only, so it is
    // looked up.
    void paintMask(const uint8_t* mask, int dx, int dy, const Color4B& color) {
        if (color.a == 0) return;
        const uint32_t source[4] = {color.r, color.g, color.b, 255};
        const CoverageColours& alone = coverageColours(color);
        const int from = std::max(0, dx), to = std::min(width, width + dx);
        for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
            uint8_t* row = &px[size_t(y) * width * 4];
            const uint8_t* maskRow = &mask[size_t(y - dy) * width];
            for (int x = from; x < to; ++x) {
                const uint8_t m = maskRow[x - dx];
                if (!m) continue;
                uint8_t* d = row + size_t(x) * 4;
                if ((d[0] | d[1] | d[2] | d[3]) == 0) {
                    std::memcpy(d, alone.at(m), 4);
                    continue;
                }
                const uint32_t a = uint32_t(m) * color.a, keep = 65025 - a;
                for (int c = 0; c < 4; ++c) d[c] = uint8_t((source[c] * a + d[c] * keep + 32512) / 65025);
            }
        }
    }
};

// Merges the coverage of the placed TrueType glyphs into `mask` (the canvas
// size and 16 bytes more, cleared), each pixel taking the highest coverage
// over it. Glyph rows are clipped to the content box, which lies at (left,
// top) in the canvas. A row inside the box is merged in 16-byte steps: the
// coverage past its width is zero, so the bytes stepped over keep theirs.
void mergeGlyphs(const std::vector<PlacedGlyph<FontFreeType::Glyph>>& placed, uint8_t* mask, int canvasWidth, int left,
                 int top, int width, int height) {
    for (const auto& p : placed) {
        const int glyphWidth = p.glyph->width;
        const int x0 = std::max(0, -p.x), x1 = std::min(glyphWidth, width - p.x);
        const int y0 = std::max(0, -p.y), y1 = std::min(p.glyph->height, height - p.y);
        const bool whole = x0 == 0 && x1 == glyphWidth;
        for (int y = y0; y < y1; ++y) {
            uint8_t* row = mask + size_t(p.y + y + top) * canvasWidth + size_t(left);
            const uint8_t* source = p.glyph->coverage.data() + size_t(y) * p.glyph->pitch;
            if (whole) {
                uint8_t* d = row + p.x;
                for (int x = 0; x < glyphWidth; x += 16, d += 16, source += 16)
                    for (int i = 0; i < 16; ++i) d[i] = std::max(d[i], source[i]);
            } else {
                for (int x = x0; x < x1; ++x) row[p.x + x] = std::max(row[p.x + x], source[x]);
            }
        }
    }
}

// `out` becomes the mask grown by `radius` pixels (a disc).
void dilate(const std::vector<uint8_t>& mask, int w, int h, int radius, std::vector<uint8_t>& out) {
    out.resize(mask.size());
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
}

} // namespace

Label* Label::create() {
    return createAutoreleased<Label>([](Label& label) { return label.init(); });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    static const std::string program(ProgramCache::TEXTURE_COLOR_NO_MVP); // made once, not per label
    setGLProgram(ProgramCache::getInstance()->getGLProgram(program));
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
    _font = FontFreeType::get(path);
    if (!_font) {
        // get() has logged the reason once; fall back quietly afterwards.
        path = FontFreeType::SYSTEM_FONT_PATH;
        _font = FontFreeType::get(path);
    }
    _kind = _font ? FontKind::TTF : FontKind::NONE;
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
    _bmConfig = std::make_shared<const BMFontConfig>(std::move(config));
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
    Scratch& work = scratch();
    const int outline = _kind == FontKind::TTF ? _outlineSize : 0;
    const float wrapWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    const int maxWidth = wrapWidth > 0 ? std::max(1, pixels(wrapWidth) - 2 * outline) : 0;
    Layout layout;
    Texture2D* page = nullptr;
    std::optional<BMSource> bmSource; // holds the placed bitmap glyphs
    if (_kind == FontKind::TTF) {
        const float size = _ttfConfig.fontSize;
        if (!_font || !(size >= 0.5f)) return false;
        FontFreeType::SizedFace& face = _font->atSize(int(std::lround(std::min(size, 1024.f))));
        _lineHeight = face.lineHeight();
        layout = layOut(face, work, _text, maxWidth, outline, _dimensions, _hAlignment, _vAlignment);
    } else if (_kind == FontKind::BMFONT) {
        page = TextureCache::getInstance()->addImage(_bmPagePath);
        if (!page || page->getPixels().empty() || !_bmConfig) return false;
        bmSource.emplace(*_bmConfig);
        _lineHeight = bmSource->lineHeight();
        layout = layOut(*bmSource, work, _text, maxWidth, outline, _dimensions, _hAlignment, _vAlignment);
    } else {
        return false;
    }
    _lineCount = int(work.lines.size());
    const int width = layout.width, height = layout.height;
    setContentSize(Size(float(width), float(height)));
    if (width <= 0 || height <= 0 || layout.empty) {
        _texture = nullptr;
        return true;
    }

    // Shadow margins: the picture may extend beyond the content box.
    auto signedPixels = [](float v) { return v < 0 ? -pixels(-v) : pixels(v); };
    int sx = _shadowEnabled ? signedPixels(_shadowOffset.width) : 0;
    int sy = _shadowEnabled ? -signedPixels(_shadowOffset.height) : 0; // y down
    int padL = std::max(0, -sx), padR = std::max(0, sx), padT = std::max(0, -sy), padB = std::max(0, sy);

    // The texture is filled again in place unless someone else holds it too.
    if (!_texture || _texture->getReferenceCount() != 1) {
        _texture = RefPtr<Texture2D>(new Texture2D());
        _texture->release();
    }
    // Plain text is painted from its coverage straight into the texture's
    // memory; outlines, shadows and bitmap glyphs are composed on the
    // scratch canvas, which is then copied.
    Canvas canvas{nullptr, width + padL + padR, height + padT + padB};
    const size_t canvasBytes = size_t(canvas.width) * size_t(canvas.height) * 4;
    const bool plain = _kind == FontKind::TTF && outline == 0 && !_shadowEnabled;
    if (plain) {
        canvas.px = _texture->pixelsToWrite(canvas.width, canvas.height, true);
        if (!canvas.px) return false;
    } else {
        work.canvas.resize(canvasBytes);
        canvas.px = work.canvas.data();
        std::memset(canvas.px, 0, canvasBytes);
    }

    if (_kind == FontKind::TTF) {
        // The glyphs' coverage first, then the colours of the coverage:
        // where glyphs overlap, the highest coverage wins.
        std::vector<uint8_t>& mask = work.mask;
        mask.assign(size_t(canvas.width) * canvas.height + 16, 0);
        mergeGlyphs(work.ttfPlaced, mask.data(), canvas.width, padL, padT, width, height);
        if (plain) {
            const int count = canvas.width * canvas.height;
            if (_textColor.a == 0) std::memset(canvas.px, 0, canvasBytes);
            else coverageColours(_textColor).paint(canvas.px, mask.data(), count, !Texture2D::readsPixelsSoon());
        } else {
            if (outline > 0) dilate(mask, canvas.width, canvas.height, outline, work.grown);
            const uint8_t* grown = outline > 0 ? work.grown.data() : mask.data();
            if (_shadowEnabled) canvas.paintMask(grown, sx, sy, _shadowColor);
            if (outline > 0) canvas.paintMask(grown, 0, 0, _outlineColor);
            canvas.paintMask(mask.data(), 0, 0, _textColor);
        }
    } else {
        const auto& pagePx = page->getPixels();
        int pw = page->getPixelsWide(), ph = page->getPixelsHigh();
        bool pagePremultiplied = page->hasPremultipliedAlpha();
        auto paintGlyphs = [&](int dx, int dy, const Color4B* flat) {
            for (const auto& p : work.bmPlaced) {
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
    if (plain) {
        _texture->pixelsWritten();
    } else {
        const bool stored = _texture->initWithData(canvas.px, canvas.width, canvas.height, true);
        if (work.canvas.capacity() > Scratch::kKeptCanvasBytes) {
            work.canvas.clear();
            work.canvas.shrink_to_fit();
        }
        if (!stored) return false;
    }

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
