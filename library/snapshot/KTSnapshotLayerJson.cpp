/*
 * Shows a screenshot in a modal dialog built from a layout file. snapShow creates the dialog, adds
 * it to a parent and starts it; init checks the layout's nodes, places the picture, fits the
 * result into the visible area and only then hands the layout to KTModalDialog. Buttons are the
 * layout's sub nodes whose keys begin with "button", while "close" is handled apart. The dialog's
 * show and close hooks run the layout's animations through playStep, which goes on to the next
 * step even when an animation is absent.
 */
#include "KTSnapshotLayerJson.h"

#include "library/toolbar/KTToolbar.h"
#include "bridge/YKUtils.h"
#include "framework/layout/YKActionTimeline.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/renderer/Texture2D.h"

namespace {

constexpr const char* kLogTag = "KTSnapshotLayerJson";
constexpr float kRemoveDelay = 0.1f;
constexpr uint8_t kButtonPressOpacity = 128;

// Matches at the start only: "button2" counts, "mybutton" doesn't, and neither does a null key.
bool isButtonKey(const char* key) { return key && std::string(key).rfind("button", 0) == 0; }

} // namespace

KTSnapshotLayerJson* KTSnapshotLayerJson::snapShow(const std::string& layoutFile, engine::Texture2D* texture,
                                                   engine::Node* parent, int z) {
    // Without a parent the running scene takes the dialog. This is settled first, so nothing is
    // loaded when there is nowhere to show it.
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    if (!parent) {
        engine::log(engine::LOG_ERROR, kLogTag, "no scene to show \"%s\" in", layoutFile.c_str());
        return nullptr;
    }
    auto* dialog = engine::createAutoreleased<KTSnapshotLayerJson>(
        [&](KTSnapshotLayerJson& d) { return d.init(layoutFile, texture); });
    if (!dialog) return nullptr;
    parent->addChild(dialog, z);
    dialog->show(KTModalDialogAnimationZoom);
    return dialog;
}

KTSnapshotLayerJson* KTSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& imagePath,
                                                   engine::Node* parent, int z) {
    return snapShow(layoutFile, YKUtils::captureScreenFromFile(imagePath), parent, z);
}

bool KTSnapshotLayerJson::init(const std::string& layoutFile, engine::Texture2D* texture) {
    _layerJson = YKLayerJson::create(layoutFile);
    if (!_layerJson) {
        engine::log(engine::LOG_ERROR, kLogTag, "no layout \"%s\"", layoutFile.c_str());
        return false;
    }
    // Presence is checked here and the kind of node below, each with its own message. The later
    // methods rely on both checks and use these three nodes without testing them.
    for (const char* key : {"pic", "mainLayer", "bg"}) {
        if (!_layerJson->getSubNode(key)) {
            engine::log(engine::LOG_ERROR, kLogTag, "layout \"%s\" has no \"%s\"", layoutFile.c_str(), key);
            return false;
        }
    }
    if (!_layerJson->getSubLayer("pic") || !_layerJson->getSubLayer("mainLayer") || !_layerJson->getSubSprite("bg")) {
        engine::log(engine::LOG_ERROR, kLogTag, "layout \"%s\": \"pic\", \"mainLayer\" or \"bg\" of a wrong kind",
                    layoutFile.c_str());
        return false;
    }
    const engine::Size winSize = engine::Director::getInstance()->getWinSize();
    // The anchor has to count for the position, so that the layout's middle lands on the window's
    // middle.
    _layerJson->setIgnoreAnchorPointForPosition(false);
    _layerJson->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _layerJson->setPosition(engine::Vec2(winSize.width / 2, winSize.height / 2));
    // Must run before the fitting, which measures the frame as stretched for this picture.
    if (!placePicture(texture)) return false;
    fitIntoVisibleArea();
    return KTModalDialog::init(_layerJson, true);
}

