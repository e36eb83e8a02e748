// Cell sprite effect. The fuse and clean bounds are texture coordinates
// (0 to 1, -1 meaning "no bound"): with isCompClean on, the part of the cell
// outside the clean bounds is cut away and the part within the fuse bounds
// glows; isSelectGray shows the cell in grey.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float rightFuseX;
uniform float leftFuseX;
uniform float upFuseY;
uniform float downFuseY;
uniform float upCleanY;
uniform float downCleanY;
uniform float leftCleanX;
uniform float rightCleanX;
uniform int isCompClean;
uniform int isSelectGray;

bool outside(float value, float low, float high)
{
    return (low >= 0.0 && value < low) || (high >= 0.0 && value > high);
}

void main()
{
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (isCompClean != 0) {
        if (outside(v_texCoord.x, leftCleanX, rightCleanX) || outside(v_texCoord.y, upCleanY, downCleanY)) {
            discard;
        }
        bool fusedX = leftFuseX >= 0.0 && rightFuseX >= 0.0 && v_texCoord.x >= leftFuseX && v_texCoord.x <= rightFuseX;
        bool fusedY = upFuseY >= 0.0 && downFuseY >= 0.0 && v_texCoord.y >= upFuseY && v_texCoord.y <= downFuseY;
        if (fusedX || fusedY) {
            color.rgb = mix(color.rgb, vec3(color.a), 0.5);
        }
    }
    if (isSelectGray != 0) {
        float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        color.rgb = vec3(grey);
    }
    gl_FragColor = color;
}
