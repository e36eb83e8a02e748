/*
 * Manages a GL program that can be rebuilt after a context change. The sources and attribute
 * bindings stay in the object, and build compiles and links them whenever there is no program for
 * the current context generation; use, the uniform setters and setUniformsForBuiltins all go
 * through it. Without a current context on the main thread, creation still succeeds and the
 * compiling waits for the first use. A failed compile or link sets _failed, after which build and
 * use refuse without trying again.
 */
#include "engine/renderer/GLProgram.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <vector>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Mat4.h"
#include "engine/renderer/GLState.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLProgram";

// Shared by all programs; while it is null, setUniformsForBuiltins uses the identity matrix.
std::atomic<GLProgram::ProjectionSource> gProjectionSource{nullptr};

// Returns 0 after logging the compiler's message; otherwise the caller owns the shader and must
// delete it.
GLuint compileShader(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
        log(LOG_ERROR, kTag, "%s shader failed to compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    return createAutoreleased<GLProgram>([&](GLProgram& p) {
        if (!p.initWithByteArrays(vertexSource, fragmentSource) || !p.link()) return false;
        // Does nothing when link has put the build off; build calls it again once there is a
        // program.
        p.updateUniforms();
        return true;
    });
}

GLProgram::~GLProgram() {
    // A name from an earlier generation went away with its context, and the same number may belong
    // to another program now.
    if (_program && _generation == gl::contextGeneration() && isMainThread()) gl::deleteProgram(_program);
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        log(LOG_ERROR, kTag, "missing shader source");
        _failed = true;
        return false;
    }
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    // Recorded before linking, because GL fixes attribute locations at link time. Vertex code
    // relies on these indices being the same in each program.
    _attribBindings[ATTRIBUTE_NAME_POSITION] = VERTEX_ATTRIB_POSITION;
    _attribBindings[ATTRIBUTE_NAME_COLOR] = VERTEX_ATTRIB_COLOR;
    _attribBindings[ATTRIBUTE_NAME_TEX_COORD] = VERTEX_ATTRIB_TEX_COORD;
    // Check the sources now when we can; otherwise at first use.
    if (gl::isContextCurrent() && isMainThread()) {
        // A trial compile only: both shaders are deleted again, and compileAndLink makes its own.
        GLuint vs = compileShader(GL_VERTEX_SHADER, _vertexSource);
        GLuint fs = vs ? compileShader(GL_FRAGMENT_SHADER, _fragmentSource) : 0;
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        if (!vs || !fs) {
            _failed = true;
            return false;
        }
    }
    return true;
}

void GLProgram::bindAttribLocation(const std::string& name, uint32_t index) {
    // The map is what lasts: compileAndLink applies it to each program it makes.
    _attribBindings[name] = index;
    // GL applies a binding at the next link, so a program already linked keeps its locations. Call
    // this between initWithByteArrays and link.
    if (_program && gl::isContextCurrent()) glBindAttribLocation(_program, index, name.c_str());
}

bool GLProgram::link() {
    if (_failed) return false;
    // True here means "not failed so far"; use will build the program later.
    if (!gl::isContextCurrent() || !isMainThread()) return true;
    return build();
}

void GLProgram::updateUniforms() {
    if (!_program) return;
    _locProjection = getUniformLocation(UNIFORM_NAME_PROJECTION);
    _locModelView = getUniformLocation(UNIFORM_NAME_MODELVIEW);
    _locMvp = getUniformLocation(UNIFORM_NAME_MVP);
    _locSampler = getUniformLocation(UNIFORM_NAME_SAMPLER);
    // The location is -1 when the program has no such uniform.
    if (_locSampler >= 0) {
        // glUniform1i acts on the current program, so this one has to be made current first. The
        // sampler then reads texture unit 0.
        gl::useProgram(_program);
        glUniform1i(_locSampler, 0);
    }
}

