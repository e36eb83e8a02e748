#include "engine/renderer/PixelBuffer.h"

#include <algorithm>

namespace engine {

void PixelBuffer::resizeForOverwrite(size_t size) {
    if (size > _capacity) {
        reset();
        _bytes.reset(new uint8_t[size]); // default-initialised: not written here
        _capacity = size;
    }
    _size = size;
}

void PixelBuffer::reset() {
    _bytes.reset();
    _size = _capacity = 0;
}

bool PixelBuffer::operator==(const std::vector<uint8_t>& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace engine
