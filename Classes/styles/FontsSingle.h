#pragma once

#include <cstdint>
#include <string>

#include "Classes/services/Singleton.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Label.h"

// One text style of the style file.
struct _fontsConfig {
    bool isCustomSize = false;
    engine::Size size;
    int hAlignment = 0; // 0 left, 1 centre, 2 right
    int vAlignment = 0; // 0 top, 1 centre, 2 bottom
    std::int32_t fontSize = 14;
    std::string fontPath;
    bool outlineEnabled = false;
    engine::Color4B outlineColor = engine::Color4B::WHITE;
    std::int32_t outlineSize = 1;
    bool shadowEnabled = false;
    engine::Color4B shadowColor = engine::Color4B::WHITE;
    engine::Size shadowOffset{2, -2};
    engine::Color4B color = engine::Color4B::WHITE;
    engine::Vec2 anchorPoint{0.5f, 0.5f};
};

// Builds the game's styled labels from the named text styles of
// "game/json/fonts_css_day.json" and the text ids ("fid…") of the text-style
// table. The file is read once; every lookup parses it anew. Labels render at
// twice the requested size and are scaled by 0.5. Every builder returns a
// label: without the style (or its font) it falls back to the system font.
// Main thread only.
class FontsSingle : public Singleton<FontsSingle> {
    friend class Singleton<FontsSingle>;

public:
    static constexpr const char* STYLE_FILE = "game/json/fonts_css_day.json";
    static constexpr const char* DEFAULT_STYLE = "defaultCssStyle";

    ~FontsSingle() override = default;

    // Reads the style file again (empty text when it is missing).
    void initFontsCssString();

    // Fills `config` from the style `styleName`; false (config untouched)
    // when the file does not parse, has no entry list or no such entry.
    bool getFontsConfig(const std::string& styleName, _fontsConfig& config) const;

    // Text-style table rows, looked up without inserting anything.
    bool isFontsTemplateExist(const std::string& fid) const;
    // The row's style, or "defaultCssStyle" without a row.
    std::string getCssStyleFromFontsTemplate(const std::string& fid) const;
    // The row's value, or "" without a row.
    std::string getValueFromFontsTemplate(const std::string& fid) const;

    // A system-font label at `size` points (rendered at twice, scaled 0.5),
    // anchored at its middle.
    engine::Label* initSystemLable(int size, engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment,
                                   const std::string& text, const engine::Color4B& color);
    // The label of a named style; a size below 1 takes the style's own size.
    engine::Label* initLabelFromCssStyle(const std::string& styleName, const std::string& text, int size);
    // The label of the text id's style with the caller's text.
    engine::Label* initLabelFromFidAndValue(const std::string& fid, const std::string& text, int size);
    // The label of the text id's style showing the row's value ("error" without a row).
    engine::Label* initTemValueLabelFromFid(const std::string& fid, int size);

    // Builds a styled label in place of the layout's placeholder label
    // `childName` (a child of `layoutNode`), from the text id the layout
    // stored on it, at half its font size; added to `parent` at the
    // placeholder's z-order, anchor and position. Null when there is no such
    // label or no parent.
    engine::Label* initLabelFromJsonFidAndLabel(const std::string& childName, const std::string& text,
                                                engine::Node* layoutNode, engine::Node* parent);
    // The text id's value label at the position and z-order of the child
    // `childName` of `layoutNode`, added to `parent`. Null when there is no
    // such child or no parent.
    engine::Label* initLabelOnlyFromFidAndLabel(const std::string& fid, const std::string& childName,
                                                engine::Node* layoutNode, engine::Node* parent);
    // Adds the text id's value label at the centre of `node` plus `offset`, at z-order 1000.
    void initLabelIntoCenterNode(engine::Node* node, const std::string& fid, const engine::Vec2& offset);
    // Gives `label` the outline, shadow and text colour of the text id's style.
    void resetLabelStyleFromFid(engine::Label* label, const std::string& fid);

protected:
    FontsSingle();

private:
    std::string _fontsCssString;
};
