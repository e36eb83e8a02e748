/*
 * Draws a screenshot in a frame fitted to the window, with a close button, a row of further
 * buttons and an optional flash. init builds the hidden layer and the frame's scale factors, and
 * addButton sorts buttons into the close button and the row. The snapShow variants obtain a
 * texture and pass it to show, which lays out everything anew from frame to picture to buttons.
 * setControlVisibleEnabled is the common switch for the controls: show turns it on directly, or
 * the flash does so at its end, and hide turns it off.
 */
#include "KTSnapshotLayer.h"

#include "library/toolbar/KTToolbar.h"
#include "bridge/YKUtils.h"
#include "framework/button/YKButton.h"
#include "framework/nodes/YKSprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Above the frame at 0, the picture at 1 and the buttons at 2.
constexpr int kEffectZ = 10010;
// A flash picture 2 points wide spans 2000 points before the layer's own scale.
constexpr float kEffectScale = 1000;

} // namespace

KTSnapshotLayer* KTSnapshotLayer::create(const TouchCallback& onClick) {
    return engine::createAutoreleased<KTSnapshotLayer>([&](KTSnapshotLayer& layer) { return layer.init(onClick); });
}

bool KTSnapshotLayer::init(const TouchCallback& onClick) {
    if (!YKLayer::init()) return false;
    _firstEnter = true;
    _effectSprite = nullptr;
    _closeButton = nullptr;
    _buttonCallback = onClick;
    const engine::Size winSize = engine::Director::getInstance()->getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(engine::Rect(0, 0, winSize.width, winSize.height), false);
    setEnabled(false, true);
    setVisible(false);
    _frame = YKSprite::create("snapshotBg.png", true);
    // show uses the frame without a check, so a layer without one must not come into being.
    if (!_frame) return false;
    addChild(_frame, 0);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size frameSize = _frame->getContentSize();
    // Factors that stretch the frame to the visible area: a frame 640 wide in an area 960 wide
    // gets 1.5. An empty frame size gives 1 instead of a division by zero.
    _scaleToWidth = frameSize.width > 0 ? visible.width / frameSize.width : 1;
    _scaleToHeight = frameSize.height > 0 ? visible.height / frameSize.height : 1;
    // The back key is optional; without it the layer still initialises.
    if (KTToolbar* backKey = KTToolbar::createBackKey([this] { hide(true); })) addChild(backKey);
    return true;
}

void KTSnapshotLayer::onEnter() {
    YKLayer::onEnter();
    // The buttons' visibility is saved once, before hide or a flash has switched them off. Saving
    // again on a later entry could record that switched-off state as the wanted one.
    if (!_firstEnter) return;
    _firstEnter = false;
    for (YKButton* button : _buttons) button->saveCurrentVisible();
}

YKButton* KTSnapshotLayer::addButton(const char* file, int tag, float scale, float x, float y,
                                     const char* selectedSuffix1, const char* selectedSuffix2, int touchPriority) {
    YKButton* button = YKButton::create(file);
    if (!button) return nullptr;
    button->setGlobalZOrder(getGlobalZOrder());
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix1, selectedSuffix2, false);
    // With both suffixes given, the pressed pictures stand in for the movement effect.
    if (selectedSuffix1 && selectedSuffix2) button->noClickMoveEffect();
    button->setTouchPriority(touchPriority);
    button->setTouchSwallowsTouches(true);
    button->setOnClick([this](engine::Node* node, YKTouchEvent* event) { onButtonClick(node, event); });
    button->setEnabled(false, true);
    // Kept out of the row because show puts it at the frame's corner, overriding x and y. A second
    // button with this tag takes over the role.
    if (tag == KTToolbar::TAG_CLOSE) {
        _closeButton = button;
    } else {
        _buttons.push_back(button);
    }
    if (x != 0 || y != 0) button->setPosition(engine::Vec2(x, y));
    addChild(button, 2);
    return button;
}

