// UTF-8 <-> UTF-16 conversion of Java strings: any bytes convert without
// crashing, and converting the result again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/jni/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::jni::utf16ToUtf8;
    using engine::jni::utf8ToUtf16;

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string utf16 = utf8ToUtf16(bytes);
    const std::string normal = utf16ToUtf8(utf16);
    if (utf8ToUtf16(normal) != utf16) std::abort();

    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    const std::string fromUnits = utf16ToUtf8(units);
    if (utf16ToUtf8(utf8ToUtf16(fromUnits)) != fromUnits) std::abort();
    return 0;
}
