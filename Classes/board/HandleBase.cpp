/*
 * Converts both ways between tiles and world points, through the map's layer in one direction and
 * the map's own node space in the other.
 */
#include "HandleBase.h"

#include <algorithm>

#include "FastTmxLayer.h"
#include "TileCoordinates.h"
#include "TiledMap.h"

engine::Vec2 HandleBase::getWorldPosFromTileCoordinate(const TiledMap* map, const engine::Vec2& tile) const {
    const FastTmxLayer* layer = map ? map->getFastTmxLayer() : nullptr;
    if (!layer) {
        return engine::Vec2(0, 0);
    }
    return layer->convertToWorldSpace(layer->getPositionAt(tile));
}

engine::Vec2 HandleBase::getTileCoordinateFromWorldPos(const TiledMap* map, const engine::Vec2& worldPoint) const {
    const FastTmxLayer* layer = map ? map->getFastTmxLayer() : nullptr;
    if (!layer) {
        return engine::Vec2(0, 0);
    }
    return tile_coordinates::tileAtNodePoint(layer->getLayerOrientation(), map->convertToNodeSpace(worldPoint),
                                             map->getTileSize(), map->getMapSize());
}

// A negative maximum counts as 0, since std::clamp needs its upper bound not below the lower one:
// a = 12 gives 9 with maxA 9, and 0 with maxA -1.
int HandleBase::limitValueFromMinToMax(int& a, int& b, int maxA, int maxB) const {
    a = std::clamp(a, 0, std::max(maxA, 0));
    b = std::clamp(b, 0, std::max(maxB, 0));
    return a;
}
