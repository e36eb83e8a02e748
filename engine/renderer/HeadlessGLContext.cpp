/*
 * Sets up OpenGL ES without a window and keeps a framebuffer object that takes the place of the
 * screen. create runs init, which finds a display, makes a context current and then builds the
 * framebuffer; when a step fails, the destructor releases what the members already hold. Changes
 * of context are reported to the gl functions, whose cached answers would otherwise be stale.
 * Reading, saving and resizing go through makeCurrent first, so they work on this context and its
 * framebuffer.
 */
#include "engine/renderer/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ReadPixels.h"

namespace engine {
namespace {

constexpr const char* kTag = "HeadlessGLContext";

// Returns EGL_NO_DISPLAY when the extension or its entry point is absent, which sends init to the
// default display.
EGLDisplay surfacelessDisplay() {
    // Querying without a display asks for client extensions; EGL returns null where it does not
    // support that.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos)
        return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

HeadlessGLContext* HeadlessGLContext::create(int width, int height) {
    auto* context = new HeadlessGLContext();
    if (!context->init(width, height)) {
        delete context;
        return nullptr;
    }
    return context;
}

bool HeadlessGLContext::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        log(LOG_ERROR, kTag, "bad frame size %dx%d", width, height);
        return false;
    }
    EGLDisplay display = surfacelessDisplay();
    EGLint major = 0, minor = 0;
    // Both finding and initialising the surfaceless display must succeed; otherwise the default
    // display is tried.
    _surfaceless = display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
    if (!_surfaceless) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            log(LOG_ERROR, kTag, "no EGL display (error 0x%x)", unsigned(eglGetError()));
            return false;
        }
    }
    // Stored only once initialised. From here on a failing step can just return, because the
    // destructor cleans up when _display is set.
    _display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        log(LOG_ERROR, kTag, "EGL has no OpenGL ES");
        return false;
    }
    // No depth or stencil size is requested, since the framebuffer object brings its own.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, so the count is checked as well.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) {
        log(LOG_ERROR, kTag, "no EGL config for GLES2");
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        log(LOG_ERROR, kTag, "no GLES2 context (error 0x%x)", unsigned(eglGetError()));
        return false;
    }
    _context = context;
    if (!_surfaceless) {
        // One pixel is enough: the surface only lets the context become current, and drawing goes
        // to the framebuffer object.
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, config, pbufferAttribs);
        if (surface == EGL_NO_SURFACE) {
            log(LOG_ERROR, kTag, "no pbuffer surface (error 0x%x)", unsigned(eglGetError()));
            return false;
        }
        _surface = surface;
    }
    // _surface is still null on the surfaceless path, which passes EGL_NO_SURFACE.
    if (!eglMakeCurrent(display, _surface, _surface, context)) {
        log(LOG_ERROR, kTag, "eglMakeCurrent failed (error 0x%x)", unsigned(eglGetError()));
        return false;
    }
    // Must follow eglMakeCurrent and precede createFramebuffer: a remembered "no context" answer
    // would turn the gl calls made there into no-ops.
    gl::bumpContextGeneration();
    _width = width;
    _height = height;
    return createFramebuffer();
}

// The order matters: GL objects go while the context is current, then the context is released, and
// only then are the surface and context destroyed.
HeadlessGLContext::~HeadlessGLContext() {
    if (!_display) return;
    // With another context current, these names could belong to that one's objects, so they are
    // left to go with their own context.
    if (isCurrent()) destroyFramebuffer();
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(_display, _surface);
    if (_context) eglDestroyContext(_display, _context);
    // The display stays initialised: Mesa shares it with later contexts.
    gl::bumpContextGeneration();
}

// Rebinds the framebuffer even when the context was already current, as other code may have bound
// a different one. A switch is only noted, without a new generation, because this context's GL
// names stay valid.
bool HeadlessGLContext::makeCurrent() {
    if (!_display || !_context) return false;
    if (!isCurrent()) {
        if (!eglMakeCurrent(_display, _surface, _surface, _context)) return false;
        gl::noteContextChange();
    }
    bindFramebuffer();
    return true;
}

// Compares with this very context, while gl::isContextCurrent accepts any. The null test keeps an
// unset _context from matching EGL_NO_CONTEXT.
bool HeadlessGLContext::isCurrent() const { return _context && eglGetCurrentContext() == _context; }

void HeadlessGLContext::bindFramebuffer() {
    if (isCurrent()) glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

// A bad size or a failed makeCurrent returns before the old framebuffer is touched.
bool HeadlessGLContext::resize(int width, int height) {
    if (width <= 0 || height <= 0 || !makeCurrent()) return false;
    destroyFramebuffer();
    _width = width;
    _height = height;
    return createFramebuffer();
}

// Needs the context current and _width and _height set. Leaves the new framebuffer bound, with the
// viewport covering it.
bool HeadlessGLContext::createFramebuffer() {
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, _width, _height);
    // ES 2 has no combined attachment point, so the one packed renderbuffer is attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The direct glBindTexture calls bypassed the cache. If it still listed a texture as bound,
    // bindTexture2D would skip a bind that is needed.
    gl::invalidateStateCache();
    // Stored before the status check, so that an incomplete framebuffer is still freed by
    // destroyFramebuffer.
    _fbo = fbo;
    _colorTexture = color;
    _depthStencil = depth;
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LOG_ERROR, kTag, "frame buffer incomplete (0x%x)", unsigned(status));
        return false;
    }
    glViewport(0, 0, _width, _height);
    return true;
}

// Needs the context current. Clearing the names at the end makes a second call harmless.
void HeadlessGLContext::destroyFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    // Goes through gl so that the cache also forgets the texture; GL may hand out the same name
    // again.
    gl::deleteTexture(_colorTexture);
    _fbo = _colorTexture = _depthStencil = 0;
}

bool HeadlessGLContext::readPixels(Image& image) {
    if (!makeCurrent()) return false;
    return readFramebufferInto(image, 0, 0, _width, _height);
}

// A failed read stops here, so no file is written.
bool HeadlessGLContext::saveFrame(const std::string& path) {
    Image image;
    return readPixels(image) && image.saveToFile(path);
}

} // namespace engine
