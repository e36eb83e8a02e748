/*
 * Runs the tutorial as a chain of three game states followed by the normal one. Each state's
 * execute loads its own map and sets out one piece with its target cell, and its completion
 * callback hands over to the next state. Step two waits before setting out its piece, using a
 * scheduler entry that has to be removed with the state. createGameState enters the chain at a
 * given step.
 */
#include "NoviceStates.h"

#include "Classes/analytics/AppsflyerHelper.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {

const char kShowGuideKey[] = "startNoviceTwoPiece";

} // namespace

OneNoviceState* OneNoviceState::create() {
    return engine::createAutoreleased<OneNoviceState>([](OneNoviceState& state) { return state.initState(); });
}

void OneNoviceState::execute() {
    initNoviceNode("game/tmx/game_novice_1.tmx");
    initBlockLayer("Shape018", tileCentre(5, 5), true);
}

void OneNoviceState::doEventNoviceCompletedCallBackBefore() { completeStep(1); }

void OneNoviceState::doEventNoviceCompletedCallBack() {
    if (owner == nullptr) return;
    resetScore();
    TwoNoviceState* next = TwoNoviceState::create();
    // Set before the change of state, because execute reads the delay when it schedules the guide.
    if (next != nullptr) next->setDelayShowGuideTime(TwoNoviceState::kDelayShowGuide);
    changeState(next);
}

TwoNoviceState* TwoNoviceState::create() {
    return engine::createAutoreleased<TwoNoviceState>([](TwoNoviceState& state) { return state.initState(); });
}

// The scheduled callback captures this state, so it must be gone before the memory is. exitState
// removes it as well, when the state is left while still referenced elsewhere.
TwoNoviceState::~TwoNoviceState() { engine::Director::getInstance()->getScheduler()->unschedule(kShowGuideKey, this); }

void TwoNoviceState::execute() {
    initNoviceNode("game/tmx/game_novice_2.tmx");
    // Interval 0 and repeat 0 make this a single call, after delayShowGuideTime.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { startNoviceTwoPiece(dt); }, this, 0.0f,
                                                              0, delayShowGuideTime, false, kShowGuideKey);
}

void TwoNoviceState::exitState() {
    engine::Director::getInstance()->getScheduler()->unschedule(kShowGuideKey, this);
    GameState::exitState();
}

void TwoNoviceState::startNoviceTwoPiece(float) {
    initBlockLayer("Shape017", tileCentre(5, 5), true);
    beginPlayNovice();
}

void TwoNoviceState::doEventNoviceCompletedCallBackBefore() { completeStep(2); }

void TwoNoviceState::doEventNoviceCompletedCallBack() {
    if (owner == nullptr) return;
    resetScore();
    changeState(ThreeNoviceState::create());
}

ThreeNoviceState* ThreeNoviceState::create() {
    return engine::createAutoreleased<ThreeNoviceState>([](ThreeNoviceState& state) { return state.initState(); });
}

void ThreeNoviceState::execute() {
    initNoviceNode("game/tmx/game_novice_3.tmx");
    initBlockLayer("Shape023", tileCentre(5, 4), false);
}

void ThreeNoviceState::doEventNoviceCompletedCallBack() { finishTutorial(true); }

void ThreeNoviceState::doEventNovice3ResetCallBack() { finishTutorial(false); }

// Both endings of step three come here: completing it deals the first pieces, while the reset
// ending passes false and deals none.
void ThreeNoviceState::finishTutorial(bool deal) {
    if (owner == nullptr) return;
    // Changing the state may drop the owner's reference to this one; keep holds it until the
    // method returns.
    engine::RefPtr<GameState> keep(this);
    AppsflyerHelper::trackEvent("Tutorial Complete");
    PUtils::setNoviceCompleted(3);
    if (deal) owner->initFirstBlockLayer(0.0f);
    changeState(GameNormalState::create());
}

// Step 0 means no tutorial and gives normal play. A number outside 0 to 3 gives null, which the
// caller has to handle.
GameState* createGameState(int tutorialStep) {
    switch (tutorialStep) {
    case 0: return GameNormalState::create();
    case 1: return OneNoviceState::create();
    case 2: {
        TwoNoviceState* state = TwoNoviceState::create();
        if (state != nullptr) state->setDelayShowGuideTime(TwoNoviceState::kDelayShowGuide);
        return state;
    }
    case 3: return ThreeNoviceState::create();
    default: return nullptr;
    }
}
