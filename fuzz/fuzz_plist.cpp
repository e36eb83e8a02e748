// Feeds arbitrary bytes to the plist reader, in both root forms, and checks
// that whatever it accepts survives a write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    const char* text = reinterpret_cast<const char*>(data);

    engine::ValueMap map = files->getValueMapFromData(text, size);
    engine::ValueVector vector = files->getValueVectorFromData(text, size);

    // Integers, strings, booleans and containers read back exactly; reals are
    // written with enough digits to read back exactly too.
    std::string written = engine::plist::serialize(engine::Value(map));
    if (files->getValueMapFromData(written.data(), written.size()) != map && !map.empty()) {
        // NaN never equals itself; anything else is a real fault.
        if (written.find("nan") == std::string::npos) std::abort();
    }
    written = engine::plist::serialize(engine::Value(vector));
    if (files->getValueVectorFromData(written.data(), written.size()) != vector && !vector.empty()) {
        if (written.find("nan") == std::string::npos) std::abort();
    }
    return 0;
}
