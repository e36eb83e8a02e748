// The 2.x layout reader: the options of each node kind and the general ones.
#include "YKLayerJson2x.h"

#include <cmath>
#include <cstdint>

#include "framework/button/YKButton.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/nodes/YKSprite.h"
#include "framework/button/YKSpriteImageView.h"
#include "bridge/YKUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "framework/skeleton/YKSkeletonAnimation.h"

namespace json = engine::json;

namespace {

// The "Path" of the file object under key, "" when there is none.
std::string filePath(const json::Item* entry, const char* key) {
    // The parser returns null when there is no object or no path, and a std::string must not be
    // built from null.
    const char* path = YKLayerJson2x::parseJsonFilePath(json::getItem(entry, key));
    return path ? path : "";
}

engine::Color3B colorOf(const json::Item* entry, const char* key) {
    return YKLayerJson2x::parseJsonColor(json::getItem(entry, key));
}

engine::Rect capInsetsOf(const json::Item* entry) {
    // Each missing inset counts as 0 on its own.
    return engine::Rect(json::getFloat(entry, "Scale9OriginX", 0.0f), json::getFloat(entry, "Scale9OriginY", 0.0f),
                        json::getFloat(entry, "Scale9Width", 0.0f), json::getFloat(entry, "Scale9Height", 0.0f));
}

// Puts a background into the layer's protected node, centred, at z 0.
void addBackground(YKLayer* layer, engine::Node* background) {
    // The size is read at the time of the call, so the layer must have its final size before a
    // background is added. A 200 by 100 layer puts the background at (100, 50).
    const engine::Size& size = layer->getContentSize();
    background->setPosition(size.width * 0.5f, size.height * 0.5f);
    layer->getProtectedNode()->addChild(background, 0, YKLayerJson2x::BACKGROUND_TAG);
}

} // namespace

// Applies what all node kinds share. A plain node stops halfway, at the YKBase test; the user
// string and the click settings need a YKBase.
void YKLayerJson2x::readJsonNodeOptionsGeneral(const json::Item* entry, engine::Node* node, int kind) {
    node->setTag(json::getInt(entry, "Tag", -1));
    const engine::Vec2 anchor = parseJsonAnchorPoint(json::getItem(entry, "AnchorPoint"));
    node->setAnchorPoint(anchor);
    // A layer with a zero anchor keeps its flag as it is. With another anchor the flag must be
    // off, or the position would place the layer's corner instead of its anchor point.
    if (kind == JSON_NODE_LAYER && anchor != engine::Vec2::ZERO) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(parseJsonPosition(json::getItem(entry, "Position")));
    const engine::Vec2 scale = parseJsonScale(json::getItem(entry, "Scale"));
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    node->setRotation(Json_getFloatRound2(entry, "Rotation", 0.0f));
    const float skewX = Json_getFloatRound2(entry, "RotationSkewX", 0.0f);
    float skewY = Json_getFloatRound2(entry, "RotationSkewY", 0.0f);
    // Nearly equal skews are made equal, so that a small difference in the file does not shear the
    // node: 10.1 and 10.3 differ by 0.2 and both become 10.1, while 10 and 10.5 stay apart.
    if (std::fabs(skewX - skewY) < 0.25f) skewY = skewX;
    node->setRotationSkewX(skewX);
    node->setRotationSkewY(skewY);
    // For labels the same key is the text colour, which the label reader sets with setTextColor;
    // setting it here too would apply it twice.
    if (kind != JSON_NODE_LABEL) node->setColor(colorOf(entry, "CColor"));
    node->setVisible(json::getBool(entry, "VisibleForFrame", true));
    // The mask keeps the low eight bits and does not clamp: 255 stays 255, but 256 becomes 0.
    node->setOpacity(static_cast<uint8_t>(json::getInt(entry, "Alpha", 255) & 0xFF));

    auto* base = dynamic_cast<YKBase*>(node);
    if (!base) {
        // Plain nodes keep their animation action tag in the user data.
        node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(json::getInt(entry, "ActionTag", 0))));
        return;
    }
    base->setUserString(json::getString(entry, "UserData", ""));
    base->setAnimationActionTag(json::getInt(entry, "ActionTag", 0));
    // The mere presence of the key makes the node clickable; its value is not read here.
    if (json::getItem(entry, "CallBackName")) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        const engine::Size& size = node->getContentSize();
        // The touch area is built from the content size at this moment, so a size set later is not
        // picked up by this call.
        base->setCustomizeTouchRect(engine::Rect(0, 0, size.width, size.height), true);
    }
}

