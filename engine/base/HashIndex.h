#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An open-addressing index from 32-bit hashes to 32-bit values, typically
// positions in the caller's own arrays. Different keys may share a hash, so
// find() asks the caller to confirm a candidate. One flat array of 8-byte
// entries (linear probing, at most three quarters full, erase by shifting the
// following run back), so lookups touch one or two cache lines and nothing
// is allocated per entry.
class HashIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The value stored under `hash` for which match(value) is true, or kNone.
    template <class Match>
    uint32_t find(uint32_t hash, Match&& match) const {
        if (_count == 0) return kNone;
        for (size_t i = home(hash);; i = (i + 1) & mask()) {
            const Entry& entry = _entries[i];
            if (entry.value == kNone) return kNone;
            if (entry.hash == hash && match(entry.value)) return entry.value;
        }
    }
    // Adds value under hash; value must not be kNone.
    void insert(uint32_t hash, uint32_t value);
    // Removes the entry of exactly this hash and value, if there is one.
    void erase(uint32_t hash, uint32_t value);
    size_t size() const { return _count; }

    // Spreads a 64-bit key (an address, a combined hash) over 32 bits.
    static uint32_t mix(uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return uint32_t(key);
    }

private:
    struct Entry {
        uint32_t hash = 0;
        uint32_t value = kNone;
    };

    size_t mask() const { return _entries.size() - 1; }
    size_t home(uint32_t hash) const { return size_t((hash * 0x9E3779B1u) >> _shift); }
    void grow();

    std::vector<Entry> _entries; // a power of two in size, or empty
    size_t _count = 0;
    unsigned _shift = 32; // 32 - log2 of the size
};

} // namespace engine
