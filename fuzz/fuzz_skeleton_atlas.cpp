// Feeds arbitrary bytes to the text atlas reader (no files, no GL) and
// checks that what it accepts is consistent and what it refuses says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachments.h"

namespace {

// Answers each lookup with an empty path and empty data, so page images named by the input are not
// read from disk.
class NoFiles : public engine::FileUtils {
public:
    std::string fullPathForFilename(const std::string&) const override { return ""; }
    engine::Data getDataFromFile(const std::string&) const override { return engine::Data(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static because the delegate remains registered between inputs, and set before the atlas is
    // read so that page lookups already miss.
    static NoFiles noFiles;
    engine::FileUtils::setDelegate(&noFiles);
    engine::LogCapture quiet;
    using namespace engine::skeleton;
    std::string error;
    auto atlas = Atlas::createFromText(std::string_view(reinterpret_cast<const char*>(data), size), "pages/", &error);
    if (!atlas) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (atlas->getPages().empty()) std::abort();
    for (const auto& page : atlas->getPages()) {
        if (page->width <= 0 || page->height <= 0) std::abort();
    }
    for (const AtlasRegion& region : atlas->getRegions()) {
        // The page pointer must be set and the far texture corner finite before the region is
        // handed to an attachment.
        if (!region.page || !std::isfinite(region.u2) || !std::isfinite(region.v2)) std::abort();
        RegionAttachment attachment(region.name);
        attachment.setRegion(&region);
        // The size is set before updateOffset, which therefore works on a 10 by 10 attachment. The
        // region belongs to the atlas, which outlives this local attachment.
        attachment.width = 10;
        attachment.height = 10;
        attachment.updateOffset();
    }
    return 0;
}
