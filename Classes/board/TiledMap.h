#pragma once

#include <string>

#include "engine/nodes/TMXTiledMap.h"

class FastTmxLayer;

// A TMX map whose tile layer "layer" is shown through a FastTmxLayer: the
// board map, and the small map of each piece shape.
class TiledMap : public engine::TMXTiledMap {
public:
    static constexpr const char* kLayerName = "layer";

    // Autoreleased; null when the file cannot be read or has no layer "layer".
    static TiledMap* create(const std::string& file);

    using engine::TMXTiledMap::init;
    virtual bool init(const std::string& file);

    // The wrapper of the layer "layer" (a child of the map).
    FastTmxLayer* getFastTmxLayer() const { return _fastTmxLayer; }

protected:
    friend class engine::Creation;
    TiledMap() = default;

private:
    FastTmxLayer* _fastTmxLayer = nullptr;
};
