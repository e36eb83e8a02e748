#pragma once

#include <map>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "Tiled.h"

class TiledMap;

// The board cells of a map: every tile of its layer "layer" whose id is 1,
// ordered by column, then row, with the smallest and largest column and row
// of a cell. Emptied when it leaves the scene.
class TiledGrid : public engine::Node {
public:
    struct TileOrder {
        bool operator()(const engine::Vec2& a, const engine::Vec2& b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };
    using CellMap = std::map<engine::Vec2, engine::RefPtr<Tiled>, TileOrder>;

    static constexpr uint32_t kBoardCellId = 1;

    // Autoreleased; null when the map is null or has no layer "layer".
    static TiledGrid* create(TiledMap* map);

    virtual int getMinX() const { return _minX; }
    virtual void setMinX(int value) { _minX = value; }
    virtual int getMinY() const { return _minY; }
    virtual void setMinY(int value) { _minY = value; }
    virtual int getMaxX() const { return _maxX; }
    virtual void setMaxX(int value) { _maxX = value; }
    virtual int getMaxY() const { return _maxY; }
    virtual void setMaxY(int value) { _maxY = value; }
    // Adds the cell under its position unless that position has a cell.
    virtual void insertIntoMap(Tiled* tiled);
    using engine::Node::init;
    virtual bool init(TiledMap* map);

    void onExit() override;

    const CellMap& getCellMap() const { return _cells; }
    // The cell at a tile, or null when the tile is no board cell.
    Tiled* getTiled(const engine::Vec2& tile) const;

protected:
    friend class engine::Creation;
    TiledGrid() = default;

private:
    CellMap _cells;
    int _minX = 100;
    int _minY = 100;
    int _maxX = 0;
    int _maxY = 0;
};
