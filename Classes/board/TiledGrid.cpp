/*
 * Scans the map's tile layer once, row by row, and turns each tile with the board id into a cell,
 * stored in an ordered map that lookups search by tile coordinate. The same pass widens the column
 * and row bounds; a cell added later through insertIntoMap alone leaves them as they are.
 */
#include "TiledGrid.h"

#include <algorithm>

#include "TiledMap.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/TMXLayer.h"

TiledGrid* TiledGrid::create(TiledMap* map) {
    return engine::createAutoreleased<TiledGrid>([&](TiledGrid& grid) { return grid.init(map); });
}

bool TiledGrid::init(TiledMap* map) {
    if (!engine::Node::init() || !map) {
        return false;
    }
    engine::TMXLayer* layer = map->getLayer(TiledMap::kLayerName);
    if (!layer) {
        return false;
    }
    const int width = static_cast<int>(layer->getLayerSize().width);
    const int height = static_cast<int>(layer->getLayerSize().height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const engine::Vec2 tile(static_cast<float>(column), static_cast<float>(row));
            if (layer->getTileGIDAt(tile) != kBoardCellId) {
                continue;
            }
            Tiled* tiled = Tiled::create(tile, GridAttribute::create());
            if (!tiled || !tiled->getGridAttribute()) {
                return false;
            }
            insertIntoMap(tiled);
            // With cells in columns 2 to 5, the column bounds move from their start values 100 and
            // 0 to 2 and 5. A layer without board cells keeps the minimum above the maximum.
            _minX = std::min(_minX, column);
            _minY = std::min(_minY, row);
            _maxX = std::max(_maxX, column);
            _maxY = std::max(_maxY, row);
        }
    }
    return true;
}

void TiledGrid::insertIntoMap(Tiled* tiled) {
    if (tiled) {
        _cells.emplace(tiled->getPosition(), tiled);
    }
}

Tiled* TiledGrid::getTiled(const engine::Vec2& tile) const {
    const auto found = _cells.find(tile);
    return found == _cells.end() ? nullptr : found->second.get();
}

void TiledGrid::onExit() {
    _cells.clear();
    engine::Node::onExit();
}
