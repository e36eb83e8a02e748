/*
 * Builds a scene node from a Tiled map: the XML is parsed into a TMXMapInfo, then build copies the
 * map-wide values and adds a TMXLayer child for each layer that can be created. Both create calls
 * run an init method on a new object, and the two init methods differ just in where the XML and
 * its folder come from. Parsing comes before any member is set, so a damaged map fails with the
 * node untouched.
 */
#include "engine/nodes/TMXTiledMap.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "TMXTiledMap";

} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    return createAutoreleased<TMXTiledMap>([&](TMXTiledMap& map) { return map.initWithTMXFile(tmxFile); });
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath) {
    return createAutoreleased<TMXTiledMap>([&](TMXTiledMap& map) { return map.initWithXML(xml, resourcePath); });
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(tmxFile);
    if (full.empty()) {
        log(LOG_ERROR, kTag, "map \"%s\" not found", tmxFile.c_str());
        return false;
    }
    std::string xml = files->getStringFromFile(full);
    TMXMapInfo info;
    std::string error;
    // The folder is the path up to and including its last slash: "/game/maps/a.tmx" gives
    // "/game/maps/". With no slash, npos + 1 wraps to 0 and the folder is empty.
    if (!TMXMapInfo::parse(xml, full.substr(0, full.find_last_of('/') + 1), info, error)) {
        log(LOG_ERROR, kTag, "map \"%s\" is damaged: %s", tmxFile.c_str(), error.c_str());
        return false;
    }
    return build(info);
}

bool TMXTiledMap::initWithXML(const std::string& xml, const std::string& resourcePath) {
    TMXMapInfo info;
    std::string error;
    if (!TMXMapInfo::parse(xml, resourcePath, info, error)) {
        log(LOG_ERROR, kTag, "map is damaged: %s", error.c_str());
        return false;
    }
    return build(info);
}

bool TMXTiledMap::build(const TMXMapInfo& info) {
    if (!Node::init()) return false;
    _mapSize = info.mapSize;
    _tileSize = info.tileSize;
    _orientation = info.orientation;
    _properties = info.properties;
    // In pixels: 10 by 8 tiles of 32 by 32 make 320 by 256.
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    bool drawable = _orientation == TMXOrientationOrtho;
    if (!drawable) log(LOG_WARN, kTag, "only orthogonal maps are drawn");

    std::vector<TMXLayer::Tileset> tilesets;
    for (const auto& ts : info.tilesets) {
        TMXLayer::Tileset t;
        t.info = ts;
        if (drawable && !ts.sourceImage.empty()) {
            FileUtils* files = FileUtils::getInstance();
            // A missing picture is tolerated (one log line); its tiles draw nothing.
            if (files->fullPathForFilename(ts.sourceImage).empty()) {
                log(LOG_WARN, kTag, "tileset picture \"%s\" is missing", ts.sourceImage.c_str());
            } else {
                t.texture = TextureCache::getInstance()->addImage(ts.sourceImage);
            }
        }
        // Added even without a texture, so the layers still receive the tileset's GID and size
        // data.
        tilesets.push_back(std::move(t));
    }
    int z = 0;
    for (const auto& layerInfo : info.layers) {
        TMXLayer* layer = TMXLayer::create(layerInfo, tilesets, _tileSize, drawable);
        // z advances just for layers that were created, so their z values run from 0 without gaps.
        if (layer) addChild(layer, z++, layerInfo.name);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        // The cast skips children that are not layers; among layers sharing a name, the first in
        // child order wins.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

} // namespace engine
