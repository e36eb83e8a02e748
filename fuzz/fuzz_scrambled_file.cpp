// Feeds arbitrary bytes to the decrypting reader: the first byte gives the
// length of a key taken from the bytes after it, the rest is file data.
// Unmarked data must come back unchanged, marked data must scramble back to
// exactly what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/filereader/KTDecryptFileUtils.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::LogCapture quiet;
    const size_t keyLength = data[0] % 64 < size - 1 ? data[0] % 64 : size - 1;
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    KTDecryptFileUtils* reader = KTDecryptFileUtils::getInstance();
    if (!reader->setDecryptEnabled(true, key.c_str())) return 0;

    engine::Data stored;
    stored.copy(data + 1 + keyLength, size - 1 - keyLength);
    engine::Data read = stored;
    reader->decryptData(read);
    if (read.getSize() == stored.getSize()) {
        if (!(read == stored)) __builtin_trap();
    } else {
        if (read.getSize() + KTDecryptFileUtils::kMarkerSize != stored.getSize()) __builtin_trap();
        if (!reader->scrambleData(read) || !(read == stored)) __builtin_trap();
    }
    reader->setDecryptEnabled(false, nullptr);
    return 0;
}
