/*
 * Builds the one GL program shared by the 3D sprites, on the first call of get(), which needs a GL
 * context.
 */
#include "engine/3d/SkinnedProgram.h"

#include <string>

#include "engine/3d/GltfLoader.h"
#include "engine/renderer/GLProgram.h"

namespace engine::skinned_program {
namespace {

// The array size comes from the loader's joint limit, so both agree. Joint indices arrive as
// floats; adding 0.5 before the cast rounds 2.9999 to 3 instead of cutting it to 2.
const std::string kVertex = "#define MAX_JOINTS " + std::to_string(gltf::MAX_JOINTS) + R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_joints;
attribute vec4 a_weights;
uniform mat4 u_mvp;
uniform mat4 u_joints[MAX_JOINTS];
varying vec2 v_texCoord;
void main() {
    mat4 skin = a_weights.x * u_joints[int(a_joints.x + 0.5)]
              + a_weights.y * u_joints[int(a_joints.y + 0.5)]
              + a_weights.z * u_joints[int(a_joints.z + 0.5)]
              + a_weights.w * u_joints[int(a_joints.w + 0.5)];
    gl_Position = u_mvp * (skin * vec4(a_position.xyz, 1.0));
    v_texCoord = a_texCoord;
}
)";

const char* const kFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color * texture2D(u_texture, v_texCoord);
}
)";

} // namespace

GLProgram* get() {
    // The static initialiser runs once, so a failed build is remembered as null and not tried
    // again.
    static GLProgram* program = [] {
        auto* p = new GLProgram();
        // Attribute locations take effect at link time, so they are bound before link().
        p->bindAttribLocation("a_joints", ATTRIB_JOINTS);
        p->bindAttribLocation("a_weights", ATTRIB_WEIGHTS);
        if (!p->initWithByteArrays(kVertex.c_str(), kFragment) || !p->link()) {
            p->release();
            return static_cast<GLProgram*>(nullptr);
        }
        p->updateUniforms();
        return p;
    }();
    return program;
}

} // namespace engine::skinned_program
