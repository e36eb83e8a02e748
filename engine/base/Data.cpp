/*
 * Owns one malloc buffer and its length, and passes that ownership between Data objects and
 * callers. Copying, move assignment, fastSet and the destructor free an old buffer through
 * clear(), while takeBuffer hands it out unfreed. A null buffer goes with size zero throughout.
 */
#include "engine/base/Data.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

const Data Data::Null;

Data::Data(const Data& other) { copy(other._bytes, other._size); }

Data::Data(Data&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}

Data::~Data() { clear(); }

Data& Data::operator=(const Data& other) {
    if (this != &other) copy(other._bytes, other._size);
    return *this;
}

Data& Data::operator=(Data&& other) noexcept {
    if (this != &other) {
        clear();
        _bytes = std::exchange(other._bytes, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

void Data::copy(const unsigned char* bytes, size_t size) {
    unsigned char* fresh = nullptr;
    if (bytes && size > 0) {
        fresh = static_cast<unsigned char*>(std::malloc(size));
        // A failed allocation leaves the Data empty; the old contents are not kept.
        if (!fresh) size = 0;
        else std::memcpy(fresh, bytes, size);
    } else {
        size = 0;
    }
    // Freed only after the memcpy, so bytes may point into this object's own buffer.
    clear();
    _bytes = fresh;
    _size = size;
}

void Data::fastSet(unsigned char* bytes, size_t size) {
    // Passing the buffer already held changes only the size; clear() would free it.
    if (bytes == _bytes) {
        _size = bytes ? size : 0;
        return;
    }
    clear();
    _bytes = bytes;
    _size = bytes ? size : 0;
}

unsigned char* Data::takeBuffer(size_t* size) {
    if (size) *size = _size;
    _size = 0;
    return std::exchange(_bytes, nullptr);
}

void Data::clear() {
    std::free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

bool Data::operator==(const Data& other) const {
    // The zero test keeps null buffers away from memcmp.
    return _size == other._size && (_size == 0 || std::memcmp(_bytes, other._bytes, _size) == 0);
}

} // namespace engine
