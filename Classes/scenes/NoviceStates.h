#pragma once

#include "GameState.h"

// Tutorial step one on "game/tmx/game_novice_1.tmx": the piece "Shape018"
// aimed at tile (5, 5) with the overlay.
class OneNoviceState : public GameState {
public:
    static OneNoviceState* create();

    void execute() override;
    void doEventNoviceCompletedCallBack() override;
    void doEventNoviceCompletedCallBackBefore() override;
    int getGameStateType() const override { return 1; }

protected:
    friend class engine::Creation;
    OneNoviceState() = default;
};

// Tutorial step two on "game/tmx/game_novice_2.tmx": the board at once, the
// piece "Shape017" aimed at tile (5, 5) with the overlay after
// delayShowGuideTime (kDelayShowGuide, set by its creator).
class TwoNoviceState : public GameState {
public:
    static constexpr float kDelayShowGuide = 0.6f;

    static TwoNoviceState* create();
    ~TwoNoviceState() override;

    void execute() override;
    void exitState() override;
    void doEventNoviceCompletedCallBack() override;
    void doEventNoviceCompletedCallBackBefore() override;
    int getGameStateType() const override { return 2; }

protected:
    friend class engine::Creation;
    TwoNoviceState() = default;

private:
    void startNoviceTwoPiece(float dt);
};

// Tutorial step three on "game/tmx/game_novice_3.tmx": the piece "Shape023"
// aimed at tile (5, 4) without overlay; normal play follows at once, on the
// board it leaves.
class ThreeNoviceState : public GameState {
public:
    static ThreeNoviceState* create();

    void execute() override;
    void doEventNoviceCompletedCallBack() override;
    // A restart during this step finishes the tutorial. The restart counts
    // the game, reports its start and deals itself, so this deals nothing.
    void doEventNovice3ResetCallBack() override;
    int getGameStateType() const override { return 3; }

protected:
    friend class engine::Creation;
    ThreeNoviceState() { delayChangeState = 0.0f; }

private:
    // Records the tutorial as done, deals the first tray when asked and
    // makes normal play the state.
    void finishTutorial(bool deal);
};
