// Feeds arbitrary bytes through the Bézier curve file reader: plist parsing,
// the point and curve texts, index checks and the sampling of every curve.
#include <cstddef>
#include <cstdint>

#include "bridge/YKBezierPlist.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const engine::ValueMap root =
        engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    YKBezierPlist plist;
    if (!yk_detail::parseBezierPlist(root, plist, "fuzz")) {
        return 0;
    }
    yk_detail::bezierCurveEntries(plist);
    yk_detail::bezierCurvePoints(plist, 4, 8);
    return 0;
}
