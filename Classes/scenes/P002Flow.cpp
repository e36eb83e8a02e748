// The game scene's flow after each drop: the one-place hint, greying, the
// game-over sequence and its dialog, and the tutorial's completion.
#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "Classes/app/Common.h"
#include "Classes/styles/FontsSingle.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "GameState.h"
#include "Classes/board/MapManager.h"
#include "P002.h"
#include "Classes/board/TiledMap.h"
#include "YKLayerJsonEx.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/platform/KeyValueStore.h"

namespace {

constexpr float kDeathSoundDelay = 0.4f;
// Column x of the board turns grey after 0.5 + 0.1 * x seconds: column 0 at 0.5 s and column 9 at
// 1.4 s, inside the 2 s the whole animation lasts.
constexpr float kGreyStart = 0.5f;
constexpr float kGreyColumnStep = 0.1f;
constexpr float kGameOverAnimation = 2.0f;
constexpr float kDialogFallback = 5.0f;
constexpr float kGameOverLabelRise = 120.0f;
constexpr int kGameOverInterstitial = 1;

} // namespace

// --- hint -------------------------------------------------------------------

void P002::resetOnlyOnePuzzleCanPutIntoSceneTips(float delay) {
    if (!gameState || gameState->getGameStateType() != GameState::kNormalPlay) return;
    // The old hint goes at once, while the new one is worked out only after the delay, from the
    // tray as it is then. The wait is an action on the scene, even for a delay of 0.
    if (boardHolder) boardHolder->removeAllChildren();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { onDropHintCheck(); })));
}

void P002::onDropHintCheck() {
    // Both conditions are needed for a hint: two fitting pieces give none, and neither does a
    // single fitting piece with two possible places.
    if (!boardHolder || getCanPutIntoScenePuzzleLayerNumber() != 1) return;
    BlockLayer* piece = getOnlyOneCanPutIntoScene();
    if (piece && piece->getIsPutIntoScenePositionNum() == 1) {
        piece->addTipsChildIntoMapBackground(boardHolder, piece->getIsPutIntoScenePosition());
    }
}

// Reads the block types left by the last greying pass and does not test the board itself, so the
// count is only as fresh as the last call of autoBlockGrayType.
int P002::getCanPutIntoScenePuzzleLayerNumber() {
    int fitting = 0;
    for (BlockLayer* piece : trayPieces) {
        if (piece->getBlockType() == BLOCK_TYPE_NORMAL) ++fitting;
    }
    return fitting;
}

BlockLayer* P002::getOnlyOneCanPutIntoScene() {
    for (BlockLayer* piece : trayPieces) {
        if (piece->getBlockType() == BLOCK_TYPE_NORMAL) return piece;
    }
    return nullptr;
}

void P002::onPieceTouched() {
    if (boardHolder && boardHolder->getChildrenCount() > 0) boardHolder->removeAllChildren();
}

// Touching a piece cleared the hint; a piece that goes back unplaced leaves the board as it was,
// so the hint is worked out again.
void P002::onPieceMovedBack() { resetOnlyOnePuzzleCanPutIntoSceneTips(0); }

// --- after a drop -----------------------------------------------------------

void P002::onCheckCanPutBlockLayer() { isGameOver(); }

// Returns true only on the call that starts the game-over sequence. Later calls still refresh the
// greying but return false, as does a call with an empty tray.
bool P002::isGameOver() {
    if (trayPieces.empty()) return false;
    bool anyFits = false;
    // The loop has no early exit, because autoBlockGrayType must update the type of each piece,
    // and the hint requested after it counts those types.
    for (BlockLayer* piece : trayPieces) {
        piece->autoBlockGrayType();
        if (piece->getBlockType() == BLOCK_TYPE_NORMAL) anyFits = true;
    }
    resetOnlyOnePuzzleCanPutIntoSceneTips(0);
    if (anyFits || gameOverStarted) return false;
    // Set before the sequence starts, so that a further check event cannot start a second one.
    gameOverStarted = true;
    if (YKBase* pause = YKBase::convertToYKBase(pauseButton)) pause->setEnabled(false, true);
    for (BlockLayer* piece : trayPieces) piece->setEnabled(false, true);
    // Taken before playGameOverAni, which greys the board's cells and lays the label over them.
    saveShareFile();
    playGameOverAni();
    return true;
}

