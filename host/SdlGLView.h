#pragma once

#include <SDL.h>

#include <string>

#include "engine/director/GLView.h"

namespace engine {
class Image;
}

// A GLView over an SDL2 window with an OpenGLES 2 context. The frame size
// is the window's drawable size in pixels.
class SdlGLView : public engine::GLView {
public:
    // Opens the window (width x height in screen points); null and a log
    // line when SDL cannot give a GLES2 context.
    static SdlGLView* create(const std::string& title, int width, int height);

    bool isOpenGLReady() override;
    void makeCurrent() override;
    void swapBuffers() override;

    SDL_Window* getWindow() const { return _window; }
    // Window points to frame pixels (they differ on high-density screens).
    float pixelsPerPoint() const;
    // Follows a resized window.
    void updateFrameSize();
    // The back buffer, row 0 on top, saved as PNG; call before swapBuffers.
    bool saveFrame(const std::string& path);

protected:
    friend class engine::Creation;
    SdlGLView() = default;
    ~SdlGLView() override;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};
