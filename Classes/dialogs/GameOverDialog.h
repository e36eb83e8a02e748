#pragma once

#include <functional>

#include "FBModalDialog.h"

// The dialog that ends a game: the best score, this game's score counted up
// from 0 with the star sound, the new-record badge and burst, the end-of-game
// analytics, and the buttons new game ("continue"), rating ("like"),
// sharing the score picture ("share") and "rank" (its sound only). Opening
// it deletes the saved game. Shown once per game.
class GameOverDialog : public FBModalDialog {
public:
    // What the dialog needs of the game scene; the scene fills it in.
    struct GameScene {
        engine::Node* node = nullptr;       // the dialog's parent
        std::function<bool()> isGameOver;   // the scene's game-over flag
        std::function<void()> setGameOver;  // sets that flag
        std::function<bool()> isNewRecord;  // this game beat the best score
        std::function<int()> getScore;      // this game's score
        std::function<void(bool fromPause)> resetGame;
        std::function<void()> statisFaceBookGameInformation;  // games-played milestones
    };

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
    static GameOverDialog* showDialog(const GameScene& scene);

    void onEnter() override;
    // The record effect, the analytics and the score count-up.
    void onEnterTransitionDidFinish() override;
    // Stops the star sound.
    void onExit() override;

    // Marks the scene's game over, fills the scores in, wires the buttons
    // and deletes the saved game.
    virtual void initFromBase(const GameScene& scene);

protected:
    GameOverDialog() = default;

private:
    bool isNewRecord() const { return _scene.isNewRecord && _scene.isNewRecord(); }
    int score() const { return _scene.getScore ? _scene.getScore() : 0; }
    void setLabel(const char* name, int value);
    void sendEndOfGame();
    void countScoreUp();
    void onClickContinue();
    void onClickLike();
    void onClickShare();

    GameScene _scene;
};
