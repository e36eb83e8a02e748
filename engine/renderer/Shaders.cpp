/*
 * Defines four vertex and four fragment stages as raw string literals. A vertex and a fragment
 * source fit together when each varying the fragment stage reads is written by the vertex stage,
 * so v_color and v_texCoord have to be renamed on both sides at once. The fragment sources set a
 * default float precision, since GLSL ES 1.00 gives fragment shaders none.
 */
#include "engine/renderer/Shaders.h"

namespace engine::shaders {

const char* const textureColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const textureColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const textureColorFrag = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Luminance is taken after the vertex colour has tinted the texel. The weights sum to 1, so white
// stays 1.0, while pure red becomes 0.299 in all three channels.
const char* const textureColorGrayFrag = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(g, g, g, c.a);
}
)";

const char* const vertexColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying vec4 v_color;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
}
)";

const char* const vertexColorFrag = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

const char* const uniformColorVert = R"(
attribute vec4 a_position;
uniform mat4 u_mvp;
uniform float u_pointSize;
void main() {
    gl_Position = u_mvp * a_position;
    gl_PointSize = u_pointSize;
}
)";

const char* const uniformColorFrag = R"(
precision mediump float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

} // namespace engine::shaders
