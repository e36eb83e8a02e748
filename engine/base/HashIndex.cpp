#include "engine/base/HashIndex.h"

namespace engine {

void HashIndex::insert(uint32_t hash, uint32_t value) {
    if ((_count + 1) * 4 > _entries.size() * 3) grow();
    size_t i = home(hash);
    while (_entries[i].value != kNone) i = (i + 1) & mask();
    _entries[i] = Entry{hash, value};
    ++_count;
}

void HashIndex::erase(uint32_t hash, uint32_t value) {
    if (_count == 0) return;
    size_t hole = home(hash);
    for (;; hole = (hole + 1) & mask()) {
        const Entry& entry = _entries[hole];
        if (entry.value == kNone) return;
        if (entry.hash == hash && entry.value == value) break;
    }
    // Moves back every later entry of the run that may stand in the hole,
    // so that no search stops early at it.
    for (size_t next = (hole + 1) & mask(); _entries[next].value != kNone; next = (next + 1) & mask()) {
        const size_t want = home(_entries[next].hash);
        // The entry stays if its home lies cyclically after the hole, up to its own place.
        const bool stays = hole < next ? (want > hole && want <= next) : (want > hole || want <= next);
        if (stays) continue;
        _entries[hole] = _entries[next];
        hole = next;
    }
    _entries[hole] = Entry{};
    --_count;
}

void HashIndex::grow() {
    std::vector<Entry> old;
    old.swap(_entries);
    const size_t size = old.empty() ? 16 : old.size() * 2;
    _entries.assign(size, Entry{});
    unsigned bits = 0;
    while ((size_t(1) << bits) < size) ++bits;
    _shift = 32 - bits;
    _count = 0;
    for (const Entry& entry : old) {
        if (entry.value != kNone) insert(entry.hash, entry.value);
    }
}

} // namespace engine
