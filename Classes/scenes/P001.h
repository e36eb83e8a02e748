#pragma once

#include "PBase.h"

// The welcome scene: the logo at the top of the visible area, the best
// score, and the buttons to start a game, switch the sound effects, rate
// the game and write to support. Scene number 1 of the scene registry.
class P001 : public PBase {
public:
    static constexpr const char* LAYOUT = "game/json/p001_welcome.json";
    static constexpr const char* SOUND_ON_ICON = "game/icon_day/icon_sound_on.png";
    static constexpr const char* SOUND_OFF_ICON = "game/icon_day/icon_sound_off.png";
    static constexpr float START_FADE_SECONDS = 1.0f;

    // A new welcome scene holding data; null when it cannot be built.
    static engine::Node* createSceneNode(void* data);
    // Nothing to load ahead.
    static void asyncLoadSceneResource() {}

    bool init() override;
    GameNumber getGameNumber() override { return kGameNumberWelcome; }
    void initSceneJson(const char* file) override;
    // "sound" shows whether the sound effects are muted.
    void refreshSound();

protected:
    friend class engine::Creation;
    P001() = default;
};
