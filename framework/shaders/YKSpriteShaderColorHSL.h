#pragma once

#include "YKShaderSources.h"
#include "YKSpriteShader.h"
#include "engine/base/Color.h"

// Recolours the sprite with the hue of a mask colour: saturation and
// lightness are the texture's, scaled by the colour's and by two factors.
// The default mask colour (black) draws black with the texture's alpha.
class YKSpriteShaderColorHSL : public YKSpriteShader {
public:
    YKSpriteShaderColorHSL() = default;
    const char* getShaderFrag() const override { return ykshader_sprite_color_hsl_frag; }
    const char* getShaderName() const override { return "colorhsl"; }

    void setSaturationScale(float scale) { _saturationScale = scale; }
    void setLuminosityScale(float scale) { _luminosityScale = scale; }
    // Kept as channels in 0 to 1, like a texture sample.
    void setMaskColor(const engine::Color3B& color);

    void onInitShaderEnded() override;
    void onDrawBindParameters(engine::ProgramState* state) override;

private:
    int _saturationLocation = -1;
    int _luminosityLocation = -1;
    int _maskColorLocation = -1;
    float _saturationScale = 1.0f;
    float _luminosityScale = 1.0f;
    float _maskColor[3] = {0.0f, 0.0f, 0.0f};
};
