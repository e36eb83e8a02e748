// A piece between the tray and the board: the fit test, the pick-up, the
// drag preview, the drop with its placing, and the fly-back to the slot.
#include "BlockLayer.h"

#include <cstdio>

#include "BlockChangeColorState.h"
#include "BlockGameScene.h"
#include "BlockNormalState.h"
#include "BlockSprite.h"
#include "BoardLines.h"
#include "MapManager.h"
#include "Classes/services/GameSound.h"
#include "Classes/stats/PUtils.h"
#include "TiledGrid.h"
#include "bridge/YKUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

namespace {

// Plays a piece sound now, without loop, at the volume.
void playSound(const char* key, float volume) { GameSound::sound.play(key, 0.0f, 0.0f, false, nullptr, volume); }

// All pieces pass this same name, so they share one throttle.
constexpr const char* kPickUpThrottleName = "touchableblock";
constexpr long kPickUpThrottleMs = 300;
constexpr float kFlyBackSeconds = 0.3f;
// Also the delay before the bounce, so that a cell grows only after it has reached its tile.
constexpr float kSnapSeconds = 0.02f;
// The landing bounce once a placed cell sits on its tile: up to 112 % of its
// size, then back with a slight overshoot.
constexpr float kBounceScale = 1.12f;
constexpr float kBounceUpSeconds = 0.07f;
constexpr float kBounceBackSeconds = 0.16f;
constexpr const char* kPointsPerCellFid = "fid_put_block_one_score";

// The centre of a cell in world space.
engine::Vec2 worldCentre(engine::Node* cell) {
    engine::Node* parent = cell->getParent();
    return parent ? parent->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
}

// The touch point in the space of the node's parent.
engine::Vec2 touchPointInParent(engine::Node* node, YKTouchEvent* event) {
    // Without a touch object the event's own x and y are used as they are, with no conversion.
    if (!event->touch) {
        return engine::Vec2(event->x, event->y);
    }
    const engine::Vec2 world = event->touch->getLocation();
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

std::string placeHintFileOfColor(ItemColor color) {
    char file[48];
    std::snprintf(file, sizeof file, "game/icon_day/s_%02i.png", color);
    return file;
}

} // namespace

// Expects the piece to sit two levels below the scene. The result is null when the piece has no
// parent or the grandparent is of another type, so callers check it.
BlockGameScene* BlockLayer::gameScene() const {
    engine::Node* parent = getParent();
    return parent ? dynamic_cast<BlockGameScene*>(parent->getParent()) : nullptr;
}

engine::Vec2 BlockLayer::tileUnder(BlockSprite* cell) const {
    return MapManager::getInstance()->getTileCoordinateFromWorldPos(worldCentre(cell));
}

// --- fit test ------------------------------------------------------------------

bool BlockLayer::fitsAt(const engine::Vec2& anchorTile) const {
    // The anchor is the board tile under the shape map's centre tile: with anchor (4, 4), a cell
    // with offset (-1, 0) tests tile (3, 4). This works only before the drop, because placing
    // replaces each offset with a board tile.
    const MapManager* board = MapManager::getInstance();
    for (BlockSprite* cell : _cells) {
        if (board->getTileIsOccupancyed(anchorTile + cell->getTileCoordinate())) {
            return false;
        }
    }
    return true;
}

bool BlockLayer::isCanPutIntoScene() { return getIsPutIntoScenePosition() != engine::Vec2(kNoTile, kNoTile); }

// Returns the first fit in the order of the grid's map, not the best one. Occupied tiles are tried
// as anchors too, since the shape may have no cell on its centre tile. kNoTile in both coordinates
// means that nothing fits.
engine::Vec2 BlockLayer::getIsPutIntoScenePosition() {
    if (const TiledGrid* grid = MapManager::getInstance()->getBoardGrid()) {
        for (const auto& entry : grid->getCellMap()) {
            if (fitsAt(entry.first)) {
                return entry.first;
            }
        }
    }
    return engine::Vec2(kNoTile, kNoTile);
}

// Tests every grid tile with fitsAt and does not stop at the first match, so it costs more than a
// plain fit test.
int BlockLayer::getIsPutIntoScenePositionNum() {
    int count = 0;
    if (const TiledGrid* grid = MapManager::getInstance()->getBoardGrid()) {
        for (const auto& entry : grid->getCellMap()) {
            count += fitsAt(entry.first) ? 1 : 0;
        }
    }
    return count;
}

// Tests the piece where it hangs now, by its cell centres, while fitsAt tests a supposed anchor. A
// centre exactly on the limit still counts as inside. The limits are checked first, so only points
// within them are turned into tiles.
bool BlockLayer::isPushIntoScene() {
    const MapManager* board = MapManager::getInstance();
    const engine::Vec2 lowerLeft = board->getLimitLeftWorldPos();
    const engine::Vec2 upperRight = board->getLimitRightWorldPos();
    for (BlockSprite* cell : _cells) {
        const engine::Vec2 centre = worldCentre(cell);
        if (centre.x < lowerLeft.x || centre.x > upperRight.x || centre.y < lowerLeft.y || centre.y > upperRight.y ||
            board->getTileIsOccupancyed(board->getTileCoordinateFromWorldPos(centre))) {
            return false;
        }
    }
    return true;
}

// --- touch hooks -----------------------------------------------------------------

bool BlockLayer::doEventTouchAble(engine::Node* node, YKTouchEvent* event) {
    // A refused pick-up returns before anything has changed, so the piece keeps its place, scale
    // and order.
    if (!YKUtils::canClick(kPickUpThrottleName, kPickUpThrottleMs)) {
        return false;
    }
    setPosition(touchPointInParent(this, event));
    // The piece grows to the board's scale so that its cell centres are spaced like the board's
    // tiles. The fit test under the finger relies on this.
    setScale(MapManager::getInstance()->getMapScale());
    setLocalZOrder(kPickedUpZOrder);
    // Forgets the tiles of an earlier drag. Otherwise a new drag that begins over the same tiles
    // would show no preview.
    initBlockSpriteMovingPreCoordinate();
    playSound("Common:click", 0.7f);
    if (_touchAbleCallBack) {
        _touchAbleCallBack();
    }
    return true;
}

bool BlockLayer::doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) {
    // The piece has to move first, because the preview reads the tiles from the cells' current
    // positions.
    setPosition(touchPointInParent(this, event));
    setPuzzleLayerPutIntoTiledNodeVisible();
    return false;
}

