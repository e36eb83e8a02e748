#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/TMXMapInfo.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// One tile layer of a map, drawn orthogonally: tile (x, y) has its
// bottom-left corner at (x * tileWidth, (height - 1 - y) * tileHeight), so
// row 0 is the top. Tiles whose tileset has no picture draw nothing.
class TMXLayer : public Node {
public:
    struct Tileset {
        TMXTilesetInfo info;
        RefPtr<Texture2D> texture; // null when the picture is missing
    };

    static TMXLayer* create(const TMXLayerInfo& layer, const std::vector<Tileset>& tilesets, const Size& mapTileSize,
                            bool drawable);

    const std::string& getLayerName() const { return _name; }
    const Size& getLayerSize() const { return _layerSize; }
    const Size& getMapTileSize() const { return _mapTileSize; }
    // Raw GIDs (flip flags included), index x + width * y.
    const uint32_t* getTiles() const { return _tiles.data(); }
    // The GID without flip flags; 0 outside the layer or for an empty tile.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags = nullptr) const;
    // Bottom-left corner of a tile in the layer's space.
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;
    const ValueMap& getProperties() const { return _properties; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    TMXLayer() = default;

private:
    bool initWithInfo(const TMXLayerInfo& layer, const std::vector<Tileset>& tilesets, const Size& mapTileSize,
                      bool drawable);
    void buildQuads();
    void updateColor() override;

    struct Batch {
        Texture2D* texture;
        std::vector<V3F_C4B_T2F_Quad> quads;
        QuadCommand command;
    };

    std::string _name;
    Size _layerSize;
    Size _mapTileSize;
    std::vector<uint32_t> _tiles;
    std::vector<Tileset> _tilesets;
    ValueMap _properties;
    bool _drawable = true;
    std::vector<std::unique_ptr<Batch>> _batches;
};

} // namespace engine
