/*
 * Builds the GLSL fragment sources as string constants, joined from adjacent literals and from
 * macros for the shared inputs, the HSL conversions and a complete mask effect. Each source opens
 * with its precision line, because fragment shaders in GLSL ES have no default float precision and
 * the varyings declared next need one. The uniform names are part of the contract with the C++
 * side: YKSpriteShader looks up u_mask by name. The blur and mosaic loops have constant bounds
 * with a break inside, since GLSL ES 1.00 need not accept a loop limit taken from a uniform.
 */
#include "YKShaderSources.h"

// Inputs shared by every source.
#define YK_SHADER_INPUTS         \
    "varying vec4 v_color;\n"    \
    "varying vec2 v_texCoord;\n" \
    "uniform sampler2D u_texture;\n"

// RGB to (hue, saturation, lightness) and back, all in 0 to 1.
#define YK_SHADER_HSL                                                                         \
    "vec3 rgbToHsl(vec3 c) {\n"                                                               \
    "    float mx = max(max(c.r, c.g), c.b);\n"                                               \
    "    float mn = min(min(c.r, c.g), c.b);\n"                                               \
    "    float d = mx - mn;\n"                                                                \
    "    float l = (mx + mn) / 2.0;\n"                                                        \
    "    if (d == 0.0) return vec3(0.0, 0.0, l);\n"                                           \
    "    float s = l < 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);\n"                          \
    "    float dR = ((mx - c.r) / 6.0 + d / 2.0) / d;\n"                                      \
    "    float dG = ((mx - c.g) / 6.0 + d / 2.0) / d;\n"                                      \
    "    float dB = ((mx - c.b) / 6.0 + d / 2.0) / d;\n"                                      \
    "    float h;\n"                                                                          \
    "    if (c.r == mx) h = dB - dG;\n"                                                       \
    "    else if (c.g == mx) h = 1.0 / 3.0 + dR - dB;\n"                                      \
    "    else h = 2.0 / 3.0 + dG - dR;\n"                                                     \
    "    if (h < 0.0) h += 1.0;\n"                                                            \
    "    else if (h > 1.0) h -= 1.0;\n"                                                       \
    "    return vec3(h, s, l);\n"                                                             \
    "}\n"                                                                                     \
    "float hueToChannel(float f1, float f2, float t) {\n"                                     \
    "    if (t < 0.0) t += 1.0;\n"                                                            \
    "    else if (t > 1.0) t -= 1.0;\n"                                                       \
    "    if (6.0 * t < 1.0) return f1 + (f2 - f1) * 6.0 * t;\n"                               \
    "    if (2.0 * t < 1.0) return f2;\n"                                                     \
    "    if (3.0 * t < 2.0) return f1 + (f2 - f1) * (2.0 / 3.0 - t) * 6.0;\n"                 \
    "    return f1;\n"                                                                        \
    "}\n"                                                                                     \
    "vec3 hslToRgb(vec3 hsl) {\n"                                                             \
    "    if (hsl.y == 0.0) return vec3(hsl.z);\n"                                             \
    "    float f2 = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.y * hsl.z;\n"   \
    "    float f1 = 2.0 * hsl.z - f2;\n"                                                      \
    "    return vec3(hueToChannel(f1, f2, hsl.x + 1.0 / 3.0), hueToChannel(f1, f2, hsl.x),\n" \
    "                hueToChannel(f1, f2, hsl.x - 1.0 / 3.0));\n"                             \
    "}\n"

// A mask effect taking hue, saturation and lightness from the texture (t)
// or the mask (m); transparent texels and mask texels keep the texture.
#define YK_SHADER_HSL_MIX(mix)                                                                \
    "precision mediump float;\n" YK_SHADER_INPUTS "uniform sampler2D u_mask;\n" YK_SHADER_HSL \
    "void main() {\n"                                                                         \
    "    vec4 t = texture2D(u_texture, v_texCoord);\n"                                        \
    "    vec4 m = texture2D(u_mask, v_texCoord);\n"                                           \
    "    if (m.a == 0.0 || t.a == 0.0) { gl_FragColor = v_color * t; return; }\n"             \
    "    vec3 ht = rgbToHsl(t.rgb);\n"                                                        \
    "    vec3 hm = rgbToHsl(m.rgb);\n"                                                        \
    "    gl_FragColor = v_color * vec4(hslToRgb(" mix                                         \
    "), t.a);\n"                                                                              \
    "}\n"

// The node's colour is multiplied in before the weighting, so a tint changes the brightness but
// never shows as a hue: white tinted pure red becomes grey 0.299. The weights add up to 1, which
// keeps white at 1.
const char* const ykshader_sprite_gray_frag = "precision mediump float;\n" YK_SHADER_INPUTS R"(
void main() {
    vec4 s = v_color * texture2D(u_texture, v_texCoord);
    float g = 0.299 * s.r + 0.587 * s.g + 0.114 * s.b;
    gl_FragColor = vec4(g, g, g, s.a);
}
)";