// The preview is settled while the cells are still children of the piece. Nothing moves the piece
// in between, so both fit tests see the same position.
void BlockLayer::doEventTouchEnded(engine::Node* node, YKTouchEvent* event) {
    setPuzzleLayerPutIntoTiledNodeTouchEnd();
    if (isPushIntoScene()) {
        putBlockNodeIntoScene();
    } else {
        flyBack();
    }
}

void BlockLayer::flyBack() {
    restoreSavedPosition(kFlyBackSeconds, false, true, true, 0.0f, [this] {
        // The drawing order is put back only in this callback, so the piece stays above the others
        // on its way to the slot.
        restoreSavedZOrder();
        playSound("Common:back", 0.6f);
        if (_moveBackCallBack) {
            _moveBackCallBack();
        }
    });
    // Runs for the same time as the move, so the piece shrinks while it flies.
    restoreSavedScale(kFlyBackSeconds);
}

// --- preview -----------------------------------------------------------------------

void BlockLayer::initBlockSpriteMovingPreCoordinate() {
    for (BlockSprite* cell : _cells) {
        cell->setMovingPreCoordinate(engine::Vec2(kNoTile, kNoTile));
    }
}

// Goes through all cells even after a change is found. Stopping early would leave old tiles stored
// in the rest and report a change again on the next move.
bool BlockLayer::isPuzzleLayerChildChangeTileCoord() {
    bool changed = false;
    for (BlockSprite* cell : _cells) {
        const engine::Vec2 tile = tileUnder(cell);
        if (tile != cell->getMovingPreCoordinate()) {
            cell->setMovingPreCoordinate(tile);
            changed = true;
        }
    }
    return changed;
}

void BlockLayer::setPuzzleLayerPutIntoTiledNodeVisible() {
    // Moves that keep every cell over the same tile end here, so the preview is rebuilt only when
    // a tile changes.
    if (!isPuzzleLayerChildChangeTileCoord()) {
        return;
    }
    MapManager* board = MapManager::getInstance();
    // Old hints must go before new ones are shown, because getWillCleanBlockSprite counts each
    // visible hint as a filled tile.
    board->setTiledMapTtileNodeHide();
    if (!isPushIntoScene()) {
        board->resetPuzzleIntoNormalState();
        return;
    }
    showMapTiledTipsBlockSprite();
    // Has to follow the hints: the lines the drop would complete are found through them.
    changeWillCleanBlockSpriteState(true);
}