// Sets the size first, because the clip area and both backgrounds are measured from it. A node
// that is not a YKLayer gets only the size. Null is returned only for a null node.
engine::Node* YKLayerJson2x::readJsonNodeOptionsLayer(const json::Item* entry, engine::Node* node) {
    if (!node) return nullptr;
    bool sized = false;
    const engine::Size size = parseJsonSize(json::getItem(entry, "Size"), &sized);
    // Without a Size object the node keeps the size it has; a size of zero written in the file is
    // still applied.
    if (sized) node->setContentSize(size);
    auto* layer = dynamic_cast<YKLayer*>(node);
    if (!layer) return node;
    const engine::Size& area = layer->getContentSize();
    if (json::getBool(entry, "ClipAble", false)) {
        layer->setClipArea(engine::Rect(0, 0, area.width, area.height), false);
    }
    const uint8_t alpha = static_cast<uint8_t>(json::getInt(entry, "BackColorAlpha", 255) & 0xFF);
    engine::LayerColor* color = nullptr;
    // 1 is a plain colour, 2 a gradient, and any other value, the default 0 included, gives no
    // colour background.
    switch (json::getInt(entry, "ComboBoxIndex", 0)) {
    case 1:
        color =
            engine::LayerColor::create(engine::Color4B(colorOf(entry, "SingleColor"), alpha), area.width, area.height);
        break;
    case 2:
        // The direction is read with the scale parser, so a missing ColorVector gives (1, 1). This
        // create call takes no size, which is why the size is set separately below.
        color = engine::LayerGradient::create(engine::Color4B(colorOf(entry, "FirstColor"), alpha),
                                              engine::Color4B(colorOf(entry, "EndColor"), alpha),
                                              parseJsonScale(json::getItem(entry, "ColorVector")));
        if (color) color->setContentSize(area);
        break;
    default: break;
    }
    if (color) {
        // The background is positioned at the centre of the layer, which is right only if its own
        // anchor, now the middle, counts for the position.
        color->setIgnoreAnchorPointForPosition(false);
        color->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addBackground(layer, color);
    }
    // The picture does not replace the colour: with both in the file, both are added, the colour
    // first and under the same tag.
    const std::string picture = filePath(entry, "FileData");
    if (!picture.empty()) {
        engine::Node* background = nullptr;
        if (json::getBool(entry, "Scale9Enable", false)) {
            // A picture that cannot be created leaves the background null, and the layer is then
            // kept without it.
            if (engine::NineSliceSprite* sliced = engine::NineSliceSprite::create(picture, capInsetsOf(entry))) {
                sliced->setScale9Enabled(true);
                // Only the sliced picture is stretched to the layer. The plain sprite in the other
                // branch is not resized here.
                sliced->setContentSize(area);
                background = sliced;
            }
        } else {
            background = engine::Sprite::create(picture);
        }
        if (background) addBackground(layer, background);
    }
    return node;
}

// Also the first step for image views and buttons, which call it through each other. The result
// may be null or a different node than the one passed in, so callers must go on with the returned
// one.
engine::Node* YKLayerJson2x::readJsonNodeOptionsSprite(const json::Item* entry, engine::Node* node) {
    // An editor-only entry yields no node at all. A layout-only entry yields an empty plain node
    // in its place, so no picture is loaded for it.
    if (json::getBool(entry, "EditorOnly", false)) return nullptr;
    if (json::getBool(entry, "LayoutOnly", false)) return engine::Node::create();
    auto* sprite = dynamic_cast<YKSprite*>(node);
    if (!sprite) return node;
    const std::string picture = filePath(entry, "FileData");
    // Without a path the sprite keeps the picture it already has.
    if (!picture.empty()) sprite->initWithFile(picture.c_str(), true);
    sprite->setFlippedX(json::getBool(entry, "FlipX", false));
    sprite->setFlippedY(json::getBool(entry, "FlipY", false));
    const engine::BlendFunc blend = parseJsonBlendFunc(json::getItem(entry, "BlendFunc"));
    if (auto* view = dynamic_cast<YKSpriteImageView*>(sprite)) {
        view->setBlendFunc(blend);
    } else {
        sprite->setBlendFunc(blend);
    }
    return node;
}

