/*
 * Looks up the three uniform locations once the program is bound, then uploads the current factors
 * and mask colour through them at each draw.
 */
#include "YKSpriteShaderColorHSL.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramState.h"

// Channel 255 becomes 1.0 and 51 becomes 0.2.
void YKSpriteShaderColorHSL::setMaskColor(const engine::Color3B& color) {
    _maskColor[0] = color.r / 255.0f;
    _maskColor[1] = color.g / 255.0f;
    _maskColor[2] = color.b / 255.0f;
}

void YKSpriteShaderColorHSL::onInitShaderEnded() {
    engine::GLProgram* program = getGLProgram();
    // Without a program the locations stay as they were, -1 at first.
    if (!program) return;
    _saturationLocation = program->getUniformLocation("s_scale");
    _luminosityLocation = program->getUniformLocation("l_scale");
    _maskColorLocation = program->getUniformLocation("c_mask");
}

void YKSpriteShaderColorHSL::onDrawBindParameters(engine::ProgramState* state) {
    state->setUniformFloat(_saturationLocation, _saturationScale);
    state->setUniformFloat(_luminosityLocation, _luminosityScale);
    state->setUniformVec3(_maskColorLocation, _maskColor[0], _maskColor[1], _maskColor[2]);
}
