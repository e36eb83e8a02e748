#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Image;

// An offscreen OpenGL ES 2 context through Mesa's EGL: surfaceless when the
// platform offers it, else a 1x1 pbuffer. Drawing goes into a frame-sized
// framebuffer object (RGBA8 colour, 24-bit depth, 8-bit stencil) that is
// bound as the default target. Created and used on the main thread.
class HeadlessGLContext {
public:
    // Null (with one log line) when no EGL display or GLES2 context can be had.
    static HeadlessGLContext* create(int width, int height);
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    bool makeCurrent();
    bool isCurrent() const;
    // Resizes the frame buffer (content is lost).
    bool resize(int width, int height);
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // The frame FBO, bound by makeCurrent.
    uint32_t getFramebuffer() const { return _fbo; }
    void bindFramebuffer();

    // Reads the frame into `image`, row 0 on top.
    bool readPixels(Image& image);
    // Saves the frame as PNG (or JPEG by extension).
    bool saveFrame(const std::string& path);

    // The platform the display came from: "surfaceless" or "pbuffer".
    const char* getPlatformName() const { return _surfaceless ? "surfaceless" : "pbuffer"; }

private:
    HeadlessGLContext() = default;
    bool init(int width, int height);
    bool createFramebuffer();
    void destroyFramebuffer();

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    bool _surfaceless = false;
    int _width = 0;
    int _height = 0;
    uint32_t _fbo = 0;
    uint32_t _colorTexture = 0;
    uint32_t _depthStencil = 0;
};

} // namespace engine
