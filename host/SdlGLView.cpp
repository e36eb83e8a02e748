/*
 * Gives the engine an SDL window to draw in through OpenGL ES 2. create() asks for the framebuffer
 * the application wants, opens window and context, and starts the view with the drawable size in
 * pixels. Later resizes come in through updateFrameSize(), while makeCurrent() and the destructor
 * tell the engine's GL layer that the context changed.
 */
#include "SdlGLView.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ReadPixels.h"

SdlGLView* SdlGLView::create(const std::string& title, int width, int height) {
    // The application must have set these beforehand. SDL reads the attributes when it creates the
    // window and context, so setting them later would have no effect on this one.
    const engine::GLContextAttrs& attrs = engine::Application::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    auto* view = engine::createAutoreleased<SdlGLView>([&](SdlGLView& v) {
        v._window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // Without a window the context stays null, so the one test below covers both failures. The
        // destructor checks the two separately and also clears up a window that got no context.
        if (v._window) v._context = SDL_GL_CreateContext(v._window);
        if (!v._context) {
            engine::log(engine::LOG_ERROR, "host", "no GLES2 window: %s", SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(v._window, v._context);
        // Asks the swap to wait for the display's refresh; FramePacer covers the case where it
        // does not.
        SDL_GL_SetSwapInterval(1);
        engine::gl::bumpContextGeneration();
        int w = 0, h = 0;
        // On a high-density screen this exceeds the size asked for: 768 points at a scale of 2
        // give 1536 pixels.
        SDL_GL_GetDrawableSize(v._window, &w, &h);
        return v.initWithFrameSize(title, engine::Size(float(w), float(h)));
    });
    // The lambda captures nothing, so it does not depend on how long the view lives.
    if (view)
        engine::Director::getInstance()->setViewportFunction(
            [](int x, int y, int vw, int vh) { engine::gl::viewport(x, y, vw, vh); });
    return view;
}

SdlGLView::~SdlGLView() {
    // The context goes before the window it was created for.
    if (_context) {
        SDL_GL_DeleteContext(_context);
        engine::gl::noteContextChange();
    }
    if (_window) SDL_DestroyWindow(_window);
}

// Having a context is not enough: it must also be current on the calling thread.
bool SdlGLView::isOpenGLReady() { return _context && SDL_GL_GetCurrentContext() == _context; }

void SdlGLView::makeCurrent() {
    if (_context) {
        SDL_GL_MakeCurrent(_window, _context);
        engine::gl::noteContextChange();
    }
}

void SdlGLView::swapBuffers() {
    if (_window) SDL_GL_SwapWindow(_window);
}

float SdlGLView::pixelsPerPoint() const {
    int points = 0, pixels = 0, ignored = 0;
    SDL_GetWindowSize(_window, &points, &ignored);
    SDL_GL_GetDrawableSize(_window, &pixels, &ignored);
    // Measured on the width alone and applied to both axes; a zero width gives 1 instead of a
    // division by zero.
    return points > 0 ? float(pixels) / float(points) : 1.0f;
}

void SdlGLView::updateFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    // A zero size is ignored and an unchanged one costs nothing. The viewport is set after the new
    // frame size because it depends on it.
    if (w > 0 && h > 0 && (float(w) != getFrameSize().width || float(h) != getFrameSize().height)) {
        setFrameSize(float(w), float(h));
        engine::Director::getInstance()->setViewport();
    }
}

bool SdlGLView::saveFrame(const std::string& path) {
    engine::Image image;
    const engine::Size& size = getFrameSize();
    // Reads the whole frame from the current framebuffer. A failed read skips the write, and
    // either failure answers false.
    return engine::readFramebufferInto(image, 0, 0, int(size.width), int(size.height)) && image.saveToFile(path);
}
