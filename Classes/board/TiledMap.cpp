/*
 * Loads a TMX file and shows its tile layer through a FastTmxLayer child.
 */
#include "TiledMap.h"

#include "FastTmxLayer.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"

TiledMap* TiledMap::create(const std::string& file) {
    return engine::createAutoreleased<TiledMap>([&](TiledMap& map) { return map.init(file); });
}

bool TiledMap::init(const std::string& file) {
    if (!initWithTMXFile(file)) {
        return false;
    }
    engine::TMXLayer* layer = getLayer(kLayerName);
    if (!layer) {
        engine::log(engine::LOG_ERROR, "TiledMap", "%s has no layer \"%s\"", file.c_str(), kLayerName);
        return false;
    }
    FastTmxLayer* wrapper = FastTmxLayer::create(layer);
    if (!wrapper) {
        return false;
    }
    addChild(wrapper);
    // The original layer stays in the map, hidden, so that TiledGrid can still read tile ids from
    // it.
    layer->setVisible(false);
    // A plain pointer is enough, as the wrapper is a child of the map.
    _fastTmxLayer = wrapper;
    return true;
}
