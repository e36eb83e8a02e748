/*
 * Copies a TMX layer's size, anchor, position and orientation once at init, so later changes to
 * that layer are not followed. From these it builds one matrix, which getPositionAt applies to
 * turn a tile into a point; getTileAt uses that point to place a hint sprite, kept in a map for
 * later requests.
 */
#include "FastTmxLayer.h"

#include "BlockSprite.h"
#include "TileCoordinates.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Vec3.h"
#include "engine/director/Director.h"
#include "engine/nodes/TMXLayer.h"
#include "engine/nodes/TMXTiledMap.h"

FastTmxLayer* FastTmxLayer::create(engine::TMXLayer* layer) {
    return engine::createAutoreleased<FastTmxLayer>([&](FastTmxLayer& wrapper) { return wrapper.init(layer); });
}

bool FastTmxLayer::init(engine::TMXLayer* layer) {
    if (!layer || !YKLayer::init()) {
        return false;
    }
    const float contentScale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Size& layerContent = layer->getContentSize();
    setContentSize(engine::Size(layerContent.width * contentScale, layerContent.height * contentScale));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(layer->getAnchorPoint());
    setPosition(layer->getPosition());
    _layerSize = layer->getLayerSize();
    _mapTileSize = layer->getMapTileSize();
    // The engine's layer does not expose its tileset; every tileset of the
    // game's maps has the map's tile size.
    _tilesetTileSize = _mapTileSize;
    // A layer whose parent is not a tiled map counts as orthogonal.
    auto* map = dynamic_cast<engine::TMXTiledMap*>(layer->getParent());
    _layerOrientation = map ? map->getMapOrientation() : engine::TMXOrientationOrtho;
    // Needs the orientation and both sizes, so it comes after them.
    _tileToNodeTransform = tile_coordinates::tileToNodeTransform(_layerOrientation, _mapTileSize, _layerSize);
    return true;
}

engine::Vec2 FastTmxLayer::getPositionAt(const engine::Vec2& tile) const {
    const engine::Vec3 point = _tileToNodeTransform.transformPoint(engine::Vec3(tile.x, tile.y, 0));
    return engine::Vec2(point.x, point.y);
}

BlockSprite* FastTmxLayer::getTileAt(const engine::Vec2& tile) {
    // Outside the layer two tiles would share a key.
    if (tile.x < 0 || tile.y < 0 || tile.x >= _layerSize.width || tile.y >= _layerSize.height) {
        return nullptr;
    }
    // Row by row: in a layer 10 wide, tile (3, 2) gives 2 * 10 + 3 = 23, and so would (13, 1)
    // without the check above. The key also serves as the child's z order.
    const int key = static_cast<int>(tile.y * _layerSize.width + tile.x);
    const auto found = _hintSprites.find(key);
    if (found != _hintSprites.end()) {
        return found->second.get();
    }
    BlockSprite* hint = BlockSprite::create(kHintTextureFile, true);
    // A failure is not stored, so the next request tries again.
    if (!hint) {
        return nullptr;
    }
    hint->setContentSize(_tilesetTileSize);
    hint->setAnchorPoint(engine::Vec2(0, 0));
    hint->setOpacity(kHintOpacity);
    hint->setPosition(getPositionAt(tile));
    addChild(hint, key);
    _hintSprites.emplace(key, hint);
    return hint;
}