void BlockLayer::showMapTiledTipsBlockSprite() {
    const MapManager* board = MapManager::getInstance();
    for (BlockSprite* cell : _cells) {
        BlockSprite* hint = board->getTiledMapSpriteFromCoord(tileUnder(cell));
        if (!hint) {
            continue;
        }
        const std::string file = cell->getSpriteFileName();
        // The texture is loaded only when the hint shows another file, which spares a reload for
        // pieces of the same colour.
        if (file != hint->getSpriteFileName()) {
            hint->loadSpriteTexture(file.c_str(), false, true);
        }
        hint->setVisible(true);
    }
}

// Finds the lines that would be full after the drop: each tile must hold a placed cell or show a
// hint. A row of eight with six placed cells and two visible hints is complete.
void BlockLayer::getWillCleanBlockSprite(bool rows) {
    const MapManager* board = MapManager::getInstance();
    const BoardLines lines(board->getTilesMapLayerSize(), rows);
    for (int line = 0; line < lines.count; ++line) {
        bool complete = true;
        for (int k = 0; k < lines.length && complete; ++k) {
            const engine::Vec2 tile = lines.tile(line, k);
            if (!board->getTiledOccupancyedBlockSprite(tile)) {
                const BlockSprite* hint = board->getTiledMapSpriteFromCoord(tile);
                complete = hint && hint->isVisible();
            }
        }
        if (!complete) {
            continue;
        }
        for (int k = 0; k < lines.length; ++k) {
            BlockSprite* sprite = board->getTiledOccupancyedBlockSprite(lines.tile(line, k));
            // Hint tiles have no placed sprite, so only the six placed cells of such a row are
            // collected. A cell shared by a row and a column is added once.
            if (sprite && !_willCleanSprites.contains(sprite)) {
                _willCleanSprites.pushBack(sprite);
            }
        }
    }
}

// Gives the cells of the lines found the dragged piece's colour. Cells with no state or the normal
// one get a new colour state, those already recoloured only get the new file, and cells in another
// state are left alone.
void BlockLayer::changeWillCleanBlockSpriteState(bool reset) {
    _willCleanSprites.clear();
    getWillCleanBlockSprite(true);
    getWillCleanBlockSprite(false);
    const std::string file = BlockSprite::textureFileOfColor(_shapeColor);
    for (BlockSprite* sprite : _willCleanSprites) {
        BlockState* state = sprite->getCleanState();
        if (!state || state->getBlockStateType() == BlockState::TYPE_NORMAL) {
            if (BlockChangeColorState* recolour = BlockChangeColorState::create()) {
                recolour->setChangeFileName(file);
                sprite->setCleanState(recolour);
            }
        } else if (state->getBlockStateType() == BlockState::TYPE_CHANGE_COLOR) {
            state->resetPuzzleSpriteFile(file);
        }
    }
    if (reset) {
        // Must run after the list has been rebuilt, since it spares exactly the cells on that
        // list.
        resetChangeColorStateIntoNormale();
    }
}

// Walks the whole grid and returns recoloured cells to normal once they are no longer part of a
// line to be cleared, as when the piece is dragged on to other tiles.
void BlockLayer::resetChangeColorStateIntoNormale() {
    const TiledGrid* grid = MapManager::getInstance()->getBoardGrid();
    if (!grid) {
        return;
    }
    for (const auto& entry : grid->getCellMap()) {
        BlockSprite* sprite = entry.second->getGridAttribute()->getGridBlock();
        const BlockState* state = sprite ? sprite->getCleanState() : nullptr;
        if (state && state->getBlockStateType() == BlockState::TYPE_CHANGE_COLOR &&
            !_willCleanSprites.contains(sprite)) {
            sprite->setCleanState(BlockNormalState::create());
        }
    }
}

void BlockLayer::setPuzzleLayerPutIntoTiledNodeTouchEnd() {
    MapManager* board = MapManager::getInstance();
    board->setTiledMapTtileNodeHide();
    // A piece that fits keeps the colours of the preview, because false skips the reset. Otherwise
    // the board goes back to normal before the piece flies home.
    if (isPushIntoScene()) {
        changeWillCleanBlockSpriteState(false);
    } else {
        board->resetPuzzleIntoNormalState();
    }
}

