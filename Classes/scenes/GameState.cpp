#include "GameState.h"

#include <new>

#include "Classes/board/BlockLayer.h"
#include "GuideLayer.h"
#include "P002.h"

void GameState::exitState() {
    if (guideLayer) guideLayer->removeFromParentAndCleanup(true);
    guideLayer = nullptr;
    if (guidedPiece) guidedPiece->removeFromParentAndCleanup(true);
    guidedPiece = nullptr;
    StateBase::exitState();
}

void GameState::beginPlayNovice() {
    if (guideLayer) guideLayer->playNoviceAction();
}

GameNormalState* GameNormalState::create() {
    auto* state = new (std::nothrow) GameNormalState();
    if (!state) return nullptr;
    if (!state->initState()) {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}

void GameNormalState::execute() {
    if (owner) owner->showGameAds();
}

GameState* createGameState(int tutorialStep) {
    // The tutorial steps' states join here when they are built.
    return tutorialStep == 0 ? GameNormalState::create() : nullptr;
}
