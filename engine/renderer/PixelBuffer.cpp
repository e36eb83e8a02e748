/*
 * Keeps its block while that is large enough; otherwise the old block goes before the larger one
 * is allocated, so the two never coexist.
 */
#include "engine/renderer/PixelBuffer.h"

namespace engine {

void PixelBuffer::resizeForOverwrite(size_t size) {
    if (size > _capacity) {
        // Also zeroes both sizes, so an allocation that throws leaves an empty buffer.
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

} // namespace engine
