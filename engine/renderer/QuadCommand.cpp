/*
 * Captures what one draw of quads needs, with the vertices already moved by the model-view matrix.
 * That is what lets commands from differently placed nodes share a draw call. Texture, state and
 * program are plain pointers, so they must stay alive until the command is drawn.
 */
#include "engine/renderer/QuadCommand.h"

#include "engine/base/Mat4.h"
#include "engine/renderer/ProgramState.h"

namespace engine {
namespace {

// Column-major, with the translation in m[12] to m[14]: a matrix that only moves by (10, 20, 0)
// takes (1, 2, 0) to (11, 22, 0). The old coordinates are copied first because each result needs
// all three.
void transformVertex(const Mat4& mv, V3F_C4B_T2F& v) {
    const float* m = mv.m;
    float x = v.vertices.x, y = v.vertices.y, z = v.vertices.z;
    v.vertices.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    v.vertices.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    v.vertices.z = m[2] * x + m[6] * y + m[10] * z + m[14];
}

} // namespace

void QuadCommand::init(float globalZ, Texture2D* texture, ProgramState* state, const BlendFunc& blend,
                       const V3F_C4B_T2F_Quad* quads, size_t quadCount, const Mat4& modelView) {
    _globalOrder = globalZ;
    _texture = texture;
    _programState = state;
    _program = state ? state->getGLProgram() : nullptr;
    _blend = blend;
    // Decided once, here: uniforms added to the state after init() don't change it.
    _batchable = !state || !state->hasOwnUniforms();
    // Null quads count as none, whatever quadCount says.
    _quads.assign(quads, quads + (quads ? quadCount : 0));
    if (!modelView.isIdentity()) {
        for (auto& q : _quads) {
            transformVertex(modelView, q.tl);
            transformVertex(modelView, q.bl);
            transformVertex(modelView, q.tr);
            transformVertex(modelView, q.br);
        }
    }
}

bool QuadCommand::batchesWith(const QuadCommand& other) const {
    // Programs are compared, not states, so two states without own uniforms can batch when they
    // use the same program.
    return _batchable && other._batchable && _texture == other._texture && _program == other._program &&
           _blend == other._blend;
}

} // namespace engine
