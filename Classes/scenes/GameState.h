#pragma once

#include <string>

#include "Classes/board/StateBase.h"
#include "engine/base/Vec2.h"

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

    // Local z of the tutorial piece, the overlay and the prepared cells in
    // the scene's layout.
    static constexpr int kGuidedPieceZOrder = 5000;
    static constexpr int kGuideLayerZOrder = 999999;
    static constexpr int kPreparedCellZOrder = 2000;
    // The tile id of a prepared board that blocks a tile without a cell.
    static constexpr int kBlockedTileId = 7;

    virtual float getDelayShowGuideTime() const { return delayShowGuideTime; }
    virtual void setDelayShowGuideTime(float seconds) { delayShowGuideTime = seconds; }
    // The wait between a tutorial step's completion and the next state.
    virtual float getDelayChangeState() const { return delayChangeState; }
    virtual void setDelayChangeState(float seconds) { delayChangeState = seconds; }
    // A colour from 1 to 6, uniformly.
    virtual int getRandomColor();
    // Clears the board and lays out the prepared board of the map file:
    // tile id 0 stays free, 7 is blocked without a cell, 1 to 6 get a cell
    // of that colour; the score becomes the points of the cells made.
    virtual void initNoviceNode(const char* file);
    // The tutorial piece in the tray's middle slot, aimed at the world
    // point, with the overlay when asked.
    virtual void initBlockLayer(const std::string& shapeKey, const engine::Vec2& targetWorld, bool withOverlay);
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

    // The world centre of a board tile.
    static engine::Vec2 tileCentre(int x, int y);
    // Score 0 in the scene and its label.
    void resetScore();
    // Records the tutorial step as done and removes the overlay.
    void completeStep(int step);
    // Makes the next state the scene's, keeping this one alive through the
    // call: the scene releases it there.
    void changeState(GameState* next);

    P002* owner = nullptr;             // the scene; it outlives its state
    GuideLayer* guideLayer = nullptr;  // a child of the scene's layout, or null
    BlockLayer* guidedPiece = nullptr; // a child of the scene's layout, or null
    float delayShowGuideTime = 0.0f;
    float delayChangeState = 0.5f;

private:
    void removeGuideLayer();
    void onGuidedPiecePlaced();
    void onGuidedPieceTouched();
    void onGuidedPieceMovedBack();
};

// Normal play: entering it shows the scene's banner.
class GameNormalState : public GameState {
public:
    static GameNormalState* create();

    void execute() override;

protected:
    friend class engine::Creation;
    GameNormalState() = default;
};

// The state a game scene starts in: normal play for step 0, else the
// tutorial step 1 to 3 (NoviceStates.cpp). Autoreleased and initialised;
// null when the state cannot be made.
GameState* createGameState(int tutorialStep);
