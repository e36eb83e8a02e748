// The game's layout layer: styled labels and themed pictures.
#include "YKLayerJsonEx.h"

#include "Classes/styles/FontsSingle.h"
#include "Classes/styles/GameFont.h"
#include "Classes/styles/RefText.h"
#include "framework/button/YKButton.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "Classes/config/FontsTemplate.h"
#include "engine/nodes/Label.h"
#include "engine/platform/KeyValueStore.h"

namespace json = engine::json;

namespace {

// A text shorter than three characters, even an empty one, compares unequal and gives false.
bool startsWithFid(const std::string& text) { return text.compare(0, 3, "fid") == 0; }

} // namespace

YKLayerJsonEx* YKLayerJsonEx::create(const std::string& file) {
    GameFont::install(); // before the reader makes the layout's labels
    return createFromJsonFile<YKLayerJsonEx>(file);
}

bool YKLayerJsonEx::isFontsTemplateExist(const std::string& fid) { return FontsTemplate::hasRow(fid); }

void YKLayerJsonEx::readJsonNodeOptionsGeneral(const json::Item* entry, engine::Node* node, int kind) {
    YKLayerJson2x::readJsonNodeOptionsGeneral(entry, node, kind);
}

// Resolves the entry's "UserData" to a style and applies it to the label. A text id with a row
// supplies the style name and perhaps the text; otherwise "UserData" itself is taken as the style
// name. Nodes that are not labels, and names without a style, go to the base reader.
engine::Node* YKLayerJsonEx::readJsonNodeOptionsLabel(const json::Item* entry, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return YKLayerJson2x::readJsonNodeOptionsLabel(entry, node);
    const std::string userData = json::getString(entry, "UserData", "");
    std::string styleName = userData;
    std::string text = json::getString(entry, "LabelText", "");
    bool layoutFontSize = false;
    if (startsWithFid(userData) && isFontsTemplateExist(userData)) {
        // The row was checked for just above, so it can be used without a null test.
        const FontsTemplate* row = FontsTemplate::Tem(userData);
        styleName = row->cssStyle;
        if (row->useValueAsText) {
            text = row->value;
            if (startsWithFid(row->value)) {
                // A list of text ids: the values of those that have a row, joined.
                text.clear();
                size_t start = 0;
                // Cuts the value at its commas. For "fid7,fid8" the first pass takes 0 to 4 and
                // restarts at 5; the second finds no comma, takes the rest up to 9 and moves to
                // 10, past the end. Ids without a row add nothing.
                while (start <= row->value.size()) {
                    size_t comma = row->value.find(',', start);
                    if (comma == std::string::npos) comma = row->value.size();
                    const std::string fid = row->value.substr(start, comma - start);
                    if (isFontsTemplateExist(fid)) text += FontsTemplate::Tem(fid)->value;
                    start = comma + 1;
                }
            }
        }
        layoutFontSize = row->useLayoutFontSize == 1;
    }

    _fontsConfig style;
    if (!FontsSingle::getInstance()->getFontsConfig(styleName, style)) {
        return YKLayerJson2x::readJsonNodeOptionsLabel(entry, node);
    }
    // Made from the raw "UserData", not from the style name it was resolved to.
    label->setUserObject(RefText::create(userData));
    bool sized = false;
    const engine::Size size = parseJsonSize(json::getItem(entry, "Size"), &sized);
    // Only the width is taken from the layout; the height is passed as 0.
    if (json::getBool(entry, "IsCustomSize", false) && sized) label->setDimensions(size.width, 0);
    label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(style.hAlignment));
    label->setVerticalAlignment(static_cast<engine::TextVAlignment>(style.vAlignment));
    // The row can ask for the layout's own font size, 14 when the entry has none; otherwise the
    // style decides.
    const int fontSize = layoutFontSize ? json::getInt(entry, "FontSize", 14) : style.fontSize;
    if (!style.fontPath.empty()) {
        // Starts from the label's current configuration, so settings other than the font file and
        // size are kept.
        engine::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = style.fontPath;
        config.fontSize = static_cast<float>(fontSize);
        label->setTTFConfig(config);
        if (style.outlineEnabled) label->enableOutline(style.outlineColor, style.outlineSize);
    } else {
        label->setSystemFontSize(static_cast<float>(fontSize));
    }
    if (style.shadowEnabled) label->enableShadow(style.shadowColor, style.shadowOffset, 0);
    label->setTextColor(style.color);
    // An empty result leaves the label's present string alone.
    if (!text.empty()) label->setString(text);
    return node;
}

// Returns before touching the picture for theme 0 or a null sprite, so callers may pass a failed
// cast.
std::string YKLayerJsonEx::applyTheme(YKSprite* sprite) {
    const int theme = engine::KeyValueStore::getInstance()->getIntegerForKey("gameTheme", 0);
    if (theme == 0 || !sprite) return "";
    std::string file = sprite->getSpriteFileName();
    // A sprite without a picture has nothing to reload.
    if (file.empty()) return "";
    // Under theme 1 a name such as "icon_day/a.png" becomes "icon_night/a.png". Another non-zero
    // theme reloads the picture under its unchanged name.
    if (theme == 1) YKUtils::replace(file, "icon_day", "icon_night");
    sprite->loadSpriteTexture(file.c_str(), false, true);
    return file;
}

engine::Node* YKLayerJsonEx::readJsonNodeOptionsSprite(const json::Item* entry, engine::Node* node) {
    // The base reader runs first because the theme is applied to the picture it has loaded.
    node = YKLayerJson2x::readJsonNodeOptionsSprite(entry, node);
    applyTheme(dynamic_cast<YKSprite*>(node));
    return node;
}

engine::Node* YKLayerJsonEx::readJsonNodeOptionsButton(const json::Item* entry, engine::Node* node) {
    node = YKLayerJson2x::readJsonNodeOptionsButton(entry, node);
    auto* button = dynamic_cast<YKButton*>(node);
    const std::string file = applyTheme(button);
    // A file name comes back only for a real button, so the pointer is not null inside.
    if (!file.empty()) {
        // The button keeps file names for its states as well, so both are set to the themed
        // picture; normal and selected look the same.
        button->setNormalFileName(file);
        button->setSelectedFileName(file);
    }
    return node;
}
