// The game scene's tray: dealing, slots and the slide-in, restored pieces
// and placed pieces.
#include <cstdlib>

#include "Classes/board/BlockLayer.h"
#include "Classes/app/Common.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/board/MapManager.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/board/SavedPiece.h"
#include "YKLayerJsonEx.h"
#include "engine/actions/Actions.h"

namespace {

// The pieces start 0.1 seconds apart. After resetGame's delay of 0.3 the third starts at 0.5 and
// lands at 1.0.
constexpr float kSlideDuration = 0.5f;
constexpr float kSlideStagger = 0.1f;
constexpr float kNewSoundDelay = 0.25f;
constexpr float kPlacedPieceLifetime = 2.0f;
// The tray slots' height in the tray panel, as a share of its height.
constexpr float kSlotHeightShare = 0.3846154f;

// Whether the level table of the player's A/B team has the key.
bool isLevelKnown(const std::string& key) {
    // Team 0 uses LevelTemplate; other values use LevelHighTemplate. A saved key missing from the
    // player's own table makes initBlockLayerFromPList drop the piece.
    return PUtils::getGameABTeam() == 0 ? LevelTemplate::hasRow(key) : LevelHighTemplate::hasRow(key);
}

} // namespace

// Counts a new game, deals its first tray and saves once the pieces exist. resetGame does its own
// counting and dealing, so calling both for one game would count it twice.
void P002::initFirstBlockLayer(float delay) {
    PUtils::addGameTimeNumber();
    QuillwickHelper::trackSingleEvent("levelStart");
    initThreeBlockLayer(delay, false);
    MapManager::getInstance()->saveData();
}

void P002::initThreeBlockLayer(float delay, bool withSound) {
    // Forgets the old pieces but leaves them on the layout; a caller with pieces still in the tray
    // has to detach them first, as resetGame does.
    trayPieces.clear();
    const int deals = blockInitTime;
    // Piece numbers run on from deal to deal: the first deal makes 1, 2 and 3, the second 4, 5 and
    // 6.
    for (int i = 1; i <= 3; ++i) initBlockLayer(3 * deals + i);
    blockInitTime = deals + 1;
    initBlockRandomPosition(delay);
    if (withSound) {
        runAction(engine::Sequence::create(engine::DelayTime::create(delay + kNewSoundDelay),
                                           engine::CallFunc::create([] { Common::sound.play("Common:New"); })));
    }
    resetOnlyOnePuzzleCanPutIntoSceneTips(0);
}

// The wiring shared by dealt and restored pieces. The placed callback keeps a plain pointer to its
// piece, which is what onPiecePlaced erases from the tray. The layout must be loaded by now, as it
// becomes the parent.
void P002::addToTray(BlockLayer* piece) {
    piece->setMoveAble(true);
    piece->setMoveEffect(false);
    piece->setPutIntoCallBack([this, piece] { onPiecePlaced(piece); });
    piece->setTouchAbleCallBack([this] { onPieceTouched(); });
    piece->setMoveBackCallBack([this] { onPieceMovedBack(); });
    layerJson->addChild(piece, PIECE_Z);
}

void P002::initBlockLayer(int pieceNumber) {
    BlockLayer* piece = BlockLayer::create(pieceNumber);
    // A piece that can't be created is skipped, leaving the deal one short.
    if (!piece) return;
    addToTray(piece);
    piece->autoBlockGrayType();
    trayPieces.pushBack(piece);
}

// Returns a world position, so callers convert it to the layout's space. With the origin at 0 and
// a window 768 wide, slots 1, 2 and 3 lie at x 192, 384 and 576. Without a "bg2" node the height
// falls back to 0.
engine::Vec2 P002::getPointFromIndex(int slot) {
    const float share = slot == 1 ? 0.25f : slot == 2 ? 0.5f : 0.75f;
    const float x = (2 * visibleOrigin.x + winSize.width) * share;
    engine::Node* tray = layerJson ? layerJson->getSubNode("bg2") : nullptr;
    const float y = tray ? worldPosition(tray).y + kSlotHeightShare * worldHeight(tray) : 0.0f;
    return engine::Vec2(x, y);
}

