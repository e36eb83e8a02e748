#pragma once

#include "YKShaderSources.h"
#include "YKSpriteShader.h"

// Effects that blend the sprite's texture with its mask texture, sampled at
// the sprite's own texture coordinates (an atlas sprite needs a mask with
// the same layout). Hue, saturation, luminosity and colour take those HSL
// parts from the mask; screen, multiply and overlay are the usual blends.
#define YK_MASK_EFFECT(Class, name, source)                           \
    class Class : public YKSpriteShader {                             \
    public:                                                           \
        Class() = default;                                            \
        const char* getShaderFrag() const override { return source; } \
        const char* getShaderName() const override { return name; }   \
    };

YK_MASK_EFFECT(YKSpriteShaderHue, "hue", ykshader_sprite_hue_frag)
YK_MASK_EFFECT(YKSpriteShaderSaturation, "saturation", ykshader_sprite_saturation_frag)
YK_MASK_EFFECT(YKSpriteShaderLuminosity, "luminosity", ykshader_sprite_luminosity_frag)
YK_MASK_EFFECT(YKSpriteShaderColor, "color", ykshader_sprite_color_frag)
YK_MASK_EFFECT(YKSpriteShaderScreen, "screen", ykshader_sprite_screen_frag)
YK_MASK_EFFECT(YKSpriteShaderMultiply, "multiply", ykshader_sprite_multiply_frag)
YK_MASK_EFFECT(YKSpriteShaderOverlay, "overlay", ykshader_sprite_overlay_frag)

#undef YK_MASK_EFFECT
