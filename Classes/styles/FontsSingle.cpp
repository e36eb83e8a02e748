/*
 * Turns text ids and style names into engine labels. A text id leads to a table row, the row names
 * a style, and getFontsConfig reads that style from the JSON text loaded at construction. The
 * builders that take a text id all end in initLabelFromCssStyle, which picks the style's font or
 * falls back to initSystemLable. The layout methods then place the finished label, and
 * resetLabelStyleFromFid restyles an existing one.
 */
#include "FontsSingle.h"

#include "Classes/config/FontsTemplate.h"
#include "GameFont.h"
#include "RapidJsonUtils.h"
#include "RefText.h"
#include "StyleDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kTag = "FontsSingle";
// Used only when the style is missing and the caller gave no size of 1 or more.
constexpr int kFallbackSize = 18;

// The parsed style colours have no alpha of their own, so they are made fully opaque.
engine::Color4B opaque(const engine::Color3B& color) { return engine::Color4B(color, 255); }

// A plain cast, so the enum must number the sides as the config does: 0 left, 1 centre, 2 right.
engine::TextHAlignment hAlignmentOf(int value) { return static_cast<engine::TextHAlignment>(value); }

engine::TextVAlignment vAlignmentOf(int value) { return static_cast<engine::TextVAlignment>(value); }

} // namespace

FontsSingle::FontsSingle() {
    GameFont::install();
    initFontsCssString();
}

void FontsSingle::initFontsCssString() { _fontsCssString = StyleDocument::loadText(STYLE_FILE, kTag); }

bool FontsSingle::getFontsConfig(const std::string& styleName, _fontsConfig& config) const {
    StyleDocument document(_fontsCssString);
    // The entry belongs to the local document, so all values are copied into config before the
    // method returns.
    const rapidjson::Value* entry = document.findEntry(styleName);
    if (entry == nullptr) {
        return false;
    }
    using J = RapidJsonUtils;
    config.isCustomSize = J::rapidJson_getBool(*entry, "IsCustomSize", false);
    config.size = J::parseJsonSize(*entry, "Size");
    config.hAlignment = J::parseJsonTextHAlignment(*entry);
    config.vAlignment = J::parseJsonTextVAlignment(*entry);
    config.fontSize = J::rapidJson_getInt(*entry, "FontSize", 14);
    const rapidjson::Value* font = J::findObject(*entry, "FontResource");
    // An entry without a font resource leaves the path empty, which sends initLabelFromCssStyle to
    // the system font.
    config.fontPath = font != nullptr ? J::rapidJson_getString(*font, "Path", "") : "";
    config.outlineEnabled = J::rapidJson_getBool(*entry, "OutlineEnabled", false);
    config.outlineColor = opaque(J::parseJsonColor(*entry, "OutlineColor"));
    config.outlineSize = J::rapidJson_getInt(*entry, "OutlineSize", 1);
    config.shadowEnabled = J::rapidJson_getBool(*entry, "ShadowEnabled", false);
    config.shadowColor = opaque(J::parseJsonColor(*entry, "ShadowColor"));
    config.shadowOffset = engine::Size(static_cast<float>(J::rapidJson_getDouble(*entry, "ShadowOffsetX", 2)),
                                       static_cast<float>(J::rapidJson_getDouble(*entry, "ShadowOffsetY", -2)));
    config.color = opaque(J::parseJsonColor(*entry, "CColor"));
    config.anchorPoint = J::parseJsonAchor(*entry, "AnchorPoint");
    return true;
}

bool FontsSingle::isFontsTemplateExist(const std::string& fid) const { return FontsTemplate::hasRow(fid); }

std::string FontsSingle::getCssStyleFromFontsTemplate(const std::string& fid) const {
    // The row check comes first, so Tem is called only for an id that has a row.
    return isFontsTemplateExist(fid) ? FontsTemplate::Tem(fid)->cssStyle : DEFAULT_STYLE;
}

std::string FontsSingle::getValueFromFontsTemplate(const std::string& fid) const {
    return isFontsTemplateExist(fid) ? FontsTemplate::Tem(fid)->value : "";
}

