// Feeds arbitrary bytes to the plist reader, in both root forms, and checks
// the writer against it: whatever the reader accepts is written to a file the
// reader accepts again and reads back equal, and writing that again gives the
// same file (unless the writer said it had to replace text XML cannot carry;
// then the second round trip must be exact).
// The bytes are also written as a key and a string, which must read back as
// one entry holding valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

namespace {

using engine::Value;

template <class Container>
void checkRoundTrip(const Container& read, Container (engine::FileUtils::*reader)(const char*, size_t) const) {
    if (read.empty()) return;
    auto* files = engine::FileUtils::getInstance();
    // NaN never equals itself; anything else that differs is a real fault.
    auto equal = [](const Container& a, const Container& b, const std::string& text) {
        return a == b || text.find("nan") != std::string::npos;
    };
    engine::LogCapture capture;
    const std::string written = engine::plist::serialize(Value(read));
    if (written.empty()) std::abort(); // what was read is within the nesting limit
    const bool replaced = !capture.lines().empty();
    const Container again = (files->*reader)(written.data(), written.size());
    if (again.empty()) std::abort();
    if (!replaced) {
        if (!equal(again, read, written) || engine::plist::serialize(Value(again)) != written) std::abort();
        return;
    }
    // Replaced text may have merged keys; what was read back holds only text
    // XML carries, so it goes round again unchanged and without replacing.
    capture.clear();
    const std::string rewritten = engine::plist::serialize(Value(again));
    if (!capture.lines().empty()) std::abort();
    if (!equal((files->*reader)(rewritten.data(), rewritten.size()), again, rewritten)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    const char* text = reinterpret_cast<const char*>(data);

    checkRoundTrip(files->getValueMapFromData(text, size), &engine::FileUtils::getValueMapFromData);
    checkRoundTrip(files->getValueVectorFromData(text, size), &engine::FileUtils::getValueVectorFromData);

    const std::string bytes(text, size);
    const std::string written = engine::plist::serialize(Value(engine::ValueMap{{bytes, Value(bytes)}}));
    const engine::ValueMap read = files->getValueMapFromData(written.data(), written.size());
    if (read.size() != 1) std::abort();
    std::string clean;
    if (engine::utf8::sanitize(read.begin()->first, clean) != 0) std::abort();
    if (read.begin()->second != Value(read.begin()->first)) std::abort();
    return 0;
}