void KTSnapshotLayer::show(engine::Texture2D* texture, bool withEffect) {
    const engine::Size textureSize = texture ? texture->getContentSize() : engine::Size();
    const float pw = textureSize.width, ph = textureSize.height;
    const engine::Size frameSize = _frame->getContentSize();
    const float fw = frameSize.width, fh = frameSize.height;
    // These sizes are divisors below. Returning here leaves a picture already on show untouched.
    if (pw <= 0 || ph <= 0 || fw <= 0 || fh <= 0) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size vis = engine::Director::getInstance()->getVisibleSize();
    const bool portrait = win.height > win.width;

    if (_snapshotSprite) _snapshotSprite->removeFromParent();
    _snapshotSprite = YKSprite::createWithTexture(texture, nullptr);
    if (!_snapshotSprite) return;
    addChild(_snapshotSprite, 1);

    // Undoes the shrinking of an earlier show, which would otherwise remain when the new frame
    // fits.
    setScale(1);
    if (portrait) {
        // The width fills the visible area and the height follows the picture's proportions, less
        // 15 points. A frame of 600 by 590 at width factor 1 with a picture of 400 by 600 gives
        // (900 - 15) / 590 = 1.5. The landscape branch does the same with the sides swapped.
        _frame->setScale(_scaleToWidth, (fw * _scaleToWidth * ph / pw - 15) / fh);
    } else {
        _frame->setScale((fh * _scaleToHeight * pw / ph - 20) / fw, _scaleToHeight);
    }
    _frame->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // Taken after scaling and moving the frame, since all the places below derive from this box.
    const engine::Rect f = _frame->getBoundingBox();

    if (_closeButton) {
        if (portrait) {
            _closeButton->setAnchorPoint(engine::Vec2(1, 1));
            _closeButton->setPosition(engine::Vec2(f.getMaxX() - 5, f.getMaxY()));
        } else {
            _closeButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _closeButton->setPosition(
                engine::Vec2(f.getMaxX() - 66 * _frame->getScaleX(), f.getMaxY() - 42 * _frame->getScaleY()));
        }
    }

    // One factor for both directions keeps the proportions: 80% of the visible width in portrait,
    // 77.5% of the visible height in landscape.
    _snapshotSprite->setScale(portrait ? vis.width / pw * 0.8f : vis.height / ph * 0.775f);
    _snapshotSprite->setAnchorPoint(engine::Vec2(0.5f, 1));
    const float pictureWidth = pw * _snapshotSprite->getScaleX();
    const float pictureHeight = ph * _snapshotSprite->getScaleY();
    // The picture hangs from its top edge. In portrait the gap above is half the spare width:
    // frame 640, picture 512 and scale 1 give (640 - 16 - 512) / 2 = 56. In landscape 40% of the
    // spare height lies above and 60% below.
    const float y = portrait ? f.getMaxY() - (f.size.width - 16 * _frame->getScaleX() - pictureWidth) * 0.5f
                             : f.getMaxY() - (f.size.height - pictureHeight) * 0.4f;
    _snapshotSprite->setPosition(engine::Vec2(win.width * 0.5f, y));
    placeButtons(f, _snapshotSprite->getBoundingBox(), _frame->getScaleY());

    // Shrinks the whole layer, buttons included. Height is looked at only when the width fits.
    if (f.size.width > vis.width) {
        setScale(vis.width / f.size.width);
    } else if (f.size.height > vis.height) {
        setScale(vis.height / f.size.height);
    }
    setVisible(true);
    if (withEffect) {
        playCameraEffect();
    } else {
        setControlVisibleEnabled(true);
    }
}