// Fills "pic" with the picture, stretches "mainLayer" so the picture keeps
// its proportions and scales the buttons back by the same factors.
bool KTSnapshotLayerJson::placePicture(engine::Texture2D* texture) {
    const engine::Size textureSize = texture ? texture->getContentSize() : engine::Size();
    if (textureSize.width <= 0 || textureSize.height <= 0) {
        engine::log(engine::LOG_ERROR, kLogTag, "no picture to show");
        return false;
    }
    YKLayer* pic = _layerJson->getSubLayer("pic");
    // Clears whatever the layout holds in this place, so the screenshot is the only content.
    pic->getProtectedNode()->removeAllChildren();
    _pictureSprite = YKSprite::createWithTexture(texture, nullptr);
    if (!_pictureSprite) return false;
    const engine::Size area = pic->getContentSize();
    _pictureSprite->setAnchorPoint(engine::Vec2::ZERO);
    _pictureSprite->setBlendFunc(engine::BlendFunc::DISABLE);
    _pictureSprite->setOpacityModifyRGB(true);
    // Fills the area exactly, which distorts the picture until "mainLayer" is stretched below.
    _pictureSprite->setScaleX(area.width / textureSize.width);
    _pictureSprite->setScaleY(area.height / textureSize.height);
    pic->addChild(_pictureSprite);

    YKLayer* mainLayer = _layerJson->getSubLayer("mainLayer");
    const float sx = mainLayer->getScaleX();
    const float sy = mainLayer->getScaleY();
    // Stretches the longer direction. An area of 400 by 300 with a picture of 800 by 400 has
    // picture scales 0.5 and 0.75, so the layer's x scale becomes 1.5; with a y scale of 1 the
    // area then shows as 600 by 300, the picture's own 2 to 1.
    if (area.width > area.height) {
        mainLayer->setScaleX(_pictureSprite->getScaleY() / _pictureSprite->getScaleX());
    } else {
        mainLayer->setScaleY(_pictureSprite->getScaleX() / _pictureSprite->getScaleY());
    }
    // Old scale over new, 1 / 1.5 in that example, so the buttons keep their shape inside the
    // stretched layer. The untouched direction gives 1.
    const float kx = sx / mainLayer->getScaleX();
    const float ky = sy / mainLayer->getScaleY();
    if (engine::Node* close = _layerJson->getSubNode("close")) {
        close->setScale(close->getScaleX() * kx, close->getScaleY() * ky);
        close->setTag(KTToolbar::TAG_CLOSE);
        if (YKBase* button = YKBase::convertToYKBase(close)) {
            // The local variable hides the method of the same name, hence the explicit this. The
            // click callback isn't called here; doEventClosed does that.
            button->setOnClick([this](engine::Node*, YKTouchEvent*) { this->close(CLOSE_AS_OPENED); });
        }
    }
    forEachButton([kx, ky](engine::Node* node) { node->setScale(node->getScaleX() * kx, node->getScaleY() * ky); });
    return true;
}

// Shrinks "mainLayer" when the frame reaches past the visible area, by
// width first, then by height.
void KTSnapshotLayerJson::fitIntoVisibleArea() {
    // Measured in world coordinates, so the scales of the layers above the frame are included.
    YKBase* frame = YKBase::convertToYKBase(_layerJson->getSubNode("bg"));
    const engine::Size frameSize = frame->getContentRectInWorld().size;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float m = 1.0f;
    if (frameSize.width > visible.width) {
        m = visible.width / frameSize.width;
    } else if (frameSize.height > visible.height) {
        m = visible.height / frameSize.height;
    }
    YKLayer* mainLayer = _layerJson->getSubLayer("mainLayer");
    // Multiplies the present scales instead of setting new ones, which keeps the stretch from
    // placePicture. A frame 1200 wide in an area of 960 gives a factor of 0.8 both ways.
    mainLayer->setScale(mainLayer->getScaleX() * m, mainLayer->getScaleY() * m);
}

