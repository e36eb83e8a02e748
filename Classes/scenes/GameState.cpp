/*
 * Holds what the tutorial steps share: filling the board from a map file, placing one guided piece
 * in the tray and laying the overlay over it. The piece's callbacks come back to the state, which
 * passes touches and returns on to the overlay. Piece and overlay are plain pointers to children
 * of the scene's layout, so each is set to null when it is removed, and the handlers test them
 * first. Normal play adds only the banner.
 */
#include "GameState.h"

#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "GuideLayer.h"
#include "Classes/board/MapManager.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/TiledMap.h"
#include "YKLayerJsonEx.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/TMXLayer.h"

namespace {

const char kPointsPerCellFid[] = "fid_put_block_one_score";
const char kTutorialLevelKey[] = "Level001";
constexpr int kTutorialSlot = 2;

} // namespace

void GameState::exitState() {
    // The overlay was created around the piece, so it goes first.
    removeGuideLayer();
    if (guidedPiece) guidedPiece->removeFromParentAndCleanup(true);
    guidedPiece = nullptr;
    StateBase::exitState();
}

void GameState::beginPlayNovice() {
    if (guideLayer) guideLayer->playNoviceAction();
}

int GameState::getRandomColor() { return YKUtils::randomInt(6) + 1; }

engine::Vec2 GameState::tileCentre(int x, int y) {
    return MapManager::getInstance()->getCenterWorldPosFromTileCoordinate(
        engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void GameState::initNoviceNode(const char* file) {
    MapManager* board = MapManager::getInstance();
    // Runs before the map is checked: a map that cannot be loaded leaves a cleared board and the
    // old score.
    board->resetGridAttribute();
    TiledMap* map = TiledMap::create(file); // read only, never shown
    engine::TMXLayer* layer = map ? map->getLayer(TiledMap::kLayerName) : nullptr;
    engine::Node* layout = owner ? owner->getLayerJson() : nullptr;
    // A missing owner also ends here, because layout is then null; the score calls below rely on
    // that.
    if (!layer || !layout) return;
    const int width = static_cast<int>(layer->getLayerSize().width);
    const int height = static_cast<int>(layer->getLayerSize().height);
    const uint32_t* tiles = layer->getTiles();
    int cells = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Tiles are stored row by row: in a layer 8 wide, tile (3, 2) is at index 3 + 8 * 2 =
            // 19.
            const uint32_t id = tiles[x + width * y];
            const engine::Vec2 tile(static_cast<float>(x), static_cast<float>(y));
            if (id == 0) continue;
            if (id == kBlockedTileId) {
                // Occupied but with no cell, so it blocks the tile and earns no points.
                board->setTileIsOccupancyed(tile, true, nullptr);
                continue;
            }
            if (board->getTileIsOccupancyed(tile)) continue;
            BlockSprite* cell = BlockSprite::create(static_cast<ItemColor>(id));
            if (!cell) continue;
            cell->setIgnoreAnchorPointForPosition(false);
            // The board gives world coordinates, while a child's position is in the layout's
            // space.
            cell->setPosition(layout->convertToNodeSpace(tileCentre(x, y)));
            cell->setTileCoordinate(tile);
            cell->setScale(board->getMapScale());
            layout->addChild(cell, kPreparedCellZOrder);
            board->setTileIsOccupancyed(tile, true, cell);
            ++cells;
        }
    }
    // Only cells really created count: 12 cells at 5 points each would give 60.
    const int score = PUtils::getFontsTemplateInitValue(kPointsPerCellFid) * cells;
    owner->setGameScoreNum(score);
    owner->setScoreLabelText(std::to_string(score));
}

void GameState::initBlockLayer(const std::string& shapeKey, const engine::Vec2& targetWorld, bool withOverlay) {
    engine::Node* layout = owner ? owner->getLayerJson() : nullptr;
    if (!layout) return;
    BlockLayer* piece = BlockLayer::create(shapeKey.c_str(), 1, kTutorialLevelKey, 1, kTutorialSlot, getRandomColor());
    if (!piece) return;
    guidedPiece = piece;
    piece->setPosition(layout->convertToNodeSpace(owner->getPointFromIndex(kTutorialSlot)));
    piece->setMoveAble(true);
    piece->setIsUsedNovice(true);
    piece->noClickMoveEffect();
    piece->setLayerIndex(kTutorialSlot);
    // These callbacks capture the state, so the piece must not stay in play after it; exitState
    // takes the piece out of the layout.
    piece->setPutIntoCallBack([this] { onGuidedPiecePlaced(); });
    piece->setTouchAbleCallBack([this] { onGuidedPieceTouched(); });
    piece->setMoveBackCallBack([this] { onGuidedPieceMovedBack(); });
    layout->addChild(piece, kGuidedPieceZOrder);
    piece->saveCurrentProperties();
    if (!withOverlay) return;
    // Without an overlay, whether not asked for or not created, the piece stays playable and the
    // handlers skip the null pointer.
    guideLayer = GuideLayer::create(piece, targetWorld);
    if (!guideLayer) return;
    const engine::Size& size = layout->getContentSize();
    guideLayer->setPosition(size.width / 2, size.height / 2);
    layout->addChild(guideLayer, kGuideLayerZOrder);
    guideLayer->resetRender();
}

void GameState::onGuidedPiecePlaced() {
    if (!guidedPiece) return;
    // The piece is locked and hidden but remains a child of the layout until exitState removes it.
    guidedPiece->setMoveAble(false);
    guidedPiece->setVisible(false);
}

void GameState::onGuidedPieceTouched() {
    if (guideLayer) guideLayer->onBlockLayerTouchAble();
}

void GameState::onGuidedPieceMovedBack() {
    if (guideLayer) guideLayer->onBlockLayerMoveBack();
}

// Needs the owner to be set; it is not tested here.
void GameState::resetScore() {
    owner->setGameScoreNum(0);
    owner->setScoreLabelText("0");
}

// Leaves the guided piece in place; that one goes when the state exits.
void GameState::completeStep(int step) {
    PUtils::setNoviceCompleted(step);
    removeGuideLayer();
}

void GameState::removeGuideLayer() {
    if (guideLayer) guideLayer->removeFromParentAndCleanup(true);
    // Clearing the pointer makes a second call harmless, as when completeStep is followed by
    // exitState.
    guideLayer = nullptr;
}

void GameState::changeState(GameState* next) {
    engine::RefPtr<GameState> keep(this);
    // A null next state, as after a failed creation, leaves the current one running.
    if (next && owner) owner->setGameState(next);
}

GameNormalState* GameNormalState::create() {
    return engine::createAutoreleased<GameNormalState>([](GameNormalState& state) { return state.initState(); });
}

void GameNormalState::execute() {
    // The owner has to be set before this runs, or no banner is shown.
    if (owner) owner->showGameAds();
}
