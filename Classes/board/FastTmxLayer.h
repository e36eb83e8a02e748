#pragma once

#include <map>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "framework/nodes/YKLayer.h"

namespace engine {
class TMXLayer;
} // namespace engine

class BlockSprite;

// The framework layer standing in for a TMX tile layer: it converts tile
// coordinates into points of the layer and makes a faint hint sprite per
// tile on first request.
class FastTmxLayer : public YKLayer {
public:
    static constexpr const char* kHintTextureFile = "game/tmx/s00.png";
    static constexpr uint8_t kHintOpacity = 150;

    // Autoreleased; null when the layer is null or initialisation fails.
    static FastTmxLayer* create(engine::TMXLayer* layer);

    using YKLayer::init;
    virtual bool init(engine::TMXLayer* layer);

    // The lower-left corner of the tile in the layer's space.
    engine::Vec2 getPositionAt(const engine::Vec2& tile) const;
    // The tile's hint sprite, made on first request; null for a tile outside
    // the layer or when the hint texture cannot be loaded.
    BlockSprite* getTileAt(const engine::Vec2& tile);

    const engine::Size& getLayerSize() const { return _layerSize; }
    const engine::Size& getMapTileSize() const { return _mapTileSize; }
    const engine::Size& getTilesetTileSize() const { return _tilesetTileSize; }
    int getLayerOrientation() const { return _layerOrientation; }

protected:
    friend class engine::Creation;
    FastTmxLayer() = default;

private:
    engine::Mat4 _tileToNodeTransform;
    engine::Size _layerSize;
    engine::Size _mapTileSize;
    engine::Size _tilesetTileSize;
    std::map<int, engine::RefPtr<BlockSprite>> _hintSprites;
    int _layerOrientation = 0;
};
