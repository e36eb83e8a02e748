/*
 * Shows a content node above a fading mask and takes it away again. Opening restores the content's
 * enabled state, fades the mask in and animates the content, whose last action reports the dialog
 * as shown. Closing disables the content, runs the close callback, then animates out while delayed
 * actions on the dialog hide and optionally remove it. The content's enabled state doubles as the
 * open flag that close and touchBegan test, and its saved scale is the reference for the
 * animations. Back key and outside taps can both be routed to invokeOrClose.
 */
#include "KTModalDialog.h"

#include "library/toolbar/KTToolbar.h"
#include "bridge/YKUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr int kContentZ = 100;
constexpr int kMaskZ = 1;
constexpr int kBackKeyToolbarZ = -1;
// Counted from the close: the content animations take at most 0.5 s, so hiding at 0.6 s lets them
// finish, and removal follows at 0.7 s. A mask duration above 0.6 s is cut off by the hide.
constexpr float kHideDelay = 0.6f;
constexpr float kRemoveDelay = 0.7f;

engine::Rect windowRect() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return engine::Rect(0, 0, size.width, size.height);
}

} // namespace

KTModalDialog* KTModalDialog::create(YKBase* content, bool autoRemove) {
    return engine::createAutoreleased<KTModalDialog>(
        [&](KTModalDialog& dialog) { return dialog.init(content, autoRemove); });
}

KTModalDialog::~KTModalDialog() = default;

void KTModalDialog::onEnterTransitionDidFinish() { YKLayer::onEnterTransitionDidFinish(); }

bool KTModalDialog::init(YKBase* content, bool autoRemove) {
    if (!content || !content->nodeInstance()) {
        engine::log(engine::LOG_ERROR, "KTModalDialog", "a dialog needs a content node");
        return false;
    }
    if (!YKLayer::init()) return false;
    _maskOpacity = 150;
    _maskDuration = 0.5f;
    _autoRemove = autoRemove;
    _shown = false;
    _backKeyToolbar = nullptr;
    _closeCallback = nullptr;
    _shownCallback = nullptr;
    // show returns at once on a visible dialog, so it has to start hidden.
    setVisible(false);

    setClickAble(true);
    setTouchSwallowsTouches(true);
    noClickMoveEffect();
    setCustomizeTouchRect(windowRect(), false);

    _mask = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    _mask->setOpacity(0);
    addChild(_mask, kMaskZ);

    _content = content;
    // Saved before any animation alters the node; show and close animations read the saved scale
    // back.
    _content->saveCurrentScale();
    _content->saveCurrentPosition();
    _content->saveCurrentRotation();
    _content->setClickAble(true);
    _content->noClickMoveEffect();
    _content->setTouchSwallowsTouches(true);
    // The state is saved before the content is disabled, so show can restore it. Until then close
    // does nothing.
    _content->saveCurrentEnabled(true);
    _content->setEnabled(false, true);
    addChild(_content->nodeInstance(), kContentZ);

    setKeyEscapeClose(true);
    return true;
}

void KTModalDialog::show(int type) {
    // The dialog stays visible until the delayed hide, so a show during the close animation is
    // ignored too.
    if (isVisible()) return;
    _shownAnimationType = type;
    _shown = false;
    // The opening animation makes the content visible again through its Show action; a subclass
    // that handles another type must do so itself and call onDialogShown.
    getContentNode()->setVisible(false);
    _content->restoreSavedEnabled(true);
    setVisible(true);
    stretchMaskOverWindow();
    doShowMaskLayer();
    doShowAnimation(_shownAnimationType);
}

// The window in the space the mask is placed in, so that the mask covers it
// wherever the dialog lies.
void KTModalDialog::stretchMaskOverWindow() {
    // With the dialog moved to (100, 50), unscaled and under untransformed parents, the mask goes
    // to (-100, -50) at window size. Recomputed at each show because the dialog may have moved.
    const engine::Rect area = RectApplyAffineTransform(windowRect(), getWorldToNodeAffineTransform());
    _mask->setContentSize(area.size);
    _mask->setPosition(area.origin);
}

void KTModalDialog::doShowMaskLayer() {
    // Stops a fade still running, so that two fades do not drive the opacity at once.
    _mask->stopAllActions();
    _mask->runAction(engine::FadeTo::create(_maskDuration, _maskOpacity));
}

void KTModalDialog::doHideMaskLayer() {
    _mask->stopAllActions();
    _mask->runAction(engine::FadeTo::create(_maskDuration, 0));
}

void KTModalDialog::doShowAnimation(int type) {
    engine::Node* node = getContentNode();
    const float sx = _content->getSavedScaleX();
    const float sy = _content->getSavedScaleY();
    node->stopAllActions();
    node->setScale(sx * 0.5f, sy * 0.5f);
    // Runs as the last step on the content node. Closing with a base-class animation stops that
    // node's actions, so a dialog closed while opening never reports itself shown.
    auto shown = engine::CallFunc::create([this] { onDialogShown(); });
    if (type == KTModalDialogAnimationZoom) {
        _content->runActionFadeInSavedOpacity(0.3f, 0.0f, true, 0, false);
        node->runAction(engine::Sequence::create(engine::Show::create(),
                                                 engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, sx, sy)),
                                                 shown, nullptr));
    } else if (type == KTModalDialogAnimationPop) {
        _content->runActionFadeInSavedOpacity(0.3f, 0.0f, true, 0, false);
        // Relative to the saved scale the content goes 0.5, 1.2, 0.8, 1 in 0.4 s, ending exactly
        // at the saved size.
        node->runAction(engine::Sequence::create(engine::Show::create(),
                                                 engine::ScaleTo::create(0.2f, sx * 1.2f, sy * 1.2f),
                                                 engine::ScaleTo::create(0.1f, sx * 0.8f, sy * 0.8f),
                                                 engine::ScaleTo::create(0.1f, sx, sy), shown, nullptr));
    }
}