// One button sits at the picture's right edge, 20 points in; more are
// spread over the picture's width with equal gaps.
void KTSnapshotLayer::placeButtons(const engine::Rect& f, const engine::Rect& p, float frameScaleY) {
    if (_buttons.empty()) return;
    const float rowY = p.getMinY() - (p.getMinY() - (f.getMinY() + 34 * frameScaleY)) * 0.5f;
    auto width = [](YKButton* b) { return b->getContentSize().width * b->getScaleX(); };
    if (_buttons.size() == 1) {
        _buttons.front()->setPosition(engine::Vec2(p.getMaxX() - width(_buttons.front()) * 0.5f - 20, rowY));
        return;
    }
    float sum = 0;
    for (YKButton* b : _buttons) sum += width(b);
    // One gap more than buttons, so both ends get one. Two buttons of 100 on a picture 500 wide
    // leave gaps of 100 and have their centres at 150 and 350 from its left edge. Hidden buttons
    // keep their share.
    const float gap = (p.size.width - sum) / (_buttons.size() + 1);
    float x = f.origin.x + (f.size.width - p.size.width) * 0.5f;
    for (YKButton* b : _buttons) {
        x += gap + width(b) * 0.5f;
        b->setPosition(engine::Vec2(x, rowY));
        x += width(b) * 0.5f;
    }
}

void KTSnapshotLayer::snapShow(engine::Node* node, const engine::Rect& rect, bool withEffect, bool frameSize) {
    // A capture that yields no texture ends in show without any change.
    show(YKUtils::captureScreen(node, rect, frameSize), withEffect);
}

void KTSnapshotLayer::snapShow(engine::Node* node, bool withEffect, bool frameSize) {
    snapShow(node, engine::Rect(0, 0, 0, 0), withEffect, frameSize);
}

void KTSnapshotLayer::snapShow(const std::string& imagePath, bool withEffect) {
    show(YKUtils::captureScreenFromFile(imagePath), withEffect);
}

void KTSnapshotLayer::playCameraEffect() {
    if (!_effectSprite) {
        _effectSprite = YKSprite::create("snapshotEffect.png", true);
        if (!_effectSprite) {
            // Without the flash picture nothing would switch the controls on later, so it happens
            // at once.
            setControlVisibleEnabled(true);
            return;
        }
        _effectSprite->setScale(kEffectScale);
        addChild(_effectSprite, kEffectZ);
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // show may have scaled the layer, so the window's centre has to be converted into its
    // coordinates.
    _effectSprite->setPosition(convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2)));
    setControlVisibleEnabled(false);
    // A flash still running would switch the controls on in the middle of the new one.
    _effectSprite->stopAllActions();
    _effectSprite->setVisible(true);
    // The previous fade left the sprite transparent. The controls return after 0.25 + 0.3 = 0.55
    // seconds.
    _effectSprite->setOpacity(255);
    _effectSprite->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.25f), engine::Hide::create(), engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { onCameraEffectEnded(); }), nullptr));
}

void KTSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    if (_closeButton) {
        _closeButton->setEnabled(on, true);
        _closeButton->setVisible(on);
    }
    for (YKButton* button : _buttons) {
        button->setEnabled(on, true);
        if (on) {
            // Brings back the saved state rather than showing every button, so one hidden by the
            // caller before the first entry stays hidden.
            button->restoreSavedVisible();
        } else {
            button->setVisible(false);
        }
    }
    _frame->setVisible(on);
    if (_snapshotSprite) _snapshotSprite->setVisible(on);
}

void KTSnapshotLayer::hide(bool notify) {
    setVisible(false);
    setControlVisibleEnabled(false);
    if (notify && _closeButton && _buttonCallback) {
        // Calls a copy, because the callback may replace the member through setOnButtonClick while
        // it runs.
        TouchCallback callback = _buttonCallback;
        callback(_closeButton, nullptr);
    }
}

void KTSnapshotLayer::onButtonClick(engine::Node* node, YKTouchEvent* event) {
    // Hides without notifying, as the callback below already gets this click; otherwise it would
    // hear it twice.
    if (node->getTag() == KTToolbar::TAG_CLOSE) hide(false);
    if (_buttonCallback) {
        TouchCallback callback = _buttonCallback;
        callback(node, event);
    }
}
