/*
 * Answers questions about the board by combining two objects: the map gives positions and hint
 * sprites, the grid gives the cells and what fills them. Both arrive through initProperties, and
 * the private lookups turn a missing map, grid or tile into null, so the public methods can fall
 * back to a neutral answer. Saving walks the grid into a SavedGameFile and then adds what the game
 * scene holds. Restoring runs the other way, creating sprites and marking their cells before the
 * scene gets its tray pieces and score.
 */
#include "MapManager.h"

#include "BlockNormalState.h"
#include "BlockSprite.h"
#include "FastTmxLayer.h"
#include "SavedGameFile.h"
#include "SavedGameScene.h"
#include "TiledGrid.h"
#include "TiledMap.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// The board's corner tiles: lower-left and upper-right.
const engine::Vec2 kLowerLeftTile(0, 9);
const engine::Vec2 kUpperRightTile(9, 0);

} // namespace

// The pointers are stored without a retain, so they can be used only while their owner keeps the
// map and grid alive.
void MapManager::initProperties(TiledMap* map, TiledGrid* grid) {
    _map = map;
    _grid = grid;
}

FastTmxLayer* MapManager::layer() const { return _map ? _map->getFastTmxLayer() : nullptr; }

Tiled* MapManager::tiledAt(const engine::Vec2& tile) const { return _grid ? _grid->getTiled(tile) : nullptr; }

// The scene sits two levels above the map. The cast gives null when that node does not implement
// SavedGameScene, so callers must test the result.
SavedGameScene* MapManager::gameScene() const {
    engine::Node* holder = _map ? _map->getParent() : nullptr;
    return holder ? dynamic_cast<SavedGameScene*>(holder->getParent()) : nullptr;
}

float MapManager::displayScale() const {
    engine::Node* holder = _map ? _map->getParent() : nullptr;
    return holder ? holder->getScale() : 1.0f;
}

// --- coordinates ------------------------------------------------------------

engine::Vec2 MapManager::getWorldPosFromTileCoordinate(const engine::Vec2& tile) const {
    return HandleBase::getWorldPosFromTileCoordinate(_map, tile);
}

engine::Vec2 MapManager::getTileCoordinateFromWorldPos(const engine::Vec2& worldPoint) const {
    return HandleBase::getTileCoordinateFromWorldPos(_map, worldPoint);
}

engine::Vec2 MapManager::getCenterWorldPosFromTileCoordinate(const engine::Vec2& tile) const {
    // World distances grow with the scale of the map's holder. At a holder scale of 0.5, a cell is
    // 36.5 points wide and half of it is 18.25.
    const float half = kCellSize * displayScale() / 2;
    return getWorldPosFromTileCoordinate(tile) + engine::Vec2(half, half);
}

engine::Vec2 MapManager::getLimitLeftWorldPos() const { return getWorldPosFromTileCoordinate(kLowerLeftTile); }

engine::Vec2 MapManager::getLimitRightWorldPos() const {
    const float cell = kCellSize * displayScale();
    // A tile's world position is its lower-left corner, so a full cell is added on both axes to
    // reach the outer corner.
    return getWorldPosFromTileCoordinate(kUpperRightTile) + engine::Vec2(cell, cell);
}

engine::Size MapManager::getTilesMapLayerSize() const {
    const FastTmxLayer* wrapper = layer();
    return wrapper ? wrapper->getLayerSize() : engine::Size();
}

int MapManager::getTiledMapLayerOrientation() const {
    const FastTmxLayer* wrapper = layer();
    return wrapper ? wrapper->getLayerOrientation() : 0;
}

float MapManager::getMapScale() const { return _map ? _map->getScale() : 1.0f; }

BlockSprite* MapManager::getTiledMapSpriteFromCoord(const engine::Vec2& tile) const {
    FastTmxLayer* wrapper = layer();
    return wrapper ? wrapper->getTileAt(tile) : nullptr;
}

// --- occupancy --------------------------------------------------------------

bool MapManager::getTileIsOccupancyed(const engine::Vec2& tile) const {
    const Tiled* tiled = tiledAt(tile);
    // Reporting a tile outside the grid as occupied lets callers look for free cells without a
    // separate bounds check.
    return !tiled || tiled->getIsOccupancyed();
}

void MapManager::setTileIsOccupancyed(const engine::Vec2& tile, bool occupied, BlockSprite* sprite) {
    Tiled* tiled = tiledAt(tile);
    if (!tiled) {
        return;
    }
    tiled->setIsOccupancyed(occupied);
    // Flag and sprite change together. Freeing a cell drops its sprite reference even if the
    // caller passes a sprite, but does not remove that sprite from the scene.
    tiled->getGridAttribute()->setGridBlock(occupied ? sprite : nullptr);
}

BlockSprite* MapManager::getTiledOccupancyedBlockSprite(const engine::Vec2& tile) const {
    const Tiled* tiled = tiledAt(tile);
    return tiled ? tiled->getGridAttribute()->getGridBlock() : nullptr;
}

bool MapManager::isInsertGridMap(const engine::Vec2& tile) const { return tiledAt(tile) != nullptr; }

bool MapManager::isExist(const engine::Vector<BlockSprite*>& sprites, BlockSprite* sprite) const {
    return sprites.contains(sprite);
}

void MapManager::resetGridAttribute() {
    if (!_grid) {
        return;
    }
    for (const auto& [tile, tiled] : _grid->getCellMap()) {
        GridAttribute* attribute = tiled->getGridAttribute();
        // The sprite must be read before the attribute is cleared, because it is still needed
        // below to take it out of the scene.
        BlockSprite* sprite = attribute->getGridBlock();
        attribute->setGridBlock(nullptr);
        tiled->setIsOccupancyed(false);
        if (sprite) {
            sprite->removeFromParentAndCleanup(true);
        }
    }
}