void KTModalDialog::onDialogShown() {
    // Set before the callback, so isShown is already true inside it.
    _shown = true;
    if (_shownCallback) {
        DialogCallback callback = _shownCallback; // the callback may replace itself
        callback(this);
    }
}

void KTModalDialog::close(int type) {
    if (!_content || !_content->isEnabled()) return;
    // The close callback may remove the dialog; keep it alive to the end.
    engine::RefPtr<KTModalDialog> keepAlive(this);
    // Disabled before the callback runs, so a close called from within it returns at the check
    // above and the callback is not run twice.
    _content->setEnabled(false, true);
    // Must precede doCloseHide, which queues the hide and removal on this same node.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == CLOSE_AS_OPENED ? _shownAnimationType : type);
}

void KTModalDialog::doEventClosed() {
    if (_closeCallback) {
        // Copied so that a callback replacing itself does not destroy the function being executed.
        DialogCallback callback = _closeCallback;
        callback(this);
    }
}

void KTModalDialog::doCloseHide() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kHideDelay), engine::Hide::create(), nullptr));
    // A second sequence running beside the first: removal comes 0.7 s after the close, not 0.7 s
    // after the hide.
    if (_autoRemove) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create(true),
                                           nullptr));
    }
}

void KTModalDialog::doCloseAnimation(int type) {
    engine::Node* node = getContentNode();
    const float sx = _content->getSavedScaleX();
    const float sy = _content->getSavedScaleY();
    node->stopAllActions();
    if (type == KTModalDialogAnimationZoom) {
        _content->runActionFadeOut(0.2f, 0.3f, false, 0, false);
        node->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeOut::create(0.5f),
                                  engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 0.5f)), nullptr),
            engine::Hide::create(), nullptr));
    } else if (type == KTModalDialogAnimationPop) {
        _content->runActionFadeOut(0.2f, 0.2f, false, 0, false);
        // Swells to 1.3 times the saved scale, then shrinks to a tenth; the 0.4 s total ends
        // before the dialog is hidden.
        node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, sx * 1.3f, sy * 1.3f),
                                                 engine::ScaleTo::create(0.2f, sx * 0.1f, sy * 0.1f),
                                                 engine::Hide::create(), nullptr));
    }
}

void KTModalDialog::invokeOrClose() {
    engine::Node* contentNode = getContentNode();
    YKBase* button = nullptr;
    // The back button is tried first and wins when the content has both.
    for (int tag : {KTToolbar::TAG_BACK, KTToolbar::TAG_CLOSE}) {
        button = YKBase::convertToYKBase(YKUtils::findChildByTag(contentNode, tag));
        if (button) break;
    }
    if (!button || !button->getOnClick()) {
        close(CLOSE_AS_OPENED);
        return;
    }
    engine::Node* node = button->nodeInstance();
    // A button that has a callback but is disabled or hidden blocks the request: the dialog stays
    // open.
    if (!button->isEnabled() || !YKUtils::isVisibleInParent(node)) return;
    // The callback may remove the dialog and its button, so the node is held until the call
    // returns.
    engine::RefPtr<engine::Node> keepAlive(node);
    TouchCallback callback = button->getOnClick();
    // No touch lies behind this press, so click callbacks on these buttons must accept a null
    // event.
    callback(node, nullptr);
}

// While closing (the content disabled) the dialog claims taps on the content
// too, so they do not fall through to the nodes below as it animates out.
bool KTModalDialog::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible() || !isEnabled()) return false;
    // Declined so that the open content's own nodes can handle the touch.
    if (_content->isEnabled() && _content->containsTouchLocation(touch)) return false;
    return YKBase::touchBegan(touch, event);
}

// A callback-less click setting would switch click handling off and let
// touches outside the content through; the dialog always takes them.
void KTModalDialog::setOnClickOutside(const TouchCallback& callback) {
    setOnClick(callback);
    setClickAble(true);
}

void KTModalDialog::setClickOutsideClose(bool close) {
    // Shares one callback slot with setOnClickOutside, so either value replaces a handler set
    // there. With false, outside taps are still taken but do nothing.
    setOnClickOutside(close ? TouchCallback([this](engine::Node*, YKTouchEvent*) { invokeOrClose(); })
                            : TouchCallback());
}

void KTModalDialog::setKeyEscapeClose(bool close) {
    if (close) {
        if (_backKeyToolbar) return;
        _backKeyToolbar = KTToolbar::createBackKey([this] { invokeOrClose(); });
        // If no toolbar could be made, the pointer stays null and a later call tries again.
        if (_backKeyToolbar) addChild(_backKeyToolbar, kBackKeyToolbarZ);
    } else if (_backKeyToolbar) {
        _backKeyToolbar->removeFromParent();
        // Cleared so the getter returns no stale pointer and a later enable builds a new toolbar.
        _backKeyToolbar = nullptr;
    }
}
