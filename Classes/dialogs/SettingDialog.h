#pragma once

#include "FBModalDialog.h"

class YKSprite;

// The pause dialog of the game scene: a new game ("refresh", which restarts
// the game of the game scene it was opened on), continuing ("continue") and
// the sound-effects switch ("sound"). A tap outside the content closes it
// too. Left open for 10 s, it shows a pulsing finger beside "continue".
class SettingDialog : public FBModalDialog {
public:
    static constexpr const char* LAYOUT = "game/json/pause.json";
    static constexpr const char* SOUND_ON_ICON = "game/icon_day/icon_sound_on.png";
    static constexpr const char* SOUND_OFF_ICON = "game/icon_day/icon_sound_off.png";
    static constexpr const char* FINGER_PICTURE = "game/icon_common/item_tapfinger.png";
    static constexpr int PULSE_ACTION_TAG = 1012;
    static constexpr float TIP_DELAY = 10.0f;

    // Autoreleased and hidden; null when the layout cannot be loaded.
    static SettingDialog* create();
    // Adds the dialog to parent at z 9999 and opens it with the zoom
    // animation; null (and nothing shown) when the layout cannot be loaded.
    static SettingDialog* showDialog(engine::Node* parent);

    // Schedules the finger tip 10 s later.
    void onEnterTransitionDidFinish() override;
    // Cancels the finger tip's schedule.
    void onExit() override;
    void initButtonEvent() override;

    // Shows the icon of the stored sound-effects mute.
    virtual void refreshSound(YKSprite* sprite);
    // Shows the finger tip beside "continue", once per dialog.
    virtual void onDelayShowTips(float elapsed);
    // Pulses a framework node three times, then rests `pause` seconds, forever.
    virtual void playNodeScaleAniForever(engine::Node* node, float pause);

    YKSprite* getFingerTip() const { return _fingerTip; }

protected:
    friend class engine::Creation;
    SettingDialog() = default;

private:
    void onClickRefresh();
    void onClickSound(engine::Node* node);

    YKSprite* _fingerTip = nullptr; // a child of the layout once shown
};
