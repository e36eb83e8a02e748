#include "engine/renderer/GLState.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <pthread.h>

#include <atomic>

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

// Asking EGL costs a system call (its dispatch layer checks for a fork on
// every call), and the question comes many times a frame. Each thread keeps
// its last answer with the epoch it was asked in; any context change bumps
// the epoch, and so does a fork, since a child starts with no current context.
std::atomic<uint32_t> s_contextEpoch{1};

struct CurrentAnswer {
    uint32_t epoch = 0;
    bool current = false;
};
thread_local CurrentAnswer t_currentAnswer;

void onForkChild() { s_contextEpoch.fetch_add(1, std::memory_order_relaxed); }

[[maybe_unused]] const int s_forkHandlerRegistered = pthread_atfork(nullptr, nullptr, &onForkChild);

void activeUnit(uint32_t unit) {
    auto& c = cache();
    if (c.activeUnit != unit) {
        c.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

} // namespace

bool isContextCurrent() {
    const uint32_t epoch = s_contextEpoch.load(std::memory_order_acquire);
    CurrentAnswer& answer = t_currentAnswer;
    if (answer.epoch != epoch) {
        answer.current = eglGetCurrentContext() != EGL_NO_CONTEXT;
        answer.epoch = epoch;
    }
    return answer.current;
}

void noteContextChange() { s_contextEpoch.fetch_add(1, std::memory_order_acq_rel); }

uint32_t contextGeneration() { return generation(); }

void bumpContextGeneration() {
    noteContextChange();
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
        // Straight alpha scales the colour by the source alpha, but the
        // alpha channel itself composes "over" (a + dst.a * (1 - a)), so a
        // translucent layer over an opaque frame leaves it opaque and
        // captured pictures keep their coverage.
        glBlendFuncSeparate(src, dst, src == GL_SRC_ALPHA ? GL_ONE : src, dst);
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
