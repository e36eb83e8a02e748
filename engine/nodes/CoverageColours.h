#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

// Premultiplied RGBA pixels of a straight-alpha colour at each glyph
// coverage (0-255) over an empty pixel, rounded: with A = coverage * alpha,
// a channel is (c * A + 32512) / 65025, the alpha channel taking c = 255.
// Every channel grows with the coverage.
class CoverageColours {
public:
    explicit CoverageColours(const Color4B& color);

    const Color4B& color() const { return _color; }
    const uint8_t* at(uint8_t coverage) const { return _table[coverage].data(); }
    // Writes the pixels of `count` coverages to `rgba` (4 bytes each), the
    // same as at() for each; computed 8 or 16 at a time for an opaque colour,
    // and then, when `streamed`, stored past the cache (for pixels nothing
    // reads soon).
    void paint(uint8_t* rgba, const uint8_t* coverage, int count, bool streamed = false) const;

private:
    Color4B _color;
    std::array<std::array<uint8_t, 4>, 256> _table;
};

} // namespace engine
