#pragma once

#include "FBModalDialog.h"

// The not-enough-gold dialog: offers a rewarded video ("video") besides the
// usual "close" and "confirm".
class LesGoldDialog : public FBModalDialog {
public:
    static constexpr const char* LAYOUT = "game/json/lessGold.json";
    static constexpr const char* VIDEO_BUTTON = "video";
    static constexpr const char* VIDEO_THROTTLE = "playVideo";
    static constexpr long VIDEO_THROTTLE_MS = 500;

    // Null when the parent is null or the layout cannot be loaded; else the
    // dialog, on the parent at z 9999, opening with the zoom.
    static LesGoldDialog* showDialog(engine::Node* parent);

    // The base's buttons, then "video" asks for a rewarded video at most
    // once per 500 ms.
    void initButtonEvent() override;

protected:
    friend class engine::Creation;
    LesGoldDialog() = default;
};
