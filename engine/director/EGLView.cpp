/*
 * Backs a GLView with an offscreen GL context that it owns, keeping the context's size in step
 * with the frame and routing the Director's viewport rectangles to GL.
 */
#include "engine/director/EGLView.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"

namespace engine {

EGLView* EGLView::create(const Size& frameSize, const std::string& viewName) {
    auto* view = createAutoreleased<EGLView>([&](EGLView& v) {
        int w = int(std::lround(frameSize.width)), h = int(std::lround(frameSize.height));
        // The context must exist before initWithFrameSize, whose virtual setFrameSize call lands
        // in the override below and resizes it.
        v._context.reset(HeadlessGLContext::create(w, h));
        return v._context && v.initWithFrameSize(viewName, frameSize);
    });
    if (view)
        Director::getInstance()->setViewportFunction([](int x, int y, int vw, int vh) { gl::viewport(x, y, vw, vh); });
    return view;
}

EGLView::~EGLView() = default;

bool EGLView::isOpenGLReady() { return _context && _context->isCurrent(); }

void EGLView::makeCurrent() {
    if (_context) _context->makeCurrent();
}

void EGLView::swapBuffers() {
    if (isOpenGLReady()) glFlush();
}

void EGLView::setFrameSize(float width, float height) {
    if (_context) _context->resize(int(std::lround(width)), int(std::lround(height)));
    GLView::setFrameSize(width, height);
}

// Without a context this returns false and leaves the image untouched.
bool EGLView::readFrame(Image& image) { return _context && _context->readPixels(image); }

bool EGLView::saveFrame(const std::string& path) { return _context && _context->saveFrame(path); }

} // namespace engine