// --- placing -----------------------------------------------------------------------

void BlockLayer::addGameScore(int points, float delay) {
    // Stored even when the points are zero or there is no scene. Points for cleared lines
    // overwrite those for placing the cells.
    _lastScore = points;
    if (points > 0) {
        if (BlockGameScene* scene = gameScene()) {
            scene->addGameScore(points, delay);
        }
    }
}

void BlockLayer::putBlockNodeIntoScene() {
    // Touch is switched off first, so a piece whose cells are moving to the board cannot be picked
    // up again.
    setEnabled(false, true);
    playSound("Common:put", 0.5f);
    // Each cell earns the configured value: four cells at a value of 2 give 8 points.
    addGameScore(static_cast<int>(_cells.size()) * PUtils::getFontsTemplateInitValue(kPointsPerCellFid), 0.0f);
    PUtils::saveCostTiledNumber(1);

    engine::Node* parent = getParent();
    MapManager* board = MapManager::getInstance();
    for (size_t i = 0; parent && i < _cells.size(); ++i) {
        BlockSprite* cell = _cells.at(i);
        // The world position must be read before the cell leaves the piece, whose position and
        // scale are part of it.
        const engine::Vec2 world = worldCentre(cell);
        const engine::Vec2 tile = board->getTileCoordinateFromWorldPos(world);
        // The list holds the cell while it changes parents.
        cell->removeFromParentAndCleanup(false);
        cell->setPosition(parent->convertToNodeSpace(world));
        parent->addChild(cell, kPlacedCellZOrder);
        // The cell no longer inherits the piece's scale, so it takes the board's scale itself and
        // keeps its size on screen.
        cell->setScale(board->getMapScale());
        // The tile is taken at once, not when the cell arrives, so the callback below and later
        // fit tests already see it as filled.
        board->setTileIsOccupancyed(tile, true, cell);
        // From here on the coordinate is a board tile and no longer an offset within the shape.
        cell->setTileCoordinate(tile);
        const engine::Vec2 target = parent->convertToNodeSpace(board->getCenterWorldPosFromTileCoordinate(tile));
        // The last cell to arrive starts the clearing; it keeps the piece
        // alive until then, even when the game scene lets go of it first.
        engine::RefPtr<BlockLayer> piece(i + 1 == _cells.size() ? this : nullptr);
        // Beside the snap, so the clearing keeps its moment; a cleared cell's
        // flight stops it.
        cell->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSnapSeconds),
            engine::EaseSineOut::create(engine::ScaleTo::create(kBounceUpSeconds, cell->getScale() * kBounceScale)),
            engine::EaseBackOut::create(engine::ScaleTo::create(kBounceBackSeconds, cell->getScale())), nullptr));
        // Every cell gets this callback, but only the last one's holds the piece: of four cells,
        // that is the one at index 3. removeBlockChild therefore runs once per drop, after all
        // tiles have been marked.
        cell->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapSeconds, target),
                                                 engine::CallFunc::create([piece] {
                                                     if (piece) {
                                                         piece->removeBlockChild();
                                                     }
                                                 }),
                                                 nullptr));
    }
    // Called within the drop itself, before the snap ends, so full lines are still on the board at
    // this point.
    if (_putIntoCallBack) {
        _putIntoCallBack();
    }
}

// Draws the piece's outline for an anchor tile of the kind fitsAt takes. It needs the cells'
// offsets, so it is meant for a piece that has not been placed.
void BlockLayer::addTipsChildIntoMapBackground(engine::Node* holder, const engine::Vec2& anchorTile) {
    if (!holder) {
        return;
    }
    const MapManager* board = MapManager::getInstance();
    const std::string file = placeHintFileOfColor(_shapeColor);
    for (BlockSprite* cell : _cells) {
        BlockSprite* hint = BlockSprite::create(file.c_str(), true);
        if (!hint) {
            continue;
        }
        // Goes through world space, because the holder may have a different position or scale from
        // the board.
        const engine::Vec2 world = board->getCenterWorldPosFromTileCoordinate(anchorTile + cell->getTileCoordinate());
        hint->setPosition(holder->convertToNodeSpace(world));
        hint->setScale(board->getMapScale());
        holder->addChild(hint);
    }
}
