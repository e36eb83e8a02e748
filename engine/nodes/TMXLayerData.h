#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A rectangle of tiles of an infinite map, at its tile coordinates (which may
// be negative).
struct TMXChunk {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> tiles; // index x + width * y, row 0 on top
};

// Decodes a layer's <data> (XML tiles, CSV, or base64 plain, zlib or gzip)
// into exactly `count` GIDs. False, with `error` set, when the data gives
// fewer or more tiles, a compressed stream is cut, or a GID is not a 32-bit
// unsigned number.
bool readLayerTiles(const tinyxml2::XMLElement* data, size_t count, std::vector<uint32_t>& tiles, std::string& error);

// Decodes every <chunk> of an infinite map's layer <data>, each by the rules
// of readLayerTiles.
bool readLayerChunks(const tinyxml2::XMLElement* data, std::vector<TMXChunk>& chunks, std::string& error);

} // namespace engine
