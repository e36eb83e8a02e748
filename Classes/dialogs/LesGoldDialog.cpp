#include "LesGoldDialog.h"

#include "Classes/scenes/YKLayerJsonEx.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKUtils.h"

LesGoldDialog* LesGoldDialog::showDialog(engine::Node* parent) {
    if (!parent) return nullptr;
    auto* dialog = new LesGoldDialog();
    if (!dialog->init(LAYOUT)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    parent->addChild(dialog, 9999);
    dialog->show(KTModalDialogAnimationZoom);
    return dialog;
}

void LesGoldDialog::onEnter() { FBModalDialog::onEnter(); }

void LesGoldDialog::onEnterTransitionDidFinish() { FBModalDialog::onEnterTransitionDidFinish(); }

void LesGoldDialog::initButtonEvent() {
    FBModalDialog::initButtonEvent();
    YKLayerJsonEx* layout = getLayerJson();
    YKBase* video = layout ? layout->getSubBase(VIDEO_BUTTON) : nullptr;
    if (!video) return;
    video->setOnClick([](engine::Node*, YKTouchEvent*) {
        if (YKUtils::canClick(VIDEO_THROTTLE, VIDEO_THROTTLE_MS)) PUtils::playGetFreeVideo();
    });
}
