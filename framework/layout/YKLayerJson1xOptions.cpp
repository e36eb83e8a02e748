// The 1.x layout reader: the options of each widget kind and the common ones.
#include "YKLayerJson1x.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/button/YKButton.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "framework/nodes/YKSprite.h"
#include "engine/nodes/Label.h"

namespace json = engine::json;

namespace {

// Only the low eight bits are kept: 256 becomes 0 and -1 becomes 255. A missing key gives 255,
// which means full colour or fully opaque.
uint8_t byteOf(const json::Item* options, const char* key) {
    return static_cast<uint8_t>(json::getInt(options, key, 255) & 0xFF);
}

// Each channel falls back by itself, so options without any of the three keys give white.
engine::Color3B colorOf(const json::Item* options, const char* r, const char* g, const char* b) {
    return engine::Color3B(byteOf(options, r), byteOf(options, g), byteOf(options, b));
}

engine::Size sizeOf(const json::Item* options) {
    return engine::Size(json::getFloat(options, "width", 0.0f), json::getFloat(options, "height", 0.0f));
}

// Colour, opacity, flips and (unless the size is ignored) the content size
// of a picture widget.
void readPictureLook(const json::Item* options, engine::Node* node) {
    node->setColor(colorOf(options, "colorR", "colorG", "colorB"));
    node->setOpacity(byteOf(options, "opacity"));
    // Flips exist only on YKSprite; for other nodes the two keys are passed over and the rest
    // still applies.
    if (auto* sprite = dynamic_cast<YKSprite*>(node)) {
        sprite->setFlippedX(json::getBool(options, "flipX", false));
        sprite->setFlippedY(json::getBool(options, "flipY", false));
    }
    // The size is ignored unless the file says otherwise, so a picture normally keeps the size it
    // already has. Callers load the picture first, so that a size from the file is set after it.
    if (!json::getBool(options, "ignoreSize", true)) node->setContentSize(sizeOf(options));
}

// An alignment in the engine's numbering 0 to 2; other numbers centre.
int alignmentOf(const json::Item* options, const char* key) {
    // The result is cast straight to the label's alignment enums, so it has to stay within 0 to 2.
    // A value of 7 or -1 becomes 1, as does a missing key.
    const int value = json::getInt(options, key, 1);
    return value >= 0 && value <= 2 ? value : 1;
}

} // namespace

// A node that is not a YKSprite, or an empty path, is left untouched.
void YKLayerJson1x::loadPicture(engine::Node* node, const std::string& path) {
    auto* sprite = dynamic_cast<YKSprite*>(node);
    if (!sprite || path.empty()) return;
    // With a sprite sheet the path is the name of a frame in it; without one it is a file to open.
    if (_spriteSheet) {
        sprite->initWithSpriteFrameName(path);
    } else {
        sprite->initWithFile(path.c_str(), true);
    }
}

// Sets every common property, so a key missing from the file resets it to the default instead of
// keeping what the node had. The node must not be null, as it is used without a check.
void YKLayerJson1x::readCommonOptions(const json::Item* options, engine::Node* node) {
    node->setLocalZOrder(json::getInt(options, "ZOrder", 0));
    node->setPosition(json::getFloat(options, "x", 0.0f), json::getFloat(options, "y", 0.0f));
    node->setScaleX(json::getFloat(options, "scaleX", 1.0f));
    node->setScaleY(json::getFloat(options, "scaleY", 1.0f));
    node->setAnchorPoint(
        engine::Vec2(json::getFloat(options, "anchorPointX", 0.5f), json::getFloat(options, "anchorPointY", 0.5f)));
    node->setRotation(json::getFloat(options, "rotation", 0.0f));
    node->setTag(json::getInt(options, "tag", 0));
    node->setVisible(json::getBool(options, "visible", true));
}

// A missing path leaves the node's picture alone, and colour, opacity, flips and size are still
// applied.
engine::Node* YKLayerJson1x::readImageOptions(const json::Item* options, engine::Node* node) {
    if (!node) return nullptr;
    if (const char* path = getJsonOptionsPath(options, "fileNameData")) loadPicture(node, path);
    readPictureLook(options, node);
    return node;
}

// A node that is not a YKButton comes back unchanged and unread, and so does null.
engine::Node* YKLayerJson1x::readButtonOptions(const json::Item* options, engine::Node* node) {
    auto* button = dynamic_cast<YKButton*>(node);
    if (!button) return node;
    // The normal picture is used twice: the button remembers its name for the normal state, and it
    // is loaded at once as the picture now shown.
    if (const char* normal = getJsonOptionsPath(options, "normalData")) {
        button->setNormalFileName(normal);
        loadPicture(button, normal);
    }
    // The pressed picture is only remembered here, not loaded. noClickMoveEffect is called just
    // for buttons that have one.
    if (const char* pressed = getJsonOptionsPath(options, "pressedData")) {
        button->setSelectedFileName(pressed);
        button->noClickMoveEffect();
    }
    if (const char* disabled = getJsonOptionsPath(options, "disabledData")) button->setDisabledFileName(disabled);
    // A title needs both keys; "text" without "fontName" sets no title. The size defaults to 20
    // and the colour to white.
    if (json::getItem(options, "text") && json::getItem(options, "fontName")) {
        button->setTitle(json::getString(options, "text", ""), json::getString(options, "fontName", ""),
                         json::getFloat(options, "fontSize", 20.0f),
                         colorOf(options, "textColorR", "textColorG", "textColorB"));
    }
    // Comes after loadPicture so that a size given in the options is applied to the loaded button.
    readPictureLook(options, button);
    return node;
}

