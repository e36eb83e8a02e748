/*
 * Supplies both blur programs with one texel's size in texture coordinates before each draw, and
 * the adjustable blur also with its radius, sample count and the step derived from them.
 */
#include "YKSpriteShaderBlur.h"

#include <algorithm>

#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Texture2D.h"

namespace {

// The sprite texture's whole size in pixels (1 x 1 without a texture).
engine::Size texturePixels(const engine::Sprite* sprite) {
    engine::Texture2D* texture = sprite->getTexture();
    // Callers divide by both sides, so a missing or empty texture must not yield zero.
    if (!texture || texture->getPixelsWide() == 0 || texture->getPixelsHigh() == 0) return engine::Size(1, 1);
    return texture->getContentSizeInPixels();
}

} // namespace

engine::GLProgram* YKSpriteShaderBlur::getShader() { return addShader("blur", ykshader_sprite_blur_frag); }

void YKSpriteShaderBlur::onInitShaderEnded() {
    _blurRadius = 5.0f;
    _sampleNum = 3.0f;
}

void YKSpriteShaderBlur::onDrawBindParameters(engine::ProgramState* state) {
    const engine::Size size = texturePixels(this);
    // A 256 x 128 texture gives (1/256, 1/128).
    state->setUniformVec2("resolution", engine::Vec2(1.0f / size.width, 1.0f / size.height));
    state->setUniformFloat("blurRadius", _blurRadius);
    // The program takes at most 63 offsets per axis (a fixed loop bound).
    const float samples = std::min(_sampleNum, 32.0f);
    state->setUniformFloat("sampleNum", samples);
    // Dividing by the capped count keeps the samples spread over the whole radius: radius 5 with 3
    // samples steps 1.67 texels, with 40 set it steps 5 / 32 = 0.156.
    state->setUniformFloat("sampleStep", _blurRadius / samples);
}

engine::GLProgram* YKSpriteShaderBlurQuick::getShader() {
    return addShader("blurQuick", ykshader_sprite_blurquick_frag);
}

void YKSpriteShaderBlurQuick::onDrawBindParameters(engine::ProgramState* state) {
    const engine::Size size = texturePixels(this);
    state->setUniformVec2("resolution", engine::Vec2(1.0f / size.width, 1.0f / size.height));
}
