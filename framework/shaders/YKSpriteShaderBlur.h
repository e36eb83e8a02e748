#pragma once

#include "YKShaderSources.h"
#include "YKSpriteShader.h"

// A tent-filter blur of the sprite's texture.
class YKSpriteShaderBlur : public YKSpriteShader {
public:
    using YKSpriteShader::getShader;
    static engine::GLProgram* getShader();

    YKSpriteShaderBlur() = default;
    const char* getShaderFrag() const override { return ykshader_sprite_blur_frag; }
    const char* getShaderName() const override { return "blur"; }

    // In texels; ignored unless > 0.
    void setBlurRadius(float radius) {
        if (radius > 0) _blurRadius = radius;
    }
    float getBlurRadius() const { return _blurRadius; }
    // Samples per radius; ignored unless > 1; at most 32 are drawn.
    void setBlurSampleNum(float count) {
        if (count > 1) _sampleNum = count;
    }
    float getBlurSampleNum() const { return _sampleNum; }

    // Binding the program resets radius 5 and sample count 3.
    void onInitShaderEnded() override;
    void onDrawBindParameters(engine::ProgramState* state) override;

private:
    float _blurRadius = 5.0f;
    float _sampleNum = 3.0f;
};

// The blur for radius 5 and sample count 3, written out.
class YKSpriteShaderBlurQuick : public YKSpriteShader {
public:
    using YKSpriteShader::getShader;
    static engine::GLProgram* getShader();

    YKSpriteShaderBlurQuick() = default;
    const char* getShaderFrag() const override { return ykshader_sprite_blurquick_frag; }
    const char* getShaderName() const override { return "blurQuick"; }
    void onDrawBindParameters(engine::ProgramState* state) override;
};
