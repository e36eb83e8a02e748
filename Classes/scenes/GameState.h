#pragma once

#include "Classes/board/StateBase.h"

class BlockLayer;
class GuideLayer;
class P002;

// The game-flow state the game scene runs: normal play or a tutorial step.
// The scene owns one at a time (P002::setGameState), enters it, steps it
// every frame and makes it leave before the next one. Leaving removes the
// tutorial overlay and the tutorial piece, if the state has them.
class GameState : public StateBase {
public:
    // getGameStateType of normal play; the tutorial steps are 1 to 3.
    static constexpr int kNormalPlay = 0;

    void exitState() override;

    virtual float getDelayShowGuideTime() const { return delayShowGuideTime; }
    virtual void setDelayShowGuideTime(float seconds) { delayShowGuideTime = seconds; }
    // The wait between a tutorial step's completion and the next state.
    virtual float getDelayChangeState() const { return delayChangeState; }
    virtual void setDelayChangeState(float seconds) { delayChangeState = seconds; }
    // Called at once when a tutorial piece's drop has cleared its lines.
    virtual void doEventNoviceCompletedCallBackBefore() {}
    // Called getDelayChangeState() seconds after that.
    virtual void doEventNoviceCompletedCallBack() {}
    // Starts the overlay's finger animation when an overlay is shown.
    virtual void beginPlayNovice();
    // Called by every restart of the game.
    virtual void doEventNovice3ResetCallBack() {}
    virtual int getGameStateType() const { return kNormalPlay; }

    P002* getOwner() const { return owner; }
    void setOwner(P002* scene) { owner = scene; }
    GuideLayer* getGuideLayer() const { return guideLayer; }
    BlockLayer* getGuidedPiece() const { return guidedPiece; }

protected:
    GameState() = default;

    P002* owner = nullptr;              // the scene; it outlives its state
    GuideLayer* guideLayer = nullptr;   // a child of the scene's layout, or null
    BlockLayer* guidedPiece = nullptr;  // a child of the scene's layout, or null
    float delayShowGuideTime = 0.0f;
    float delayChangeState = 0.5f;
};

// Normal play: entering it shows the scene's banner.
class GameNormalState : public GameState {
public:
    static GameNormalState* create();

    void execute() override;

protected:
    GameNormalState() = default;
};

// The state a game scene starts in: normal play for step 0, else the
// tutorial step 1 to 3. Autoreleased and initialised; null when the state
// cannot be made.
GameState* createGameState(int tutorialStep);