bool GLProgram::build() {
    if (_failed) return false;
    if (_program && _generation == gl::contextGeneration()) return true;
    // The old program is not deleted, since its context is gone. Its uniform locations go too, as
    // they hold only for the program they were asked from.
    _program = 0;
    _uniformLocations.clear();
    if (!compileAndLink()) {
        _failed = true;
        return false;
    }
    // Must come before updateUniforms: getUniformLocation answers -1 as long as the generations
    // differ.
    _generation = gl::contextGeneration();
    updateUniforms();
    return true;
}

bool GLProgram::compileAndLink() {
    GLuint vs = compileShader(GL_VERTEX_SHADER, _vertexSource);
    if (!vs) return false;
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, _fragmentSource);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Has to happen before glLinkProgram to have an effect.
    for (const auto& [name, index] : _attribBindings) glBindAttribLocation(program, index, name.c_str());
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof(info) - 1, nullptr, info);
        log(LOG_ERROR, kTag, "program failed to link: %s", info);
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, so _program never names a broken program.
    _program = program;
    return true;
}

bool GLProgram::use() {
    // A missing context or the wrong thread does not set _failed, so a later call can still
    // succeed.
    if (_failed || !gl::isContextCurrent() || !isMainThread()) return false;
    if (!build()) return false;
    gl::useProgram(_program);
    return true;
}

int GLProgram::getUniformLocation(const std::string& name) {
    // This -1 is not cached, so the name is looked up properly once the program is ready.
    if (!_program || _generation != gl::contextGeneration() || !gl::isContextCurrent()) return -1;
    auto it = _uniformLocations.find(name);
    if (it != _uniformLocations.end()) return it->second;
    int location = glGetUniformLocation(_program, name.c_str());
    // A -1 from GL is cached as well, so a name the program lacks costs one query per build.
    _uniformLocations.emplace(name, location);
    return location;
}

// The setters act on this program, making it current first.
#define YK_UNIFORM_GUARD                                             \
    if (location < 0 || !gl::isContextCurrent() || !build()) return; \
    gl::useProgram(_program)

void GLProgram::setUniformLocationWith1i(int location, int value) {
    // The guard returns from the setter itself: with a negative location, no context or a failed
    // build, the call has no effect.
    YK_UNIFORM_GUARD;
    glUniform1i(location, value);
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    YK_UNIFORM_GUARD;
    glUniform1f(location, value);
}

void GLProgram::setUniformLocationWith2f(int location, float x, float y) {
    YK_UNIFORM_GUARD;
    glUniform2f(location, x, y);
}

void GLProgram::setUniformLocationWith3f(int location, float x, float y, float z) {
    YK_UNIFORM_GUARD;
    glUniform3f(location, x, y, z);
}

void GLProgram::setUniformLocationWith4f(int location, float x, float y, float z, float w) {
    YK_UNIFORM_GUARD;
    glUniform4f(location, x, y, z, w);
}

void GLProgram::setUniformLocationWith1fv(int location, const float* values, int count) {
    YK_UNIFORM_GUARD;
    // count is the number of floats in values, for a uniform array of float.
    glUniform1fv(location, count, values);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, int count) {
    YK_UNIFORM_GUARD;
    // count is in matrices of 16 floats each. OpenGL ES 2.0 accepts only GL_FALSE for the
    // transpose argument, so the data must be column by column.
    glUniformMatrix4fv(location, count, GL_FALSE, matrices);
}

#undef YK_UNIFORM_GUARD

void GLProgram::setProjectionSource(ProjectionSource source) { gProjectionSource.store(source); }

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    // build comes before the location fields are read, because a rebuild after a context change
    // refreshes them.
    if (!gl::isContextCurrent() || !build()) return;
    const ProjectionSource source = gProjectionSource.load();
    const Mat4& projection = source ? source() : Mat4::IDENTITY;
    if (_locProjection >= 0) setUniformLocationWithMatrix4fv(_locProjection, projection.m, 1);
    if (_locModelView >= 0) setUniformLocationWithMatrix4fv(_locModelView, modelView.m, 1);
    if (_locMvp >= 0) {
        // Multiplied out only for programs that have the combined uniform.
        Mat4 mvp = projection * modelView;
        setUniformLocationWithMatrix4fv(_locMvp, mvp.m, 1);
    }
}

} // namespace engine
