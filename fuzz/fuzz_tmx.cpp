// Feeds arbitrary bytes to the Tiled map reader (no GL, no files: external
// tilesets resolve to nothing) and checks what it accepts is consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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
        for (const auto& layer : info.layers) {
            if (layer.tiles.size() != size_t(layer.layerSize.width) * size_t(layer.layerSize.height)) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