void P002::initBlockRandomPosition(float delay) {
    // Fisher-Yates from the front, on the process's seeded generator.
    for (size_t i = 1; i < trayPieces.size(); ++i) {
        // j runs from 0 to i, so a piece may stay where it is; leaving i out would rule out some
        // orders.
        const size_t j = static_cast<size_t>(lrand48()) % (i + 1);
        trayPieces.swap(i, j);
    }
    for (size_t i = 0; i < trayPieces.size(); ++i) {
        BlockLayer* piece = trayPieces.at(i);
        const int slot = static_cast<int>(i) + 1;
        // Target and start are both converted, because MoveTo works in the parent's coordinates.
        // The start lies one visible width to the right of the slot.
        const engine::Vec2 target = layerJson->convertToNodeSpace(getPointFromIndex(slot));
        const engine::Vec2 start =
            layerJson->convertToNodeSpace(getPointFromIndex(slot) + engine::Vec2(visibleSize.width, 0));
        // Slots are numbered after the shuffle, so they follow the order in trayPieces and not the
        // piece numbers.
        piece->setLayerIndex(slot);
        piece->setPosition(start);
        // Disabled while it slides, so it can't be dragged off mid-move; onPieceArrivedInSlot
        // enables it.
        piece->setEnabled(false, true);
        piece->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay + kSlideStagger * static_cast<float>(i)),
                                     engine::EaseBackOut::create(engine::MoveTo::create(kSlideDuration, target)),
                                     engine::CallFunc::create([this, piece] { onPieceArrivedInSlot(piece); })));
    }
}

void P002::onPieceArrivedInSlot(BlockLayer* piece) {
    // Called once the move is over, so the resting place in the slot is recorded and not a point
    // on the way.
    piece->saveCurrentProperties();
    // Game over disables the tray; a piece still sliding in stays disabled.
    if (gameOverStarted) return;
    piece->setEnabled(true, true);
}

// Puts one saved piece straight into its slot, with no slide. A text that doesn't parse or an
// unknown level adds nothing.
void P002::initBlockLayerFromPList(const char* description, int color, int slot) {
    // The saved-game reader checks the fields; a text from elsewhere is checked here too.
    const auto saved = SavedPiece::parse(description ? description : "", color);
    if (!saved || !isLevelKnown(saved->levelKey)) return;
    BlockLayer* piece = BlockLayer::create(saved->shapeKey.c_str(), saved->blockLevel, saved->levelKey.c_str(),
                                           saved->libId, saved->layerIndex, saved->color);
    if (!piece) return;
    piece->setPosition(layerJson->convertToNodeSpace(getPointFromIndex(slot)));
    // The slot argument replaces the saved layer index passed to create.
    piece->setLayerIndex(slot);
    addToTray(piece);
    piece->saveCurrentProperties();
    trayPieces.pushBack(piece);
    piece->autoBlockGrayType();
}

void P002::onPiecePlaced(BlockLayer* piece) {
    piece->setMoveAble(false);
    piece->runActionDelayRemoveSelf(kPlacedPieceLifetime);
    // Erased before the empty check, so placing the third piece triggers the next deal. The placed
    // piece itself lives on until its delayed removal.
    trayPieces.eraseObject(piece);
    if (trayPieces.empty()) initThreeBlockLayer(0, true);
    resetOnlyOnePuzzleCanPutIntoSceneTips(0);
}

// Lists the pieces still waiting in the tray, in slot order; placed ones have already been erased.
// The fields match those initBlockLayerFromPList needs to rebuild a piece.
std::vector<SavedPiece> P002::getSavedTrayPieces() {
    std::vector<SavedPiece> pieces;
    for (BlockLayer* piece : trayPieces) {
        pieces.push_back(SavedPiece{piece->getShapeKey(), piece->getBlockLevel(), piece->getLevelKey(),
                                    piece->getLibId(), piece->getLayerIndex(), piece->getShapeColor()});
    }
    return pieces;
}
