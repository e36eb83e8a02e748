#include "KTDecryptFileUtils.h"

#include <cstdlib>
#include <cstring>

#include "KTDecryptFileUtilsImpl.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Constants of the scrambling scheme; the resource tool uses the same ones.
constexpr int32_t kTableStart = 3457;
constexpr int32_t kTableModulus = 239;
constexpr size_t kPositionModulus = 5;
// kPositionModulus - 1 + kPositionBase must not exceed the table size, so
// every position lies inside the table.
constexpr size_t kPositionBase = 251;
constexpr size_t kValueModulus = 253;
constexpr unsigned char kMarker[KTDecryptFileUtils::kMarkerSize] = {0x4B, 0xD7, 0x1E};

static_assert(kPositionModulus - 1 + kPositionBase <= KTDecryptFileUtils::kTableSize);

bool endsWithMarker(const engine::Data& data) {
    const size_t n = data.getSize();
    return n >= sizeof(kMarker) && std::memcmp(data.getBytes() + n - sizeof(kMarker), kMarker, sizeof(kMarker)) == 0;
}

} // namespace

KTDecryptFileUtils* KTDecryptFileUtils::getInstance() {
    // Never destroyed: the engine may still hold it as its file utilities
    // while other statics are torn down.
    static KTDecryptFileUtilsImpl* const instance = new KTDecryptFileUtilsImpl();
    return instance;
}

bool KTDecryptFileUtils::setDecryptEnabled(bool on, const char* key) {
    if (!on) {
        engine::FileUtils::setDelegate(nullptr);
        return true;
    }
    if (key == nullptr || *key == '\0') {
        engine::log(engine::LOG_ERROR, "KTDecryptFileUtils", "an empty key cannot switch decryption on");
        return false;
    }
    buildTable(key);
    engine::FileUtils::setDelegate(getFileUtilsInstance());
    return true;
}

// A running sum over the key, repeated from its first byte until the table
// is full; each entry takes the low 8 bits of the signed remainder.
void KTDecryptFileUtils::buildTable(const char* key) {
    _table.fill(0);
    const size_t length = std::strlen(key);
    int32_t running = kTableStart;
    for (size_t i = 0; i < kTableSize; ++i) {
        running += static_cast<signed char>(key[i % length]);
        _table[i] = static_cast<uint8_t>(running % kTableModulus);
    }
}

void KTDecryptFileUtils::applyKeyStream(unsigned char* bytes, size_t size) const {
    for (size_t i = 0; i < size; ++i) {
        const size_t position = i % (i % kPositionModulus + kPositionBase);
        const size_t value = (i + _table[position]) % kValueModulus;
        bytes[i] ^= static_cast<unsigned char>(value);
    }
}

void KTDecryptFileUtils::decryptData(engine::Data& data) const {
    if (!endsWithMarker(data)) return;
    const size_t contentSize = data.getSize() - sizeof(kMarker);
    applyKeyStream(data.getBytes(), contentSize);
    // Same buffer, shorter size: the marker is dropped without a copy.
    data.fastSet(data.getBytes(), contentSize);
}

bool KTDecryptFileUtils::scrambleData(engine::Data& data) const {
    const size_t size = data.getSize();
    auto* bytes = static_cast<unsigned char*>(std::malloc(size + sizeof(kMarker)));
    if (bytes == nullptr) {
        engine::log(engine::LOG_ERROR, "KTDecryptFileUtils", "out of memory scrambling %zu bytes", size);
        return false;
    }
    if (size > 0) std::memcpy(bytes, data.getBytes(), size);
    applyKeyStream(bytes, size);
    std::memcpy(bytes + size, kMarker, sizeof(kMarker));
    data.fastSet(bytes, size + sizeof(kMarker));
    return true;
}