void P002::playGameOverAni() {
    Common::sound.play("Common:death", 0.0f, kDeathSoundDelay, false, nullptr, 1.0f);
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(MapManager::kCompletedGameKey, true);
    // Flushed now rather than after the animation, so the mark does not depend on the app living
    // through the next seconds.
    store->flush();

    MapManager* board = MapManager::getInstance();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            BlockSprite* cell = board->getTiledOccupancyedBlockSprite(engine::Vec2(x, y));
            if (!cell) continue;
            // The action runs up to 1.4 s later; the held reference keeps the cell alive even if
            // it has left the board by then.
            engine::RefPtr<BlockSprite> held(cell);
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kGreyStart + kGreyColumnStep * static_cast<float>(x)),
                engine::CallFunc::create([held] { held->setGrayEnabled(true, true); })));
        }
    }

    engine::Label* label = FontsSingle::getInstance()->initLabelFromCssStyle("fonts_gameover", "GAME OVER", 100);
    if (label && gameTiledMap) {
        label->setPosition(gameTiledMap->getPosition() + engine::Vec2(0, kGameOverLabelRise));
        label->setOpacity(0);
        layerJson->addChild(label, GAME_OVER_LABEL_Z);
        // The fades and the pause add up to 0.2 + 1.6 + 0.2 = 2 s, so the label is gone when
        // afterGameOverAnimation is due.
        label->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(1.6f),
                                                  engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kGameOverAnimation),
                                       engine::CallFunc::create([this] { afterGameOverAnimation(); })));
}

void P002::afterGameOverAnimation() {
    // Must be set before either branch, since doEventCharBoostSuccessCallBack does nothing while
    // it is clear.
    gameOverDialogPending = true;
    if (YKUtils::isNetworkAvailable() && YKUtils::isInterstitialReady(kYKChartboostGameScene)) {
        MapManager::getInstance()->setChartBoostType(kGameOverInterstitial);
        Common::showChartBoost(kYKChartboostGameScene, false, false);
        // Opens the dialog after 5 s if no reply from the interstitial has done so. The tag lets
        // the reply cancel this timer.
        engine::Action* fallback =
            engine::Sequence::create(engine::DelayTime::create(kDialogFallback),
                                     engine::CallFunc::create([this] { showGameOverDialogAfterAd(); }));
        fallback->setTag(TAG_GAME_OVER_DIALOG_TIMER);
        runAction(fallback);
    } else {
        doEventCharBoostSuccessCallBack();
    }
}

void P002::showGameOverDialogAfterAd() {
    if (!isGameOverDialogRequested) doEventCharBoostSuccessCallBack();
}

void P002::doEventCharBoostSuccessCallBack() {
    // Only a game-over sequence waiting for its interstitial opens the
    // dialog: a stray or late reply mid-game would end the game and delete
    // its save.
    if (!gameOverDialogPending) return;
    // Cleared before the dialog opens, so it opens once per sequence: if the timer opens it at 5
    // s, a reply at 7 s returns early.
    gameOverDialogPending = false;
    isGameOverDialogRequested = true;
    stopActionByTag(TAG_GAME_OVER_DIALOG_TIMER);
    GameOverDialog::showDialog(this);
}

// --- tutorial ---------------------------------------------------------------

void P002::doEventNoviceCompletedCallBack() {
    if (!gameState) return;
    // The reference keeps the state alive through the delay even if the scene drops it. It also
    // keeps its address from being reused, so the comparison in the delayed call reliably tells
    // whether this state is still the current one; if it was replaced meanwhile, its completion is
    // skipped.
    engine::RefPtr<GameState> state(gameState);
    state->doEventNoviceCompletedCallBackBefore();
    runAction(engine::Sequence::create(engine::DelayTime::create(state->getDelayChangeState()),
                                       engine::CallFunc::create([this, state] {
                                           if (gameState == state.get()) state->doEventNoviceCompletedCallBack();
                                       })));
}
