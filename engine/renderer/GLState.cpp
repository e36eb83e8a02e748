#include "engine/renderer/GLState.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

constexpr int kTextureUnits = 8;

struct StateCache {
    uint32_t program = 0;
    uint32_t textures[kTextureUnits] = {};
    uint32_t activeUnit = 0;
    uint32_t blendSrc = GL_ONE;
    uint32_t blendDst = GL_ZERO;
    bool blendKnown = false;
};

StateCache& cache() {
    static StateCache c;
    return c;
}

uint32_t& generation() {
    static uint32_t g = 0;
    return g;
}

void activeUnit(uint32_t unit) {
    auto& c = cache();
    if (c.activeUnit != unit) {
        c.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

} // namespace

bool isContextCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

uint32_t contextGeneration() { return generation(); }

void bumpContextGeneration() {
    ++generation();
    cache() = StateCache{};
}

void bindTexture2D(uint32_t texture) { bindTexture2DN(0, texture); }

void bindTexture2DN(uint32_t unit, uint32_t texture) {
    if (unit >= kTextureUnits || !isContextCurrent()) return;
    auto& c = cache();
    if (c.textures[unit] == texture) return;
    c.textures[unit] = texture;
    activeUnit(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void deleteTexture(uint32_t texture) {
    if (texture == 0 || !isContextCurrent()) return;
    for (auto& t : cache().textures) {
        if (t == texture) t = 0;
    }
    GLuint name = texture;
    glDeleteTextures(1, &name);
}

void useProgram(uint32_t program) {
    if (!isContextCurrent()) return;
    auto& c = cache();
    if (c.program == program) return;
    c.program = program;
    glUseProgram(program);
}

void deleteProgram(uint32_t program) {
    if (program == 0 || !isContextCurrent()) return;
    if (cache().program == program) cache().program = 0;
    glDeleteProgram(program);
}

void blendFunc(uint32_t src, uint32_t dst) {
    if (!isContextCurrent()) return;
    auto& c = cache();
    if (c.blendKnown && c.blendSrc == src && c.blendDst == dst) return;
    c.blendKnown = true;
    c.blendSrc = src;
    c.blendDst = dst;
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

void blendEquation(uint32_t mode) {
    if (isContextCurrent()) glBlendEquation(mode);
}

void invalidateStateCache() {
    auto& c = cache();
    c = StateCache{};
    // The active unit is unknown after foreign code: force it back to 0.
    c.activeUnit = 0;
    if (isContextCurrent()) glActiveTexture(GL_TEXTURE0);
}

void viewport(int x, int y, int width, int height) {
    if (isContextCurrent()) glViewport(x, y, width, height);
}

void enableScissor(int x, int y, int width, int height) {
    if (!isContextCurrent()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width < 0 ? 0 : width, height < 0 ? 0 : height);
}

void disableScissor() {
    if (!isContextCurrent()) return;
    glDisable(GL_SCISSOR_TEST);
}

bool isScissorEnabled() { return isContextCurrent() && glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

} // namespace engine::gl