// Runs the sprite step first and goes on only if an image view comes back. Null and the plain
// placeholder node both fail the cast and are passed on unchanged.
engine::Node* YKLayerJson2x::readJsonNodeOptionsImageView(const json::Item* entry, engine::Node* node) {
    node = readJsonNodeOptionsSprite(entry, node);
    auto* view = dynamic_cast<YKSpriteImageView*>(node);
    if (!view) return node;
    bool sized = false;
    const engine::Size size = parseJsonSize(json::getItem(entry, "Size"), &sized);
    // Comes after the picture was loaded, so that the size in the file has the last word over the
    // picture's own.
    if (sized) view->setContentSize(size);
    if (json::getBool(entry, "Scale9Enable", false)) {
        // The insets are read only for a sliced view; an ordinary one ignores the Scale9 keys.
        view->setCapInsets(capInsetsOf(entry));
        view->setScale9Enabled(true);
    }
    return node;
}

// Builds on the image view step, which in turn runs the sprite step, so FileData, size and slicing
// are handled before the button's own keys are read.
engine::Node* YKLayerJson2x::readJsonNodeOptionsButton(const json::Item* entry, engine::Node* node) {
    node = readJsonNodeOptionsImageView(entry, node);
    auto* button = dynamic_cast<YKButton*>(node);
    if (!button) return node;
    const std::string normal = filePath(entry, "NormalFileData");
    if (!normal.empty()) {
        // The normal picture is shown at once and its name is also stored. The disabled and
        // pressed pictures are only stored by name here.
        button->initWithFile(normal.c_str(), true);
        button->setNormalFileName(normal);
    }
    const std::string disabled = filePath(entry, "DisabledFileData");
    if (!disabled.empty()) button->setDisabledFileName(disabled);
    const std::string pressed = filePath(entry, "PressedFileData");
    if (!pressed.empty()) {
        button->setSelectedFileName(pressed);
        // A separate pressed picture already shows the press, so the move effect is turned off. If
        // both paths are the same, or there is no normal picture, the effect stays as it was.
        if (!normal.empty() && normal != pressed) button->noClickMoveEffect();
    }
    const char* text = json::getString(entry, "ButtonText", "");
    const std::string font = filePath(entry, "FontResource");
    const engine::Color3B textColor = colorOf(entry, "TextColor");
    const int fontSize = json::getInt(entry, "FontSize", 14);
    // With a font file the title, font, size and colour go in together. Without one they are set
    // one by one and the button keeps the font it has.
    if (!font.empty()) {
        button->setTitle(text, font.c_str(), static_cast<float>(fontSize), textColor);
    } else {
        button->setTitle(text);
        button->setTitleFontSize(static_cast<float>(fontSize));
        button->setTitleColor(textColor);
    }
    // Comes last, when the pictures and the title that belong to the state are already known to
    // the button.
    button->setEnabled(json::getBool(entry, "DisplayState", true), true);
    return node;
}

engine::Node* YKLayerJson2x::readJsonNodeOptionsLabel(const json::Item* entry, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    bool sized = false;
    const engine::Size size = parseJsonSize(json::getItem(entry, "Size"), &sized);
    // A fixed text box needs both the flag and a Size object. Otherwise the label's dimensions are
    // left alone, even if the file holds a size.
    if (json::getBool(entry, "IsCustomSize", false) && sized) label->setDimensions(size.width, size.height);
    label->setHorizontalAlignment(parseJsonTextHAlignment(entry));
    label->setVerticalAlignment(parseJsonTextVAlignment(entry));
    const int fontSize = json::getInt(entry, "FontSize", 14);
    const std::string font = filePath(entry, "FontResource");
    if (!font.empty()) {
        // Works on a copy of the present configuration, so settings other than the file and the
        // size survive.
        engine::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = font;
        config.fontSize = static_cast<float>(fontSize);
        label->setTTFConfig(config);
        // The outline is read only when a font file is given; a label with a system font skips
        // these keys.
        if (json::getBool(entry, "OutlineEnabled", false)) {
            label->enableOutline(engine::Color4B(colorOf(entry, "OutlineColor"), 255),
                                 json::getInt(entry, "OutlineSize", 1));
        }
    } else {
        label->setSystemFontSize(static_cast<float>(fontSize));
    }
    // The shadow applies to both font kinds. Its default offset is (2, -2), and its colour is
    // always opaque.
    if (json::getBool(entry, "ShadowEnabled", false)) {
        label->enableShadow(engine::Color4B(colorOf(entry, "ShadowColor"), 255),
                            engine::Size(static_cast<float>(json::getInt(entry, "ShadowOffsetX", 2)),
                                         static_cast<float>(json::getInt(entry, "ShadowOffsetY", -2))),
                            0);
    }
    // Takes the place of the setColor call that the general options leave out for labels.
    label->setTextColor(engine::Color4B(colorOf(entry, "CColor"), 255));
    // A missing key leaves the label's text alone, whereas a key with an empty string clears it.
    if (json::getItem(entry, "LabelText")) label->setString(json::getString(entry, "LabelText", ""));
    return node;
}

