#pragma once

#include "Classes/services/Singleton.h"
#include "HandleBase.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class BlockSprite;
class FastTmxLayer;
class SavedGameFile;
class SavedGameScene;
class Tiled;
class TiledGrid;
class TiledMap;

// The one way to the board: tiles and world points, the occupancy of each
// cell and the cell sprite filling it, the hint sprites, the display scale
// and the saved game. The board map and grid belong to the game scene, which
// hands them over once with initProperties. Main thread only.
class MapManager : public HandleBase, public Singleton<MapManager> {
    friend class Singleton<MapManager>;

public:
    // A board cell at scale 1, in points.
    static constexpr float kCellSize = 73.0f;
    // Local z of restored cells in the game scene's layout.
    static constexpr int kCellZOrder = 2000;
    // The key-value store flag of a finished game.
    static constexpr const char* kCompletedGameKey = "CompGame";

    ~MapManager() override = default;

    // The kind of the interstitial last asked for (1 game over, 3 return to
    // the foreground, 4 restart).
    virtual int getChartBoostType() const { return _chartBoostType; }
    virtual void setChartBoostType(int type) { _chartBoostType = type; }

    void initProperties(TiledMap* map, TiledGrid* grid);
    TiledMap* getBoardMap() const { return _map; }
    TiledGrid* getBoardGrid() const { return _grid; }

    // --- coordinates ------------------------------------------------------
    using HandleBase::getTileCoordinateFromWorldPos;
    using HandleBase::getWorldPosFromTileCoordinate;
    engine::Vec2 getWorldPosFromTileCoordinate(const engine::Vec2& tile) const;
    engine::Vec2 getTileCoordinateFromWorldPos(const engine::Vec2& worldPoint) const;
    engine::Vec2 getCenterWorldPosFromTileCoordinate(const engine::Vec2& tile) const;
    // The board's lower-left corner (corner of tile (0, 9)).
    engine::Vec2 getLimitLeftWorldPos() const;
    // The board's upper-right corner (tile (9, 0) plus one cell).
    engine::Vec2 getLimitRightWorldPos() const;
    engine::Size getTilesMapLayerSize() const;
    int getTiledMapLayerOrientation() const;
    float getMapScale() const;
    BlockSprite* getTiledMapSpriteFromCoord(const engine::Vec2& tile) const;

    // --- occupancy --------------------------------------------------------
    // A tile that is no board cell counts as occupied.
    bool getTileIsOccupancyed(const engine::Vec2& tile) const;
    // Sets the flag and the filling sprite (cleared when the flag is false);
    // ignored for a tile that is no board cell.
    void setTileIsOccupancyed(const engine::Vec2& tile, bool occupied, BlockSprite* sprite);
    BlockSprite* getTiledOccupancyedBlockSprite(const engine::Vec2& tile) const;
    bool isInsertGridMap(const engine::Vec2& tile) const;
    bool isExist(const engine::Vector<BlockSprite*>& sprites, BlockSprite* sprite) const;
    // Removes every filling sprite from the scene and frees every cell.
    void resetGridAttribute();
    // Hides the hint sprite of every cell.
    void setTiledMapTtileNodeHide();
    // Gives every filling sprite in the change-colour state a new normal state.
    void resetPuzzleIntoNormalState();
    // The first piece whose slot index (getLayerIndex) is `index`, or null.
    template <class Piece>
    Piece* getBlockLayer(const engine::Vector<Piece*>& pieces, int index) const {
        for (Piece* piece : pieces) {
            if (piece->getLayerIndex() == index) {
                return piece;
            }
        }
        return nullptr;
    }

    // --- saved game -------------------------------------------------------
    // Writes the saved game, the listed sprites saved as empty cells; false
    // when there is no board or the file cannot be written (the old file stays).
    bool saveData(const engine::Vector<BlockSprite*>& excluded);
    bool saveData();
    // Adds the tray pieces, score, record flag and deal counter of the game scene.
    void saveBlockLayer(SavedGameFile& file, SavedGameScene* scene) const;
    // Restores the saved game into the game scene; false when nothing was
    // restored (no file, no game scene, or the game was finished).
    bool initBlockFromSavePList();

private:
    MapManager() = default;

    FastTmxLayer* layer() const;
    Tiled* tiledAt(const engine::Vec2& tile) const;
    // The game scene: the parent of the board map's parent, when it is one.
    SavedGameScene* gameScene() const;
    // The scale of the node holding the board map.
    float displayScale() const;

    TiledMap* _map = nullptr;
    TiledGrid* _grid = nullptr;
    int _chartBoostType = 1;
};
