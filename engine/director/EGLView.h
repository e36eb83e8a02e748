#pragma once

#include <memory>
#include <string>

#include "engine/director/GLView.h"
#include "engine/renderer/HeadlessGLContext.h"

namespace engine {

class Image;

// A GLView drawing into a headless EGL context (Mesa, GLES2): the default
// view of tests and headless runs. The frame is an offscreen framebuffer of
// the frame size, and it can be read back or saved as PNG.
class EGLView : public GLView {
public:
    // Null (and a log line) when no EGL context can be made.
    static EGLView* create(const Size& frameSize, const std::string& viewName = "headless-egl");

    bool isOpenGLReady() override;
    void makeCurrent() override;
    // Finishes the frame's GL work (there is nothing to present).
    void swapBuffers() override;
    void setFrameSize(float width, float height) override;

    HeadlessGLContext* getContext() const { return _context.get(); }
    // The current frame, row 0 on top.
    bool readFrame(Image& image);
    bool saveFrame(const std::string& path);

protected:
    friend class Creation;
    EGLView() = default;
    ~EGLView() override;

private:
    std::unique_ptr<HeadlessGLContext> _context;
};

} // namespace engine