// A missing font path or text leaves that part of the label as it was; neither makes the entry
// fail.
engine::Node* YKLayerJson2x::readJsonNodeOptionsBMFont(const json::Item* entry, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    const std::string font = filePath(entry, "LabelBMFontFile_CNB");
    if (!font.empty()) label->setBMFontFilePath(font);
    if (json::getItem(entry, "LabelText")) label->setString(json::getString(entry, "LabelText", ""));
    return node;
}

// Takes a name instead of a finished node because the skeleton is created from its files, which
// are known only after the entry has been read.
engine::Node* YKLayerJson2x::readJsonNodeOptionsSpine(const json::Item* entry, const std::string& name) {
    if (json::getBool(entry, "EditorOnly", false)) return nullptr;
    if (json::getBool(entry, "LayoutOnly", false)) return engine::Node::create();
    const std::string file = filePath(entry, "JsonFile");
    // The atlas is expected next to the skeleton file: "hero/run.json" goes with "hero/run.atlas".
    // The preload walk derives the name in the same way, and the two must stay alike for preloaded
    // data to match.
    engine::Node* node =
        createJsonNodeByType(name, JSON_NODE_SKELETON, file, YKUtils::replace(file, ".json", ".atlas"), false);
    auto* skeleton = dynamic_cast<YKSkeletonAnimation*>(node);
    if (!skeleton) return node;
    const std::string skin = json::getString(entry, "Skin", "");
    // The skin is chosen before an animation starts, so the first frame is already drawn with it.
    if (!skin.empty()) skeleton->setSkin(skin);
    const std::string animation = json::getString(entry, "Animation", "");
    // AutoPlay and Loop both default to true, so an entry that only names an animation plays it
    // for ever. Without a name nothing is started.
    if (json::getBool(entry, "AutoPlay", true) && !animation.empty()) {
        skeleton->playAnimation(animation, json::getBool(entry, "Loop", true), 0);
    }
    return node;
}

engine::Node* YKLayerJson2x::readJsonNodeOptionsScrollLayer(const json::Item* entry, const std::string& name,
                                                            int kind) {
    const char* key = kind == JSON_NODE_SCROLLVIEW ? "ScrollDirectionType" : "DirectionType";
    // Only the exact text "Vertical" scrolls vertically. Any other value, or a missing key, gives
    // a horizontal layer. Page and list kinds use a different key than scroll views.
    const bool horizontal = std::string(json::getString(entry, key, "")) != "Vertical";
    engine::Node* node = createJsonNodeByType(name, kind, "", "", horizontal);
    // The layer options must run before the lock below, because they are what puts a background
    // into the protected node.
    if (!node || !readJsonNodeOptionsLayer(entry, node)) return nullptr;
    if (auto* layer = dynamic_cast<YKScrollLayer*>(node)) {
        // A layout background stays put while the content scrolls.
        if (layer->hasProtectedNode()) layer->lockLayerJsonBackground();
        // Written for every scroll layer, so it is also cleared for kinds that do not page.
        layer->pageMode = kind == JSON_NODE_PAGEVIEW;
    }
    return node;
}

engine::Node* YKLayerJson2x::readJsonNodeOptionsParticle(const json::Item* entry, const std::string& name) {
    engine::Node* node = createJsonNodeByType(name, JSON_NODE_PARTICLE, filePath(entry, "FileData"), "", false);
    if (auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(node)) {
        // Set even when the entry has no BlendFunc; the parser's defaults then replace the
        // blending the particle came with.
        particle->setBlendFunc(parseJsonBlendFunc(json::getItem(entry, "BlendFunc")));
    }
    return node;
}

engine::Node* YKLayerJson2x::readJsonNodeOptionsTMXTiledMap(const json::Item* entry, const std::string& name) {
    return createJsonNodeByType(name, JSON_NODE_TMXMAP, filePath(entry, "FileData"), "", false);
}

engine::Node* YKLayerJson2x::readJsonNodeOptionsLayerJson(const json::Item* entry, engine::Node* node) {
    auto* nested = dynamic_cast<YKLayerJson2x*>(node);
    // The root entry of a layout cannot read another file into the layer
    // that is being read.
    if (!nested || nested == this) return node;
    const std::string file = filePath(entry, "FileData");
    // An entry without a path keeps its node empty. A file that fails to load drops the whole
    // node, since null is returned.
    if (!file.empty() && !nested->initFromJsonFile(file)) return nullptr;
    return node;
}
