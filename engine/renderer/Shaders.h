#pragma once

namespace engine::shaders {

// Sources of the built-in programs (GLSL ES 1.00), using the engine's fixed
// names (see GLProgram.h). Game shaders pair their own fragment source with
// one of these vertex sources.

// Position by u_mvp; passes colour and texture coordinate on.
extern const char* const textureColorVert;
// Position by u_projection only (vertices already in world space, as the
// renderer's batched quads are); passes colour and texture coordinate on.
extern const char* const textureColorNoMvpVert;
// v_color * texture2D(u_texture, v_texCoord).
extern const char* const textureColorFrag;
// textureColorFrag turned to its luminance (0.299 R + 0.587 G + 0.114 B), alpha kept.
extern const char* const textureColorGrayFrag;
// Position by u_mvp, colour per vertex.
extern const char* const vertexColorVert;
extern const char* const vertexColorFrag;
// Position by u_mvp, point size u_pointSize, one colour u_color.
extern const char* const uniformColorVert;
extern const char* const uniformColorFrag;

} // namespace engine::shaders
