#pragma once

#include <string>

#include "framework/nodes/YKLayer.h"

// A framework layer that lays one image out cols x rows times, from the
// layer's origin rightwards and upwards. The tiles share the image's texture
// and sit in one holder node (the batch), a child of the layer.
class YKLayerTile : public YKLayer {
public:
    // Autoreleased; null when the image cannot be loaded or cols or rows is
    // below 1.
    static YKLayerTile* create(const char* file, float scale, int cols, int rows);
    bool init() override;

    // The size of one placed tile (0 before init).
    float getOneTileWidth() const { return _oneTileWidth; }
    float getOneTileHeight() const { return _oneTileHeight; }
    // The size of the whole tiled area.
    float getTileWidth() const { return float(_cols) * _oneTileWidth; }
    float getTileHeight() const { return float(_rows) * _oneTileHeight; }
    const std::string& getTileSpriteFileName() const { return _fileName; }
    // The node holding the tile sprites (null before init).
    engine::Node* getTileBatch() const { return _batch; }

    // Writes the edges of the tiled area in world coordinates.
    void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) override;

protected:
    friend class engine::Creation;
    YKLayerTile() = default;

private:
    float _oneTileWidth = 0;
    float _oneTileHeight = 0;
    engine::Node* _batch = nullptr; // a child, owned by the layer
    std::string _fileName;
    float _scale = 1;
    int _cols = 0;
    int _rows = 0;
};
