#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/RenderTypes.h"

namespace engine {

class Mat4;
class Texture2D;
class GLProgram;
class ProgramState;

// A run of textured quads. init() transforms the quads by the model-view
// matrix on the CPU and keeps its own copy, so the caller's quads may change
// afterwards. Consecutive quad commands with the same texture, program and
// blend function are drawn in one batch unless the program state carries
// uniforms of its own.
class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::QUAD) {}

    void init(float globalZ, Texture2D* texture, ProgramState* state, const BlendFunc& blend,
              const V3F_C4B_T2F_Quad* quads, size_t quadCount, const Mat4& modelView);

    Texture2D* getTexture() const { return _texture; }
    ProgramState* getProgramState() const { return _programState; }
    GLProgram* getProgram() const { return _program; }
    const BlendFunc& getBlend() const { return _blend; }
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }
    size_t getQuadCount() const { return _quads.size(); }

    // True when this command may share a draw call with `other` following it.
    bool batchesWith(const QuadCommand& other) const;
    // False when the program state has uniforms of its own.
    bool isBatchable() const { return _batchable; }

private:
    Texture2D* _texture = nullptr;
    ProgramState* _programState = nullptr;
    GLProgram* _program = nullptr;
    BlendFunc _blend;
    bool _batchable = true;
    std::vector<V3F_C4B_T2F_Quad> _quads;
};

} // namespace engine
