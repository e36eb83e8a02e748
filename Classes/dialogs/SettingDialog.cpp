/*
 * Extends the base dialog with its own buttons and a delayed hint. initButtonEvent wires the
 * clicks and sets the sound icon from the stored mute flag; a tap on "sound" flips that flag and
 * sets the icon again, so the flag is the only state behind it. The hint's timer starts when the
 * enter transition finishes and is cancelled by key in onExit.
 */
#include "SettingDialog.h"

#include "Classes/app/Common.h"
#include "Classes/scenes/P002.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr const char* kTipKey = "SettingDialog::showTips";
// One pulse cycle is six scalings of 0.15 s and the 3 s pause, 3.9 s in all.
constexpr float kPulseStep = 0.15f;
constexpr float kPulseFactor = 1.1f;
constexpr float kTipPause = 3.0f;
constexpr int kTipZAbove = 1000;
const engine::Vec2 kTipOffset(90, -90);

void playButtonSound() { Common::sound.play(FBModalDialog::BUTTON_SOUND); }

} // namespace

SettingDialog* SettingDialog::create() { return loaded<SettingDialog>(LAYOUT); }

SettingDialog* SettingDialog::showDialog(engine::Node* parent) { return parent ? opened(create(), parent) : nullptr; }

void SettingDialog::onEnterTransitionDidFinish() {
    // The callback holds a plain pointer to the dialog; scheduling under a key lets onExit cancel
    // it, so a dialog closed within 10 s shows no finger.
    scheduleOnce([this](float elapsed) { onDelayShowTips(elapsed); }, TIP_DELAY, kTipKey);
    FBModalDialog::onEnterTransitionDidFinish();
}

void SettingDialog::onExit() {
    unschedule(kTipKey);
    YKLayer::onExit();
}

void SettingDialog::initButtonEvent() {
    FBModalDialog::initButtonEvent();
    YKLayerJsonEx* layout = getLayerJson();
    if (!layout) return;
    if (YKBase* refresh = YKBase::convertToYKBase(layout->getSubNode("refresh"))) {
        refresh->setOnClick([this](engine::Node*, YKTouchEvent*) { onClickRefresh(); });
    }
    if (YKBase* next = YKBase::convertToYKBase(layout->getSubNode("continue"))) {
        next->setOnClick([this](engine::Node*, YKTouchEvent*) {
            playButtonSound();
            closeMySelf();
        });
    }
    YKBase* sound = YKBase::convertToYKBase(layout->getSubNode("sound"));
    if (sound) sound->setOnClick([this](engine::Node* node, YKTouchEvent*) { onClickSound(node); });
    setClickOutsideClose(true);
    // The picture in the layout file may not match the stored setting, so the icon is set once at
    // wiring time. A missing or non-sprite node casts to null, which refreshSound ignores.
    refreshSound(dynamic_cast<YKSprite*>(layout->getSubNode("sound")));
}

void SettingDialog::onClickRefresh() {
    engine::RefPtr<SettingDialog> keepAlive(this); // the restart may rebuild the scene
    playButtonSound();
    // Over anything but the game scene there is no game to restart.
    if (auto* scene = dynamic_cast<P002*>(getParent())) scene->resetGame(true);
    closeMySelf();
}

void SettingDialog::onClickSound(engine::Node* node) {
    playButtonSound();
    // The flag is stored first because refreshSound reads it back to choose the icon.
    YKUtils::setIsEffectMute(!YKUtils::getIsEffectMute());
    refreshSound(dynamic_cast<YKSprite*>(node));
}

void SettingDialog::refreshSound(YKSprite* sprite) {
    if (!sprite) return;
    sprite->loadSpriteTexture(YKUtils::getIsEffectMute() ? SOUND_OFF_ICON : SOUND_ON_ICON, false, true);
}

void SettingDialog::onDelayShowTips(float) {
    if (_fingerTip) return;
    YKLayerJsonEx* layout = getLayerJson();
    engine::Node* next = layout ? layout->getSubNode("continue") : nullptr;
    if (!next || !next->getParent()) return;
    _fingerTip = YKSprite::create(FINGER_PICTURE, true);
    if (!_fingerTip) return;
    _fingerTip->setPosition(next->getPosition() + kTipOffset);
    // The finger shares the button's parent, since its position was computed in that parent's
    // coordinates, and its z lies 1000 above the button's so that it is drawn over it.
    next->getParent()->addChild(_fingerTip, next->getLocalZOrder() + kTipZAbove);
    playNodeScaleAniForever(_fingerTip, kTipPause);
}

void SettingDialog::playNodeScaleAniForever(engine::Node* node, float pause) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    // Removes a pulse from an earlier call; otherwise two endless actions would fight over the
    // scale.
    node->stopActionByTag(PULSE_ACTION_TAG);
    // The saved scale is used, not the current one, which may be caught in mid-pulse and would
    // make the node grow with each call. A saved 0.8 pulses between 0.8 and 0.88.
    const float rest = base->getSavedScale();
    const float big = rest * kPulseFactor;
    auto* cycle =
        engine::Sequence::create(engine::ScaleTo::create(kPulseStep, big), engine::ScaleTo::create(kPulseStep, rest),
                                 engine::ScaleTo::create(kPulseStep, big), engine::ScaleTo::create(kPulseStep, rest),
                                 engine::ScaleTo::create(kPulseStep, big), engine::ScaleTo::create(kPulseStep, rest),
                                 engine::DelayTime::create(pause));
    auto* forever = engine::RepeatForever::create(cycle);
    forever->setTag(PULSE_ACTION_TAG);
    node->runAction(forever);
}
