#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// A texture's bytes in memory. Unlike std::vector it is sized without being
// cleared: whoever sizes it writes every byte before anything reads them, so
// a picture goes once into fresh memory instead of zeroed first.
class PixelBuffer {
public:
    using value_type = uint8_t;
    using const_iterator = const uint8_t*;
    using iterator = const_iterator;

    PixelBuffer() = default;
    PixelBuffer(PixelBuffer&&) noexcept = default;
    PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

    // `size` bytes of unknown value, for the caller to overwrite all of
    // them; the memory is new only when it grows past what it had.
    void resizeForOverwrite(size_t size);
    // Frees the memory.
    void reset();

    uint8_t* data() { return _bytes.get(); }
    const uint8_t* data() const { return _bytes.get(); }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const uint8_t* begin() const { return _bytes.get(); }
    const uint8_t* end() const { return _bytes.get() + _size; }
    uint8_t& operator[](size_t i) { return _bytes[i]; }
    const uint8_t& operator[](size_t i) const { return _bytes[i]; }

private:
    std::unique_ptr<uint8_t[]> _bytes;
    size_t _size = 0;
    size_t _capacity = 0;
};

} // namespace engine
