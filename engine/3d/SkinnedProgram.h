#pragma once

namespace engine {

class GLProgram;

// The program that draws Sprite3D meshes (GLSL ES 1.00): each vertex is
// moved by up to four joint matrices, blended by its weights, then by u_mvp;
// the texture is tinted by u_color (premultiplied). Attributes a_position (0)
// and a_texCoord (2) as the engine fixes them, a_joints and a_weights below.
namespace skinned_program {

constexpr unsigned ATTRIB_JOINTS = 3;
constexpr unsigned ATTRIB_WEIGHTS = 4;
constexpr const char* UNIFORM_JOINTS = "u_joints";
constexpr const char* UNIFORM_COLOR = "u_color";

// Shared, made on first use; null when it does not build.
GLProgram* get();

} // namespace skinned_program
} // namespace engine
