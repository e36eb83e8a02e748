#pragma once

#include <memory>
#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class FontFreeType;
struct BMFontConfig;

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    int outlineSize = 0; // pixels

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline) {}
};

// Text drawn from a TrueType font (FreeType) or a text .fnt bitmap font. The
// text is laid out and rasterised on the CPU into one texture, so the content
// size is exact right after setString, with or without GL. The glyph colour
// (setTextColor) is part of the picture; the node colour (setColor) tints it.
// With dimensions of width w the text wraps at w; a height of 0 leaves the
// height free. A missing TTF falls back to the system font (DejaVu Sans).
// Colour and opacity cascade.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Always DejaVu Sans, whatever fontName says.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null (one log line) when the .fnt file or its page picture is missing or damaged.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Number of characters (code points).
    int getStringLength() const;

    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    bool setBMFontFilePath(const std::string& fntFile);
    // A label without a font yet becomes a system-font label (DejaVu Sans) at
    // this size; a bitmap-font label ignores it.
    void setSystemFontSize(float size);
    // Gives a label without a font yet the system font at its current size;
    // the name is not used (system labels are always DejaVu Sans).
    void setSystemFontName(const std::string& fontName);
    float getSystemFontSize() const { return _ttfConfig.fontSize; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }

    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // Colour of the glyphs themselves.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    // TTF and system labels: an outline `size` pixels wide around the glyphs.
    void enableOutline(const Color4B& color, int size = -1);
    // A copy of the glyphs (and outline) offset by `offset` pixels (y up); blur is not supported.
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);

    // Line height in pixels of the current font.
    float getLineHeight() const { return float(_lineHeight); }
    int getLineCount() const { return _lineCount; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // The rasterised text (null while the label shows nothing).
    Texture2D* getTexture() const { return _texture.get(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    Label() = default;
    void updateColor() override;
    // Lays the text out and renders it again.
    void updateContent();

private:
    enum class FontKind { NONE, TTF, BMFONT };

    bool layoutAndRender();

    FontKind _kind = FontKind::NONE;
    std::string _text;
    TTFConfig _ttfConfig;
    std::string _fontPath;         // the TTF in use (after fallback) or the .fnt file
    FontFreeType* _font = nullptr; // the face of _fontPath (TTF)
    std::string _bmPagePath;
    std::shared_ptr<const BMFontConfig> _bmConfig; // the parsed .fnt file
    Size _dimensions;
    float _maxLineWidth = 0.f;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor = Color4B::BLACK;
    int _outlineSize = 0;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    int _lineHeight = 0;
    int _lineCount = 0;

    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> _texture;
    V3F_C4B_T2F_Quad _quad;
    QuadCommand _quadCommand;
};

} // namespace engine
