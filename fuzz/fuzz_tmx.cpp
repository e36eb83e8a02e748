// Feeds arbitrary bytes to the Tiled map reader (no GL, no files: external
// tilesets resolve to nothing) and checks what it accepts is consistent: every
// <layer> of the map and its groups is there, each with exactly width x height
// tiles (the map's size for an infinite map).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <tinyxml2.h>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/nodes/TMXMapInfo.h"
#include "engine/platform/FileUtils.h"

namespace {

// Every lookup misses, so the parser never reads the machine's files.
class NoFiles : public engine::FileUtils {
public:
    std::string fullPathForFilename(const std::string&) const override { return ""; }
    engine::Data getDataFromFile(const std::string&) const override { return engine::Data(); }
};

// The <layer> elements under parent, groups opened.
size_t countLayers(const tinyxml2::XMLElement* parent) {
    size_t n = 0;
    for (const auto* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "layer") == 0) ++n;
        else if (std::strcmp(e->Name(), "group") == 0) n += countLayers(e);
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NoFiles noFiles;
    engine::FileUtils::setDelegate(&noFiles);
    engine::LogCapture quiet;
    engine::TMXMapInfo info;
    std::string error;
    std::string xml(reinterpret_cast<const char*>(data), size);
    if (engine::TMXMapInfo::parse(xml, "maps/", info, error)) {
        if (info.mapSize.width <= 0 || info.mapSize.height <= 0) std::abort();
        tinyxml2::XMLDocument doc;
        doc.Parse(xml.data(), xml.size());
        const tinyxml2::XMLElement* map = doc.FirstChildElement("map");
        if (!map || countLayers(map) != info.layers.size()) std::abort();
        const bool infinite = map->IntAttribute("infinite") != 0;
        for (const auto& layer : info.layers) {
            if (layer.tiles.size() != size_t(layer.layerSize.width) * size_t(layer.layerSize.height)) std::abort();
            if (layer.layerSize.width <= 0 || layer.layerSize.height <= 0) std::abort();
            if (infinite && !(layer.layerSize == info.mapSize)) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
