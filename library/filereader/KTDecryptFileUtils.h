#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Data.h"

namespace engine {
class FileUtils;
}

// Reads resources stored scrambled. Switched on with a key, a file-utility
// object of its own replaces the engine's, so every whole-file read passes
// through decryptData: data ending with the marker is unscrambled, other data
// is returned as stored, so scrambled and plain files can be mixed.
//
// The scheme is a keyed XOR obfuscation that the resource tool shares with
// this reader, not a cipher: it hides assets from casual inspection only.
//
// Switch on and off on the main thread, before other threads read files; the
// reads themselves (any thread) only read the table.
class KTDecryptFileUtils {
public:
    static constexpr size_t kTableSize = 256;
    static constexpr size_t kMarkerSize = 3;

    // The process-wide reader, made on first use; it lives until the process ends.
    static KTDecryptFileUtils* getInstance();

    virtual ~KTDecryptFileUtils() = default;
    KTDecryptFileUtils(const KTDecryptFileUtils&) = delete;
    KTDecryptFileUtils& operator=(const KTDecryptFileUtils&) = delete;

    // On: builds the table from the key and installs this reader as the
    // engine's file utilities. Off: restores the engine's default file
    // utilities (the key is not used). A null or empty key cannot switch the
    // reader on: false, one log line, nothing changes.
    bool setDecryptEnabled(bool on, const char* key);

    // Unscrambles data ending with the marker in place and drops the marker;
    // other data is left unchanged.
    void decryptData(engine::Data& data) const;
    // The reverse of decryptData with the current table: scrambles the bytes
    // and appends the marker, as the resource tool does. False (data
    // unchanged, one log line) when memory runs out.
    bool scrambleData(engine::Data& data) const;

    // The engine file-utility object that performs the reads.
    virtual engine::FileUtils* getFileUtilsInstance() = 0;

protected:
    KTDecryptFileUtils() = default;

private:
    void buildTable(const char* key);
    void applyKeyStream(unsigned char* bytes, size_t size) const;

    std::array<uint8_t, kTableSize> _table{};
};
