/*
 * Supplies the mosaic program with the texture's size and the capped cell size at each draw.
 */
#include "YKSpriteShaderMosaic.h"

#include <algorithm>

#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Texture2D.h"

engine::GLProgram* YKSpriteShaderMosaic::getShader() { return addShader("mosaic", ykshader_sprite_mosaic_frag); }

void YKSpriteShaderMosaic::onDrawBindParameters(engine::ProgramState* state) {
    engine::Texture2D* texture = getTexture();
    // Passed as the size itself, not its reciprocal as in the blur; 1 x 1 stands in without a
    // texture.
    const engine::Size size = texture ? texture->getContentSizeInPixels() : engine::Size(1, 1);
    state->setUniformVec2("resolution", engine::Vec2(size.width, size.height));
    // The program averages at most 64 x 64 pixels (a fixed loop bound).
    state->setUniformFloat("mosaic", std::min(_mosaic, 64.0f));
}
