#pragma once

#include <string>

#include "engine/nodes/TMXLayer.h"
#include "engine/nodes/TMXMapInfo.h"
#include "engine/scene/Node.h"

namespace engine {

// A Tiled map (.tmx): tile layers as children, in file order. Layer data may
// be CSV, XML or base64 (plain, zlib or gzip). A missing tileset picture is
// tolerated: the layer loads, and its tiles draw nothing. Only orthogonal
// maps are drawn; the others load for their data.
class TMXTiledMap : public Node {
public:
    // Null (one log line) when the file is missing or damaged.
    static TMXTiledMap* create(const std::string& tmxFile);
    // `resourcePath` is where tileset pictures are looked up.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    virtual bool initWithTMXFile(const std::string& tmxFile);
    virtual bool initWithXML(const std::string& xml, const std::string& resourcePath);

    TMXLayer* getLayer(const std::string& name) const;
    const Size& getMapSize() const { return _mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    int getMapOrientation() const { return _orientation; }
    const ValueMap& getProperties() const { return _properties; }
    Value getProperty(const std::string& name) const;

protected:
    friend class Creation;
    TMXTiledMap() = default;

private:
    bool build(const TMXMapInfo& info);

    Size _mapSize;
    Size _tileSize;
    int _orientation = TMXOrientationOrtho;
    ValueMap _properties;
};

} // namespace engine
