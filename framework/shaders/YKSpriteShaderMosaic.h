#pragma once

#include "YKShaderSources.h"
#include "YKSpriteShader.h"

// Averages cells of window pixels; the node's colour and opacity are not applied.
class YKSpriteShaderMosaic : public YKSpriteShader {
public:
    using YKSpriteShader::getShader;
    static engine::GLProgram* getShader();

    YKSpriteShaderMosaic() = default;
    const char* getShaderFrag() const override { return ykshader_sprite_mosaic_frag; }
    const char* getShaderName() const override { return "mosaic"; }

    // The cell size in window pixels; ignored unless > 0; at most 64 are drawn.
    void setMosaic(float size) {
        if (size > 0) _mosaic = size;
    }
    float getMosaic() const { return _mosaic; }

    // Binding the program resets the cell size to 12.
    void onInitShaderEnded() override { _mosaic = 12.0f; }
    void onDrawBindParameters(engine::ProgramState* state) override;

private:
    float _mosaic = 12.0f;
};