engine::Node* YKLayerJson1x::readPanelOptions(const json::Item* options, engine::Node* node) {
    if (!node) return nullptr;
    const engine::Size size = sizeOf(options);
    node->setContentSize(size);
    auto* layer = dynamic_cast<YKLayer*>(node);
    // Clipping needs a YKLayer; another kind of node only gets the size. The clip area starts at
    // 0, 0 and covers exactly the size set above.
    if (layer && json::getBool(options, "clipAble", false)) {
        layer->setClipArea(engine::Rect(0, 0, size.width, size.height), false);
    }
    return node;
}

// Makes its own node because the direction must be known at creation. Null is returned when the
// result is not a YKScrollLayer.
engine::Node* YKLayerJson1x::readScrollOptions(const json::Item* options, const std::string& name, int kind) {
    // Only direction 1 is not horizontal; a missing key counts as 2 and so scrolls horizontally.
    const bool horizontal = json::getInt(options, "direction", 2) != 1;
    engine::Node* node = createJsonNodeByType(name, kind, "", "", horizontal);
    auto* layer = dynamic_cast<YKScrollLayer*>(node);
    if (!layer) return nullptr;
    layer->setContentSize(sizeOf(options));
    if (json::getBool(options, "editorClipAble", false)) layer->setClipArea(engine::Rect::ZERO, false);
    // Scroll views and list views share this reader; only a page view turns page mode on.
    layer->pageMode = kind == JSON_NODE_PAGEVIEW;
    return layer;
}

engine::Node* YKLayerJson1x::readLabelOptions(const json::Item* options, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    // The font settings are read from the label, changed below and handed back at the end, so
    // fields the file does not mention keep their values.
    engine::TTFConfig config = label->getTTFConfig();
    const float areaWidth = json::getFloat(options, "areaWidth", 0.0f);
    const float areaHeight = json::getFloat(options, "areaHeight", 0.0f);
    // Both sides must be given: an area of 300 by 0 sets no dimensions at all. Fractions are cut,
    // so 120.7 becomes 120.
    if (areaWidth != 0.0f && areaHeight != 0.0f) {
        label->setDimensions(std::trunc(areaWidth), std::trunc(areaHeight));
    }
    // The text colour is always opaque; transparency comes only from the node's opacity on the
    // next line.
    label->setTextColor(engine::Color4B(colorOf(options, "colorR", "colorG", "colorB"), 255));
    label->setOpacity(byteOf(options, "opacity"));
    config.fontSize = std::trunc(json::getFloat(options, "fontSize", 20.0f));
    if (json::getItem(options, "fontName")) config.fontFilePath = json::getString(options, "fontName", "");
    label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(alignmentOf(options, "hAlignment")));
    label->setVerticalAlignment(static_cast<engine::TextVAlignment>(alignmentOf(options, "vAlignment")));
    if (json::getItem(options, "text")) label->setString(json::getString(options, "text", ""));
    label->setTTFConfig(config);
    return node;
}

// "customProperty" is a text that itself holds JSON, so it is parsed a second time. The tree must
// stay alive while jsonFile and atlasFile, which point into it, are in use.
engine::Node* YKLayerJson1x::readSkeletonOptions(const json::Item* options, const std::string& name) {
    const json::Tree custom = json::parse(json::getString(options, "customProperty", ""));
    const json::Item* jsonFile = json::getItem(custom.get(), "JsonFile");
    const json::Item* atlasFile = json::getItem(custom.get(), "AtlasFile");
    // Both files are needed; with either one missing no node is made.
    if (!jsonFile || !atlasFile) return nullptr;
    engine::Node* node = createJsonNodeByType(name, JSON_NODE_SKELETON, json::getString(custom.get(), "JsonFile", ""),
                                              json::getString(custom.get(), "AtlasFile", ""), false);
    auto* skeleton = dynamic_cast<YKSkeletonAnimation*>(node);
    if (!skeleton) return node;
    const std::string skin = json::getString(custom.get(), "Skin", "");
    // The skin is chosen before the animation starts. An empty or missing "Skin" leaves the
    // skeleton's current one.
    if (!skin.empty()) skeleton->setSkin(skin);
    const std::string animation = json::getString(custom.get(), "Animation", "");
    if (!animation.empty()) skeleton->playAnimation(animation, json::getBool(custom.get(), "AniLoop", false), 0);
    return node;
}

engine::Node* YKLayerJson1x::readBMFontOptions(const json::Item* options, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    label->setColor(colorOf(options, "colorR", "colorG", "colorB"));
    label->setOpacity(byteOf(options, "opacity"));
    if (const char* font = getJsonOptionsPath(options, "fileNameData")) label->setBMFontFilePath(font);
    // Unlike in readLabelOptions, a missing "text" here empties the label instead of keeping its
    // string.
    label->setString(json::getString(options, "text", ""));
    if (!json::getBool(options, "ignoreSize", true)) label->setContentSize(sizeOf(options));
    return node;
}
