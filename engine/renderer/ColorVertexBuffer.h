#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A position and a premultiplied colour, as the vertex-coloured program reads them.
struct ColorVertex {
    float x, y, z;
    Color4B color;
};

// The stream vertex buffer of a node that draws coloured vertices itself (the
// draw nodes): made at the first draw and again after a context change, and
// deleted with its owner while that context is current on the main thread.
class ColorVertexBuffer {
public:
    ColorVertexBuffer() = default;
    ~ColorVertexBuffer();
    ColorVertexBuffer(const ColorVertexBuffer&) = delete;
    ColorVertexBuffer& operator=(const ColorVertexBuffer&) = delete;

    // Uploads the vertices, points the position and colour attributes at them
    // and draws them as `mode` (GL_LINES, GL_TRIANGLES), with the program in use.
    void draw(const std::vector<ColorVertex>& vertices, uint32_t mode);

private:
    uint32_t _vbo = 0;
    uint32_t _generation = 0;
};

} // namespace engine
