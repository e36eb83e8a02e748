/*
 * Builds a modal dialog from a JSON layout and routes its close and confirm buttons to replaceable
 * callbacks. During init the layout is loaded, centred and handed to KTModalDialog, and then the
 * buttons are wired; addAndZoomIn puts the finished dialog on screen. A click blocks the button,
 * runs the matching callback and closes the dialog, in that order.
 */
#include "FBModalDialog.h"

#include "DialogSound.h"
#include "Classes/app/GameScale.h"
#include "library/toolbar/KTToolbar.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"

void FBModalDialog::onEnter() { YKLayer::onEnter(); }

void FBModalDialog::onEnterTransitionDidFinish() { KTModalDialog::onEnterTransitionDidFinish(); }

void FBModalDialog::show(KTModalDialogAnimationType type) { KTModalDialog::show(static_cast<int>(type)); }

void FBModalDialog::addAndZoomIn(FBModalDialog* dialog, engine::Node* parent) {
    parent->addChild(dialog, DIALOG_Z);
    dialog->show(KTModalDialogAnimationZoom);
}

bool FBModalDialog::init(const std::string& path) {
    // Both callbacks are cleared here, so one assigned before init is lost; assign them
    // afterwards.
    _confirmCallback = nullptr;
    _closeButtonCallback = nullptr;
    const bool loaded = initFromJsonFile(path);
    if (loaded) {
        initButtonEvent();
        setKeyEscapeClose(false);
    }
    return loaded;
}

bool FBModalDialog::initFromJsonFile(const std::string& path) {
    YKLayerJsonEx* layer = YKLayerJsonEx::create(path);
    if (!layer) {
        engine::log(engine::LOG_ERROR, "FBModalDialog", "cannot load the dialog layout %s", path.c_str());
        return false;
    }
    _layerJson = layer;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // With the anchor in the middle and honoured for positioning, the layout's centre lands on the
    // window's centre, at 480, 320 in a window of 960 by 640.
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(engine::Vec2(win.width * 0.5f, win.height * 0.5f));
    layer->setScale(TO_SCALE_HEIGHT);
    if (!KTModalDialog::init(layer, true)) {
        _layerJson = nullptr; // the autoreleased layout goes with its pool
        return false;
    }
    return true;
}

void FBModalDialog::initButtonEvent() {
    if (!_layerJson) return;
    if (YKBase* close = YKBase::convertToYKBase(_layerJson->getSubNode(CLOSE_BUTTON))) {
        close->nodeInstance()->setTag(KTToolbar::TAG_CLOSE);
        // The handler holds a plain pointer to the dialog, so it must not run once the dialog is
        // gone.
        close->setOnClick([this](engine::Node* node, YKTouchEvent* event) { onClickClose(node, event); });
    }
    if (YKBase* confirm = YKBase::convertToYKBase(_layerJson->getSubNode(CONFIRM_BUTTON))) {
        confirm->setOnClick([this](engine::Node* node, YKTouchEvent* event) { onClickConfirm(node, event); });
    }
}

namespace {

// One click per button: the clicked button takes no further touches.
void stopFurtherClicks(engine::Node* node) {
    YKBase* base = YKBase::convertToYKBase(node);
    // A second tap while the dialog is closing would otherwise run the callback again.
    if (base && base->isClickAble()) base->setClickAble(false);
}

} // namespace

void FBModalDialog::onClickClose(engine::Node* node, YKTouchEvent* event) {
    // The callback may remove the dialog; keep it alive to the end.
    engine::RefPtr<FBModalDialog> keepAlive(this);
    stopFurtherClicks(node);
    playDialogSound(BUTTON_SOUND);
    doEventClickClose();
    closeMySelf();
}

void FBModalDialog::onClickConfirm(engine::Node* node, YKTouchEvent* event) {
    // The callback may drop the last other reference to the dialog, and closeMySelf still needs
    // the object after it.
    engine::RefPtr<FBModalDialog> keepAlive(this);
    stopFurtherClicks(node);
    // Runs before the close, so the callback receives a dialog that has not yet been closed by
    // this click. No sound is played on this path.
    doEventClickConfirm();
    closeMySelf();
}

void FBModalDialog::doEventClickConfirm() {
    if (_confirmCallback) {
        ButtonCallback callback = _confirmCallback; // the callback may replace itself
        callback(this);
    }
}

void FBModalDialog::doEventClickClose() {
    if (_closeButtonCallback) {
        // Calls a copy, because a callback that assigns a new function to the member would
        // otherwise destroy itself while running.
        ButtonCallback callback = _closeButtonCallback;
        callback(this);
    }
}

void FBModalDialog::closeMySelf() {
    close(CLOSE_AS_OPENED);
    engine::Director::getInstance()->purgeCachedData();
}
