/*
 * Streams vertices through one buffer object that is filled afresh at each draw. The buffer's name
 * is kept together with the context generation it was made in: draw makes a new one when the
 * generation has changed, and the destructor leaves a name from another generation alone.
 */
#include "engine/renderer/ColorVertexBuffer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/MainThread.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"

namespace engine {

ColorVertexBuffer::~ColorVertexBuffer() {
    if (_vbo && _generation == gl::contextGeneration() && gl::isContextCurrent() && isMainThread()) {
        GLuint vbo = _vbo;
        glDeleteBuffers(1, &vbo);
    }
}

void ColorVertexBuffer::draw(const std::vector<ColorVertex>& vertices, uint32_t mode) {
    if (!_vbo || _generation != gl::contextGeneration()) {
        GLuint vbo = 0;
        glGenBuffers(1, &vbo);
        _vbo = vbo;
        _generation = gl::contextGeneration();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ColorVertex)), vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    // Left enabled, this array would be read through a pointer set for some other draw.
    glDisableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    // With a buffer bound, the last argument is a byte offset into it, so the binding has to come
    // first.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, x)));
    // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glDrawArrays(mode, 0, GLsizei(vertices.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace engine