template <typename Visit>
void KTSnapshotLayerJson::forEachButton(Visit visit) const {
    // Key and node are matched by index, so a visitor must not add or remove sub nodes of the
    // layout.
    for (int i = 0; i < _layerJson->getSubNodeCount(); ++i) {
        if (isButtonKey(_layerJson->getSubKeyByIndex(i))) visit(_layerJson->getSubNodeByIndex(i));
    }
}

void KTSnapshotLayerJson::setOnButtonClick(const TouchCallback& callback) {
    // Kept as well as given to the buttons, because doEventClosed reports the close button through
    // it.
    _buttonCallback = callback;
    forEachButton([&callback](engine::Node* node) {
        YKBase* button = YKBase::convertToYKBase(node);
        if (!button) return;
        if (!node->getChildren().empty()) {
            const engine::Size size = node->getContentSize();
            const engine::Rect own(0, 0, size.width, size.height);
            // Widens the touch area to take in the first child, such as a caption beside the
            // button. The child's box is in the button's own coordinates, so the button's starts
            // at 0, 0. A button of 100 by 40 and a child box at 10, -30 of 80 by 20 join to 0, -30
            // with size 100 by 70.
            button->setCustomizeTouchRect(own.unionWithRect(node->getChildren().front()->getBoundingBox()), true);
        }
        button->setEffectOpacity(kButtonPressOpacity);
        button->setOnClick(callback);
    });
}

void KTSnapshotLayerJson::setButtonLabelString(const std::string& labelKey, const std::string& text) {
    // A key without a label is ignored.
    if (engine::Label* label = _layerJson->getSubLabel(labelKey)) label->setString(text);
}

// Runs next when the named animation reaches its last frame, or at once, before returning, when it
// has no length or can't be played. A layout may thus leave out any step without stalling the
// dialog.
void KTSnapshotLayerJson::playStep(const char* name, const std::function<void()>& next) {
    if (_layerJson->getAnimationDuration(name) <= 0) {
        next();
        return;
    }
    YKActionTimeline* timeline = _layerJson->playAnimation(name, true, false);
    if (!timeline) {
        next();
        return;
    }
    timeline->setLastFrameCallFunc(next);
}

void KTSnapshotLayerJson::doShowAnimation(int) {
    // An earlier closing may have hidden the layout.
    _layerJson->setVisible(true);
    playStep(ANI_FLASH, [this] {
        // The mask waits for the flash and then takes as long as the show animation; the duration
        // has to be set before the mask starts.
        setMaskDuration(_layerJson->getAnimationDuration(ANI_SHOW));
        KTModalDialog::doShowMaskLayer();
        playStep(ANI_SHOW, [this] { onDialogShown(); });
    });
}

void KTSnapshotLayerJson::doHideMaskLayer() {
    // Matches the mask's fading to the closing animation; a layout without one gives whatever
    // duration it reports for it.
    setMaskDuration(_layerJson->getAnimationDuration(ANI_CLOSE));
    KTModalDialog::doHideMaskLayer();
}

void KTSnapshotLayerJson::doEventClosed() {
    KTModalDialog::doEventClosed();
    engine::Node* close = _layerJson->getSubNode("close");
    // The callback gets the "close" node with a null event, after the base class has done its
    // part. A layout without that node reports nothing.
    if (close && _buttonCallback) {
        TouchCallback callback = _buttonCallback; // the callback may replace itself
        callback(close, nullptr);
    }
}

// A dialog that stays after closing is hidden whole, so it no longer
// claims touches.
void KTSnapshotLayerJson::doCloseAnimation(int) {
    playStep(ANI_CLOSE, [this] {
        if (_autoRemove) {
            // Removal follows a little after the animation's last frame, not inside its call.
            runActionDelayRemoveSelf(kRemoveDelay);
        } else {
            _layerJson->setVisible(false);
            setVisible(false);
        }
    });
}
