#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

namespace engine {

enum TMXOrientation : int {
    TMXOrientationOrtho = 0,
    TMXOrientationHex = 1,
    TMXOrientationIso = 2,
    TMXOrientationStaggered = 3,
};

// Flip flags stored in the top bits of a tile GID.
enum : uint32_t {
    TMXTileHorizontalFlag = 0x80000000u,
    TMXTileVerticalFlag = 0x40000000u,
    TMXTileDiagonalFlag = 0x20000000u,
    TMXFlippedAll = TMXTileHorizontalFlag | TMXTileVerticalFlag | TMXTileDiagonalFlag,
    TMXFlippedMask = ~TMXFlippedAll,
};

struct TMXTilesetInfo {
    std::string name;
    uint32_t firstGid = 0;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    std::string sourceImage; // resolved against the map's folder; "" when none
    Size imageSize;          // as written in the file (0 when absent)
};

struct TMXLayerInfo {
    std::string name;
    Size layerSize;              // in tiles
    std::vector<uint32_t> tiles; // raw GIDs with flags, index x + width * y, row 0 on top
    bool visible = true;
    uint8_t opacity = 255;
    Vec2 offset;
    ValueMap properties;
};

// What a .tmx file says, read without GL or textures: the part a fuzzer and
// the map node share.
struct TMXMapInfo {
    int orientation = TMXOrientationOrtho;
    Size mapSize;  // in tiles
    Size tileSize; // in pixels
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    ValueMap properties;

    // Parses map XML; `resourcePath` is the map's folder (for tileset images
    // and external .tsx files). False, with `error` set, when the map is unusable.
    static bool parse(const std::string& xml, const std::string& resourcePath, TMXMapInfo& out, std::string& error);
};

} // namespace engine
