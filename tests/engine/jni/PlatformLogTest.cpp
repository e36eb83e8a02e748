/*
 * Captures log output and checks that each call becomes one line of priority letter, slash, tag,
 * colon and text, with a null tag or text printed as empty.
 */
#include "engine/jni/PlatformLog.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformLog, WritesPriorityTagAndTextAsOneLine) {
    engine::LogCapture capture;
    engine::jni::logPrint(engine::LOG_DEBUG, "YKUtils", "%s: %s %d", "showAds", "please call ::start", 3);
    engine::jni::logWrite(engine::LOG_ERROR, "YKUtils", "100% done"); // no format expansion
    engine::jni::logWrite(engine::LOG_WARN, nullptr, nullptr);
    const std::vector<std::string> expected = {"D/YKUtils: showAds: please call ::start 3", "E/YKUtils: 100% done",
                                               "W/: "};
    EXPECT_EQ(capture.lines(), expected);
}

} // namespace
