/*
 * Adds a video button to the base dialog's pair; showDialog tests the parent before loading, so no
 * layout is read in vain.
 */
#include "LesGoldDialog.h"

#include "Classes/scenes/YKLayerJsonEx.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKUtils.h"

LesGoldDialog* LesGoldDialog::showDialog(engine::Node* parent) {
    return parent ? opened(loaded<LesGoldDialog>(LAYOUT), parent) : nullptr;
}

void LesGoldDialog::initButtonEvent() {
    FBModalDialog::initButtonEvent();
    YKLayerJsonEx* layout = getLayerJson();
    YKBase* video = layout ? layout->getSubBase(VIDEO_BUTTON) : nullptr;
    // A layout without the video button still keeps the base's buttons.
    if (!video) return;
    video->setOnClick([](engine::Node*, YKTouchEvent*) {
        if (YKUtils::canClick(VIDEO_THROTTLE, VIDEO_THROTTLE_MS)) PUtils::playGetFreeVideo();
    });
}