// The macro argument is GLSL text pasted into main, where ht and hm are the HSL values of texture
// and mask; its commas sit inside the string, so it counts as one argument. A green texel (1/3, 1,
// 0.5) under a blue mask of hue 2/3 becomes (2/3, 1, 0.5), pure blue. A grey mask has hue 0 and so
// turns coloured texels red. The conversion computes 6.0 * t, beyond the range lowp guarantees,
// hence mediump.
const char* const ykshader_sprite_hue_frag = YK_SHADER_HSL_MIX("vec3(hm.x, ht.y, ht.z)");
// A grey mask texel has saturation 0 and reduces the texture to its lightness. A grey texture
// texel has hue 0, so a saturated mask turns it reddish: grey 0.5 under pure green gives (0, 1,
// 0.5), which is red.
const char* const ykshader_sprite_saturation_frag = YK_SHADER_HSL_MIX("vec3(ht.x, hm.y, ht.z)");
// Lightness is the mean of the largest and smallest channel, not the weighted sum of the grey
// effect, so pure green and pure blue masks both give 0.5. An opaque white mask gives white and a
// black one black, whatever the texture's hue.
const char* const ykshader_sprite_luminosity_frag = YK_SHADER_HSL_MIX("vec3(ht.x, ht.y, hm.z)");
// Unlike the hue effect, this also colours grey texels: grey 0.5 under pure green becomes (1/3, 1,
// 0.5), pure green. Black and white texels stay as they are, because lightness 0 or 1 leaves no
// room for colour.
const char* const ykshader_sprite_color_frag = YK_SHADER_HSL_MIX("vec3(hm.x, hm.y, ht.z)");

// Brightens only: 0.5 with 0.5 gives 1 - 0.5 * 0.5 = 0.75, and a black mask changes nothing. The
// mask's alpha is not read, so the mask's colour counts even where it is transparent.
const char* const ykshader_sprite_screen_frag = "precision lowp float;\n" YK_SHADER_INPUTS
                                                "uniform sampler2D u_mask;\n"
                                                R"(
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a);
}
)";

// All four channels are multiplied, so the mask's alpha counts here too: 0.5 with 0.5 leaves 0.25,
// and a fully transparent mask texel cuts the sprite out. An opaque white mask changes nothing.
const char* const ykshader_sprite_multiply_frag = "precision lowp float;\n" YK_SHADER_INPUTS
                                                  "uniform sampler2D u_mask;\n"
                                                  R"(
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord);
}
)";

const char* const ykshader_sprite_overlay_frag = "precision lowp float;\n" YK_SHADER_INPUTS
                                                 "uniform sampler2D u_mask;\n"
                                                 R"(
float overlay(float b, float s) {
    return b < 0.5 ? 2.0 * b * s : 1.0 - 2.0 * (1.0 - b) * (1.0 - s);
}
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * vec4(overlay(t.r, m.r), overlay(t.g, m.g), overlay(t.b, m.b), t.a);
}
)";

// Tints towards one colour, c_mask, instead of a mask texture: its hue replaces the texel's, while
// saturation and lightness are products. With c_mask pure green (1/3, 1, 0.5) and both scales 1,
// the texel (0.75, 0.25, 0.25) has saturation 0.5 and lightness 0.5 and becomes (0.125, 0.375,
// 0.125); l_scale 2 makes up for the halved lightness and gives (0.25, 0.75, 0.25). Grey texels
// have saturation 0 and stay grey at any s_scale.
const char* const ykshader_sprite_color_hsl_frag = "precision mediump float;\n" YK_SHADER_INPUTS YK_SHADER_HSL R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 hc = rgbToHsl(c_mask);
    vec3 ht = rgbToHsl(t.rgb);
    gl_FragColor = v_color * vec4(hslToRgb(vec3(hc.x, hc.y * ht.y * s_scale, ht.z * hc.z * l_scale)), t.a);
}
)";

// Tent filter: offsets from -r + d while below r in steps of d on each axis.
const char* const ykshader_sprite_blur_frag = "precision mediump float;\n" YK_SHADER_INPUTS R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;
void main() {
    float r = blurRadius;
    float d = sampleStep;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = 1; i < 64; ++i) {
        float x = -r + d * float(i);
        if (x >= r) break;
        for (int j = 1; j < 64; ++j) {
            float y = -r + d * float(j);
            if (y >= r) break;
            float w = (r - abs(x)) * (r - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x * resolution.x, y * resolution.y)) * w;
            weights += w;
        }
    }
    gl_FragColor = weights > 0.0 ? sum / weights * v_color : v_color * texture2D(u_texture, v_texCoord);
}
)";

// The blur for r = 5 and d = 5/3, written out.
const char* const ykshader_sprite_blurquick_frag = "precision mediump float;\n" YK_SHADER_INPUTS R"(
uniform vec2 resolution;
vec4 row(float y, float wy) {
    vec2 c = v_texCoord + vec2(0.0, y * resolution.y);
    return (texture2D(u_texture, c + vec2(-3.333333 * resolution.x, 0.0)) * 1.666667 +
            texture2D(u_texture, c + vec2(-1.666667 * resolution.x, 0.0)) * 3.333333 +
            texture2D(u_texture, c) * 5.0 +
            texture2D(u_texture, c + vec2(1.666666 * resolution.x, 0.0)) * 3.333334 +
            texture2D(u_texture, c + vec2(3.333333 * resolution.x, 0.0)) * 1.666667) * wy;
}
void main() {
    vec4 sum = row(-3.333333, 1.666667) + row(-1.666667, 3.333333) + row(0.0, 5.0) +
               row(1.666666, 3.333334) + row(3.333333, 1.666667);
    gl_FragColor = sum / 225.0 * v_color;
}
)";

// Cells of m window pixels; the colour of the node is not applied.
const char* const ykshader_sprite_mosaic_frag = "precision mediump float;\n" YK_SHADER_INPUTS R"(
uniform vec2 resolution;
uniform float mosaic;
void main() {
    float m = mosaic;
    vec2 o = mod(gl_FragCoord.xy, m);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 64; ++i) {
        if (float(i) >= m) break;
        for (int j = 0; j < 64; ++j) {
            if (float(j) >= m) break;
            sum += texture2D(u_texture, v_texCoord - (o + vec2(float(i), float(j))) / resolution);
        }
    }
    gl_FragColor = sum / (m * m);
}
)";
