#pragma once

#include <cstdint>

namespace engine::gl {

// Cached GL state shared by the renderer, programs and textures. Every entry
// is a no-op without a current GL context, and all of them belong to the main
// thread. Whatever context is current is used: the headless EGL context of
// tests and headless runs, or the host's window context.

// True when a GL context is current on the calling thread. The answer is
// kept per thread and asked of EGL again after noteContextChange (or
// bumpContextGeneration) and in a forked child.
bool isContextCurrent();
// Call after making a context current, releasing or deleting one.
void noteContextChange();
// Bumped whenever the engine creates a new context; GL names made under an
// older generation are stale. Implies noteContextChange.
uint32_t contextGeneration();
void bumpContextGeneration();

// Texture unit 0 (or `unit`), skipping the call when already bound.
void bindTexture2D(uint32_t texture);
void bindTexture2DN(uint32_t unit, uint32_t texture);
// Deletes now (main thread with a context) and forgets the cached binding.
void deleteTexture(uint32_t texture);

void useProgram(uint32_t program);
void deleteProgram(uint32_t program);

// (GL_ONE, GL_ZERO) turns blending off; anything else turns it on.
void blendFunc(uint32_t src, uint32_t dst);
// Sets the blend equation. The cache never resets it.
void blendEquation(uint32_t mode);

// Forgets cached program, texture bindings and blend function (after foreign
// GL code such as a custom command ran).
void invalidateStateCache();

void viewport(int x, int y, int width, int height);
void enableScissor(int x, int y, int width, int height);
void disableScissor();
bool isScissorEnabled();

} // namespace engine::gl