void MapManager::setTiledMapTtileNodeHide() {
    if (!_grid) {
        return;
    }
    for (const auto& entry : _grid->getCellMap()) {
        // The map layer may have no sprite at a grid tile; such cells are skipped.
        if (BlockSprite* hint = getTiledMapSpriteFromCoord(entry.first)) {
            hint->setVisible(false);
        }
    }
}

void MapManager::resetPuzzleIntoNormalState() {
    if (!_grid) {
        return;
    }
    for (const auto& entry : _grid->getCellMap()) {
        BlockSprite* sprite = entry.second->getGridAttribute()->getGridBlock();
        BlockState* state = sprite ? sprite->getCleanState() : nullptr;
        // Sprites in other states keep their state object, and empty cells or sprites without a
        // state are passed over.
        if (state && state->getBlockStateType() == BlockState::TYPE_CHANGE_COLOR) {
            sprite->setCleanState(BlockNormalState::create());
        }
    }
}

// --- saved game -------------------------------------------------------------

bool MapManager::saveData() { return saveData(engine::Vector<BlockSprite*>()); }

bool MapManager::saveData(const engine::Vector<BlockSprite*>& excluded) {
    // Without a board there is nothing to save, and the old file must stay.
    if (!_grid) {
        return false;
    }
    SavedGameFile file;
    for (const auto& [tile, tiled] : _grid->getCellMap()) {
        BlockSprite* sprite = tiled->getGridAttribute()->getGridBlock();
        // Each grid cell gets an entry, with 0 for an empty or excluded one. The grid itself is
        // not changed, so an excluded sprite still fills its cell after the save.
        const ItemColor color = sprite && !excluded.contains(sprite) ? sprite->getBlockColor() : 0;
        file.setCellColor(static_cast<int>(tile.x), static_cast<int>(tile.y), color);
    }
    // The file object starts out empty. Without a scene it is written with cells only, and the
    // score then reads back as 0.
    if (SavedGameScene* scene = gameScene()) {
        saveBlockLayer(file, scene);
    }
    return file.save(SavedGameFile::path());
}

void MapManager::saveBlockLayer(SavedGameFile& file, SavedGameScene* scene) const {
    const std::vector<SavedPiece> pieces = scene->getSavedTrayPieces();
    for (int slot = SavedGameFile::kFirstSlot; slot <= SavedGameFile::kLastSlot; ++slot) {
        for (const SavedPiece& piece : pieces) {
            // The first piece with a matching index wins. A slot without a piece gets no keys and
            // so loads as absent, while a piece whose index is outside 1 to 3 is not saved.
            if (piece.layerIndex == slot) {
                file.setPiece(slot, piece);
                break;
            }
        }
    }
    file.setScore(scene->getGameScoreNum());
    file.setIsNewRecord(scene->getIsNewRecord());
    file.setBlockInitTime(scene->getBlockInitTime());
}

bool MapManager::initBlockFromSavePList() {
    const std::string path = SavedGameFile::path();
    SavedGameScene* scene = gameScene();
    // These checks all come before the first change, so a false result leaves the scene and grid
    // as they were.
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path) || !scene || !_grid ||
        engine::KeyValueStore::getInstance()->getBoolForKey(kCompletedGameKey, false)) {
        return false;
    }
    // A damaged file reads as an empty or partial dictionary: only its valid
    // entries are restored, and the scene deals anew what is missing.
    const SavedGameFile file = SavedGameFile::load(path);
    // Without a layout only the cells are skipped; tray pieces and score are still restored.
    if (engine::Node* layout = scene->getLayerJson()) {
        for (const auto& entry : _grid->getCellMap()) {
            const engine::Vec2& tile = entry.first;
            const ItemColor color = file.cellColor(static_cast<int>(tile.x), static_cast<int>(tile.y));
            // Colour 0 means an empty or invalid entry. The cell is then left untouched, as it is
            // when no sprite could be created.
            BlockSprite* sprite = color != 0 ? BlockSprite::create(color) : nullptr;
            if (!sprite) {
                continue;
            }
            sprite->setIgnoreAnchorPointForPosition(false);
            // The centre is computed in world space but the sprite becomes a child of the layout,
            // so the point has to be converted into the layout's space.
            sprite->setPosition(layout->convertToNodeSpace(getCenterWorldPosFromTileCoordinate(tile)));
            sprite->setTileCoordinate(tile);
            sprite->setScale(getMapScale());
            layout->addChild(sprite, kCellZOrder);
            // Marking the cell ties the new sprite to the grid; without it the cell would look
            // free and the next save would store 0.
            setTileIsOccupancyed(tile, true, sprite);
        }
    }
    for (int slot = SavedGameFile::kFirstSlot; slot <= SavedGameFile::kLastSlot; ++slot) {
        if (const auto piece = file.piece(slot)) {
            // The text is a temporary that lives only until this call returns, so the scene must
            // copy what it wants to keep.
            scene->initBlockLayerFromPList(piece->describe().c_str(), piece->color, slot);
        }
    }
    scene->setGameScoreNum(file.score());
    scene->setIsNewRecord(file.isNewRecord());
    scene->setBlockInitTime(file.blockInitTime());
    scene->setScoreLabelText(std::to_string(file.score()));
    // A file without one valid entry also ends here, with score 0, so true does not promise that
    // any cell was placed.
    return true;
}
