// The grid-tiled framework layer.
#include "YKLayerTile.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

// One tile of texture: anchored at its bottom-left corner.
engine::Sprite* makeTile(engine::Texture2D* texture, float scale, float x, float y) {
    engine::Sprite* tile = engine::Sprite::createWithTexture(texture);
    if (!tile) return nullptr;
    tile->setAnchorPoint(engine::Vec2(0, 0));
    tile->setScale(scale);
    tile->setPosition(x, y);
    return tile;
}

} // namespace

YKLayerTile* YKLayerTile::create(const char* file, float scale, int cols, int rows) {
    if (cols < 1 || rows < 1) {
        engine::log(engine::LOG_ERROR, "YKLayerTile", "bad grid %d x %d for %s", cols, rows, file ? file : "");
        return nullptr;
    }
    // init() reads these fields, so they are set before it runs. A null file becomes an empty
    // name, for which init() logs an error and fails.
    return engine::createAutoreleased<YKLayerTile>([&](YKLayerTile& layer) {
        layer._fileName = file ? file : "";
        layer._scale = scale;
        layer._cols = cols;
        layer._rows = rows;
        return layer.init();
    });
}

bool YKLayerTile::init() {
    if (!YKLayer::init()) return false;
    engine::Texture2D* texture = _fileName.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(_fileName);
    if (!texture) {
        engine::log(engine::LOG_ERROR, "YKLayerTile", "cannot load tile image %s", _fileName.c_str());
        return false;
    }
    _batch = engine::Node::create();
    addChild(_batch);

    // The first tile is made ahead of the loop because its bounding box gives the grid step, and
    // without it init() fails. A 64 x 32 image at scale 2 steps by 128 x 64, so the tile in column
    // 2, row 1 sits at (256, 64).
    engine::Sprite* first = makeTile(texture, _scale, 0, 0);
    if (!first) return false;
    _batch->addChild(first);
    const engine::Size tile = first->getBoundingBox().size;
    _oneTileWidth = tile.width;
    _oneTileHeight = tile.height;

    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cols; ++c) {
            if (r == 0 && c == 0) continue;
            engine::Sprite* sprite = makeTile(texture, _scale, float(c) * _oneTileWidth, float(r) * _oneTileHeight);
            // A later tile that cannot be made leaves a gap; the layer is still created.
            if (sprite) _batch->addChild(sprite);
        }
    }
    return true;
}

// Writes nothing unless all four pointers are given and the batch holds a tile.
void YKLayerTile::initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) {
    if (!_batch || _batch->getChildren().empty() || !minX || !minY || !maxX || !maxY) return;
    const engine::Size tile = _batch->getChildren().front()->getBoundingBox().size;
    // Measured in the layer's own space and only then transformed: 5 columns and 3 rows of 128 x
    // 64 tiles make an area of 640 x 192.
    const engine::Rect area(0, 0, float(_cols) * tile.width, float(_rows) * tile.height);
    const engine::Rect world = engine::RectApplyAffineTransform(area, getNodeToWorldAffineTransform());
    *minX = world.getMinX();
    *minY = world.getMinY();
    *maxX = world.getMaxX();
    *maxY = world.getMaxY();
}