engine::Label* FontsSingle::initSystemLable(int size, engine::TextHAlignment hAlignment,
                                            engine::TextVAlignment vAlignment, const std::string& text,
                                            const engine::Color4B& color) {
    // Twice the size here and the 0.5 scale below belong together: size 18 is rendered at 36 and
    // shown at 18. Changing one alone changes the size on screen.
    engine::Label* label = engine::Label::createWithSystemFont("", "", static_cast<float>(size * 2));
    if (label == nullptr) {
        return nullptr;
    }
    label->setHorizontalAlignment(hAlignment);
    label->setVerticalAlignment(vAlignment);
    label->setString(text);
    label->setScale(0.5f);
    label->setTextColor(color);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Makes setPosition place the anchor point, which the layout methods count on when they copy
    // or compute a position.
    label->setIgnoreAnchorPointForPosition(false);
    return label;
}

// There are two fallbacks. Without the style, the label is black, centred and in the system font.
// With the style but without its font file, it keeps the style's size, alignment and colour, but
// gets no outline, shadow, custom box or style anchor.
engine::Label* FontsSingle::initLabelFromCssStyle(const std::string& styleName, const std::string& text, int size) {
    _fontsConfig style;
    if (!getFontsConfig(styleName, style)) {
        engine::log(engine::LOG_WARN, kTag, "text style \"%s\" not found; system font", styleName.c_str());
        return initSystemLable(size < 1 ? kFallbackSize : size, engine::TextHAlignment::CENTER,
                               engine::TextVAlignment::CENTER, text, engine::Color4B::BLACK);
    }
    // Callers pass 0 to ask for the style's own size, which is 14 when the entry names none. This
    // must precede both uses of size below.
    if (size < 1) {
        size = style.fontSize;
    }
    if (style.fontPath.empty() || !engine::FileUtils::getInstance()->isFileExist(style.fontPath)) {
        if (!style.fontPath.empty()) {
            engine::log(engine::LOG_WARN, kTag, "font \"%s\" of text style \"%s\" not found; system font",
                        style.fontPath.c_str(), styleName.c_str());
        }
        return initSystemLable(size, hAlignmentOf(style.hAlignment), vAlignmentOf(style.vAlignment), text, style.color);
    }

    engine::Label* label = engine::Label::createWithTTF(text, style.fontPath, static_cast<float>(size * 2));
    if (label == nullptr) {
        return nullptr;
    }
    // The box is measured before the 0.5 scale, so 200 by 60 takes up 100 by 30 in the parent.
    if (style.isCustomSize) {
        label->setDimensions(style.size.width, style.size.height);
    }
    label->setHorizontalAlignment(hAlignmentOf(style.hAlignment));
    label->setVerticalAlignment(vAlignmentOf(style.vAlignment));
    if (style.outlineEnabled) {
        label->enableOutline(style.outlineColor, style.outlineSize);
    }
    if (style.shadowEnabled) {
        label->enableShadow(style.shadowColor, style.shadowOffset, 0);
    }
    label->setScale(0.5f);
    label->setTextColor(style.color);
    label->setAnchorPoint(style.anchorPoint);
    label->setIgnoreAnchorPointForPosition(false);
    return label;
}

// An id without a row is only logged: the caller's text still appears, in the default style.
engine::Label* FontsSingle::initLabelFromFidAndValue(const std::string& fid, const std::string& text, int size) {
    if (!isFontsTemplateExist(fid)) {
        engine::log(engine::LOG_WARN, kTag, "text id \"%s\" has no row; style %s", fid.c_str(), DEFAULT_STYLE);
    }
    return initLabelFromCssStyle(getCssStyleFromFontsTemplate(fid), text, size);
}

engine::Label* FontsSingle::initTemValueLabelFromFid(const std::string& fid, int size) {
    if (!isFontsTemplateExist(fid)) {
        engine::log(engine::LOG_WARN, kTag, "text id \"%s\" has no row; showing \"error\"", fid.c_str());
        // Shows the word "error" on screen, so a missing id is noticed while the caller still gets
        // a label.
        return initLabelFromCssStyle(DEFAULT_STYLE, "error", size);
    }
    const FontsTemplate* row = FontsTemplate::Tem(fid);
    return initLabelFromCssStyle(row->cssStyle, row->value, size);
}

