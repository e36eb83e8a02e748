#pragma once

// Fragment sources of the shader sprites (GLSL ES 1.00, the engine's names:
// v_color, v_texCoord, u_texture; the mask texture is u_mask). Each pairs
// with the engine's position-colour-texture vertex program without a
// model-view matrix. While no mask texture is set, u_mask reads the sprite's
// own texture (unit 0).
extern const char* const ykshader_sprite_gray_frag;
extern const char* const ykshader_sprite_hue_frag;
extern const char* const ykshader_sprite_saturation_frag;
extern const char* const ykshader_sprite_luminosity_frag;
extern const char* const ykshader_sprite_color_frag;
extern const char* const ykshader_sprite_screen_frag;
extern const char* const ykshader_sprite_multiply_frag;
extern const char* const ykshader_sprite_overlay_frag;
extern const char* const ykshader_sprite_color_hsl_frag;
extern const char* const ykshader_sprite_blur_frag;
extern const char* const ykshader_sprite_blurquick_frag;
extern const char* const ykshader_sprite_mosaic_frag;
