#include "TileCoordinates.h"

#include <cmath>

#include "engine/nodes/TMXMapInfo.h"

namespace tile_coordinates {

engine::Mat4 tileToNodeTransform(int orientation, const engine::Size& mapTileSize, const engine::Size& layerSize) {
    const float w = mapTileSize.width;
    const float h = mapTileSize.height;
    const float width = layerSize.width;
    const float height = layerSize.height;
    switch (orientation) {
    case engine::TMXOrientationOrtho:
        // x = c * w, y = (H - 1 - r) * h
        return engine::Mat4(w, 0, 0, 0, 0, -h, 0, h * (height - 1), 0, 0, 1, 0, 0, 0, 0, 1);
    case engine::TMXOrientationHex:
        // x = c * h * sqrt(3)/2, y = -c * h / 2 - r * h + (H - 1) * h
        return engine::Mat4(h * 0.8660254f, 0, 0, 0, -h / 2, -h, 0, h * (height - 1), 0, 0, 1, 0, 0, 0, 0, 1);
    case engine::TMXOrientationIso:
        // x = (c - r) * w / 2 + (W - 1) * w / 2, y = -(c + r) * h / 2 + (H - 1) * h
        return engine::Mat4(w / 2, -w / 2, 0, w / 2 * (width - 1), -h / 2, -h / 2, 0, h * (height - 1), 0, 0, 1, 0, 0,
                            0, 0, 1);
    default: return engine::Mat4::IDENTITY;
    }
}

engine::Vec2 tileAtNodePoint(int orientation, const engine::Vec2& nodePoint, const engine::Size& tileSize,
                             const engine::Size& mapSize) {
    // The point is cut to whole numbers before any division.
    const float x = std::trunc(nodePoint.x);
    const float y = std::trunc(nodePoint.y);
    const float tw = tileSize.width;
    const float th = tileSize.height;
    const float mw = mapSize.width;
    const float mh = mapSize.height;
    if (tw <= 0 || th <= 0) {
        return engine::Vec2(0, 0);
    }
    switch (orientation) {
    case engine::TMXOrientationOrtho: {
        // A negative remainder must fall into the tile before, not tile 0.
        const float column = std::trunc(x < 0 ? x / tw - 1 : x / tw);
        const float top = th * mh;
        const float row = std::trunc(y > top ? (top - y) / th - 1 : (top - y) / th);
        return engine::Vec2(column, row);
    }
    case engine::TMXOrientationIso: {
        const float row = std::trunc(mw / 2 + mh - x / tw - y / th);
        const float column = std::trunc(x / tw - mw + mw / 2 + mh - y / th);
        return engine::Vec2(column, row);
    }
    case engine::TMXOrientationStaggered: {
        const int rowHeight = static_cast<int>(th);
        if (rowHeight == 0) {
            return engine::Vec2(0, 0);
        }
        const int row = static_cast<int>(mh - 1) - static_cast<int>(2 * y) / rowHeight;
        const float column = std::trunc(x / tw - static_cast<float>(row & 1) * 0.5f);
        return engine::Vec2(column, static_cast<float>(row));
    }
    default: return engine::Vec2(0, 0);
    }
}

} // namespace tile_coordinates