engine::Label* FontsSingle::initLabelFromJsonFidAndLabel(const std::string& childName, const std::string& text,
                                                         engine::Node* layoutNode, engine::Node* parent) {
    engine::Node* child = layoutNode != nullptr ? layoutNode->getChildByName(childName) : nullptr;
    // The cast gives null both for a missing child and for one that is not a label, so the test
    // below covers both.
    auto* placeholder = dynamic_cast<engine::Label*>(child);
    if (placeholder == nullptr || parent == nullptr) {
        engine::log(engine::LOG_WARN, kTag, "no placeholder label \"%s\" or no parent; nothing added",
                    childName.c_str());
        return nullptr;
    }
    auto* userText = dynamic_cast<RefText*>(placeholder->getUserObject());
    // A placeholder without a RefText yields an empty id, and the row lookup then decides the
    // style as for any other id.
    std::string fid = userText != nullptr ? userText->getText() : "";
    // Placeholder fonts are taken as double size, like the labels built here: 36 gives 18, which
    // the builder doubles again. A font size below 2 gives 0 and so the style's own size.
    int size = static_cast<int>(placeholder->getTTFConfig().fontSize) / 2;
    engine::Label* label = initLabelFromFidAndValue(fid, text, size);
    if (label == nullptr) {
        return nullptr;
    }
    // Replaces the anchor set from the style, so the label sits just as the placeholder does. The
    // position is copied unconverted, so parent should share the coordinate space of layoutNode.
    // The placeholder itself stays in the layout.
    label->setAnchorPoint(placeholder->getAnchorPoint());
    label->setPosition(placeholder->getPosition());
    parent->addChild(label, placeholder->getLocalZOrder());
    return label;
}

// Any kind of node can mark the place here, as only its position and z-order are read. The anchor
// stays the one the label was built with, and the size is the style's own.
engine::Label* FontsSingle::initLabelOnlyFromFidAndLabel(const std::string& fid, const std::string& childName,
                                                         engine::Node* layoutNode, engine::Node* parent) {
    engine::Node* child = layoutNode != nullptr ? layoutNode->getChildByName(childName) : nullptr;
    if (child == nullptr || parent == nullptr) {
        engine::log(engine::LOG_WARN, kTag, "no child \"%s\" or no parent; nothing added", childName.c_str());
        return nullptr;
    }
    engine::Label* label = initTemValueLabelFromFid(fid, 0);
    if (label == nullptr) {
        return nullptr;
    }
    label->setPosition(child->getPosition());
    parent->addChild(label, child->getLocalZOrder());
    return label;
}

void FontsSingle::initLabelIntoCenterNode(engine::Node* node, const std::string& fid, const engine::Vec2& offset) {
    // Unlike the other builders, this one adds nothing for an id without a row, so no "error" text
    // appears.
    if (node == nullptr || !isFontsTemplateExist(fid)) {
        engine::log(engine::LOG_WARN, kTag, "text id \"%s\" has no row or no node; nothing added", fid.c_str());
        return;
    }
    engine::Label* label = initTemValueLabelFromFid(fid, 0);
    if (label == nullptr) {
        return;
    }
    const engine::Size& size = node->getContentSize();
    // Half the content size is the node's centre in its own space: 200 by 80 with offset (0, 10)
    // gives (100, 50).
    label->setPosition(engine::Vec2(size.width * 0.5f + offset.x, size.height * 0.5f + offset.y));
    node->addChild(label, 1000);
}

// Font, size, alignment and anchor stay as they are. An outline or shadow the label already has
// also stays when the style enables none.
void FontsSingle::resetLabelStyleFromFid(engine::Label* label, const std::string& fid) {
    _fontsConfig style;
    // The order matters: the row must be known to exist before Tem is read, and style is filled
    // only by the last test.
    if (label == nullptr || !isFontsTemplateExist(fid) || !getFontsConfig(FontsTemplate::Tem(fid)->cssStyle, style)) {
        engine::log(engine::LOG_WARN, kTag, "text id \"%s\" has no row or style, or no label; unchanged", fid.c_str());
        return;
    }
    if (style.outlineEnabled) {
        label->enableOutline(style.outlineColor, style.outlineSize);
    }
    if (style.shadowEnabled) {
        label->enableShadow(style.shadowColor, style.shadowOffset, 0);
    }
    label->setTextColor(style.color);
}
