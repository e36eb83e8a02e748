#pragma once

#include "engine/base/Mat4.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// Conversions between tile coordinates (column from the left, row from the
// top, whole numbers held as floats) and points of a TMX layer or map.
namespace tile_coordinates {

// The transform from a tile coordinate to the lower-left corner of the tile
// in the layer's space, for the orientation (0 orthogonal, 1 hexagonal,
// 2 isometric, anything else: identity).
engine::Mat4 tileToNodeTransform(int orientation, const engine::Size& mapTileSize, const engine::Size& layerSize);

// The tile of a point in the map node's space. `tileSize` is the map's tile
// size, `mapSize` its size in tiles. Points outside the map give tiles
// outside its range; hexagonal and unknown orientations give (0, 0).
engine::Vec2 tileAtNodePoint(int orientation, const engine::Vec2& nodePoint, const engine::Size& tileSize,
                             const engine::Size& mapSize);

} // namespace tile_coordinates
