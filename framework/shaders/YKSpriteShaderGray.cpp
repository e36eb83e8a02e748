/*
 * Registers the grey fragment source under the name "gray".
 */
#include "YKSpriteShaderGray.h"

#include "YKShaderSources.h"
#include "YKSpriteShader.h"

engine::GLProgram* YKSpriteShaderGray::getShader() {
    return YKSpriteShader::addShader("gray", ykshader_sprite_gray_frag);
}
