#pragma once

#include "engine/base/Vec2.h"

class TiledMap;

// Conversions between the tiles of a map and world points.
class HandleBase {
public:
    // The world point of the tile's lower-left corner; (0, 0) without a map.
    engine::Vec2 getWorldPosFromTileCoordinate(const TiledMap* map, const engine::Vec2& tile) const;
    // The tile under a world point; outside the map the tile lies outside
    // its range. (0, 0) without a map.
    engine::Vec2 getTileCoordinateFromWorldPos(const TiledMap* map, const engine::Vec2& worldPoint) const;
    // Clamps a into 0..maxA and b into 0..maxB; returns the new a.
    int limitValueFromMinToMax(int& a, int& b, int maxA, int maxB) const;
};
