#pragma once

#include "engine/base/Color.h"

namespace engine {

// Vertex layout shared by every quad the renderer draws: position (3 floats),
// colour (4 bytes, normalised), texture coordinate (2 floats); 24 bytes.
struct Vec3F {
    float x = 0.f, y = 0.f, z = 0.f;
};

struct Tex2F {
    float u = 0.f, v = 0.f;
};

struct V3F_C4B_T2F {
    Vec3F vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Corners of one quad; the renderer draws it as triangles tl-bl-tr and tr-bl-br.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex layout must stay packed");

} // namespace engine
