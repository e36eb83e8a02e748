#pragma once

#include "FBModalDialog.h"

class Gold;
class P002;

// The dialog that ends a game: the best score, this game's score counted up
// from 0 with the star sound, the new-record badge and burst, the end-of-game
// analytics, and the buttons new game ("continue"), rating ("like"),
// sharing the score picture ("share") and "rank" (its sound only). Opening
// it deletes the saved game. Shown once per game.
class GameOverDialog : public FBModalDialog {
public:
    static constexpr const char* LAYOUT = "game/json/game_over.json";
    static constexpr const char* STAR_SOUND = "Common:star";
    static constexpr const char* RECORD_SOUND = "Common:score";
    static constexpr const char* RECORD_PARTICLES = "particles/newRecord.plist";
    static constexpr const char* SHARE_PICTURE = "share.png";
    static constexpr int RECORD_PARTICLES_Z = 1000;
    static constexpr int MAX_COUNT_STEPS = 20;

    // Autoreleased and hidden; null when the layout cannot be loaded.
    static GameOverDialog* create();
    // Null when the scene's game is already over or the layout cannot be
    // loaded; else the dialog, on the scene at z 9999, opening with the zoom.
    static GameOverDialog* showDialog(P002* scene);

    // The record effect, the analytics and the score count-up.
    void onEnterTransitionDidFinish() override;
    // Stops the star sound.
    void onExit() override;

    // A coin widget in place of the layout's "gold_1" (hidden), and the
    // rewarded video on "viedo" (shown), throttled to one request per 500 ms.
    // Nothing when the layout has no "gold_1". Nothing in the game calls it.
    virtual void initGold();
    Gold* getGold() const { return _gold; }

    // Marks the scene's game over, fills the scores in, wires the buttons
    // and deletes the saved game.
    virtual void initFromBase(P002* scene);

protected:
    friend class engine::Creation;
    GameOverDialog() = default;

private:
    bool isNewRecord() const;
    int score() const;
    void setLabel(const char* name, int value);
    void countScoreUp();
    void onClickContinue();
    void onClickLike();
    void onClickShare();

    Gold* _gold = nullptr;  // a child of the layout once initGold ran
    P002* _scene = nullptr; // the dialog's parent, which outlives it
};
