// The layer's scissor clip: set up before its visit's commands and restored
// after them, when the renderer runs the frame.
#include <GLES2/gl2.h>

#include <algorithm>

#include "YKLayer.h"
#include "bridge/YKUtils.h"
#include "engine/base/AffineTransform.h"
#include "engine/director/GLView.h"
#include "engine/renderer/GLState.h"

// Clips a layer's drawing with the GL scissor test by queueing one custom command before and one
// after the commands of its visit. Visiting changes no scissor state itself: the lambdas do that
// later, when the renderer runs the queue. The first saves the scissor state it finds in members
// and the second restores it, which is what lets clipped layers nest. The commands are members and
// capture this, so the layer must outlive the queued frame. _scissorBox also carries the last
// normal frame's box over to captures.
void YKLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!_clipEnabled) {
        YKFrameworkNode::visit(renderer, parentTransform, parentFlags);
        return;
    }
    _beforeVisitCommand.init(getGlobalZOrder());
    _beforeVisitCommand.func = [this] { onBeforeVisitScissor(); };
    renderer->addCommand(&_beforeVisitCommand);
    YKFrameworkNode::visit(renderer, parentTransform, parentFlags);
    _afterVisitCommand.init(getGlobalZOrder());
    _afterVisitCommand.func = [this] { onAfterVisitScissor(); };
    renderer->addCommand(&_afterVisitCommand);
}

engine::Rect YKLayer::clipBoxInWindow() const {
    // A layer without a parent uses its own space even when the parent's was asked for.
    engine::Node* space = _clipInParentSpace && getParent() ? getParent() : const_cast<YKLayer*>(this);
    const engine::Rect world = engine::RectApplyAffineTransform(_clipRect, space->getNodeToWorldAffineTransform());
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return world;
    const engine::Vec2& origin = view->getViewPortRect().origin;
    const float sx = view->getScaleX(), sy = view->getScaleY();
    // Points become window pixels: with scale 2 and a viewport origin of (0, 60), the world
    // rectangle (10, 20, 100, 50) becomes (20, 100, 200, 100).
    return engine::Rect(sx * world.origin.x + origin.x, sy * world.origin.y + origin.y, world.size.width * sx,
                        world.size.height * sy);
}

namespace {

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX()), minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX()), maxY = std::min(a.getMaxY(), b.getMaxY());
    // Boxes that are apart or only touch give an empty box, which lets nothing through; a negative
    // size would be a GL error and leave the old box in force.
    if (maxX <= minX || maxY <= minY) return engine::Rect::ZERO;
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

void enableScissor(const engine::Rect& box) {
    // The casts drop fractions, so a width of 99.9 becomes 99 pixels.
    engine::gl::enableScissor(static_cast<int>(box.origin.x), static_cast<int>(box.origin.y),
                              static_cast<int>(box.size.width), static_cast<int>(box.size.height));
}

} // namespace

void YKLayer::onBeforeVisitScissor() {
    // Must be read here and not in visit(), since an enclosing layer's scissor is switched on only
    // while the queue runs.
    _scissorWasOn = engine::gl::isScissorEnabled();
    if (_scissorWasOn) {
        GLint box[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        _previousScissorBox = engine::Rect(float(box[0]), float(box[1]), float(box[2]), float(box[3]));
    }
    if (!YKUtils::s_isCaptureScreen) {
        _scissorBox = clipBoxInWindow();
        // Keeps an inner clip inside the outer one: (0, 0, 100, 100) within (60, 40, 100, 100)
        // leaves (60, 40, 40, 60).
        if (_scissorWasOn) _scissorBox = intersection(_scissorBox, _previousScissorBox);
        enableScissor(_scissorBox);
        return;
    }
    // A capture renders the design area into its own target: the box kept
    // from the last normal frame, back in points, moved by the capture offset.
    engine::Rect box = _scissorBox;
    // Reverses clipBoxInWindow: (20, 100, 200, 100) with origin (0, 60) and scale 2 returns to
    // (10, 20, 100, 50). A frame-size capture keeps the pixel scale and only drops the viewport
    // origin. The work is done on a local copy, so _scissorBox stays valid for further captures.
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        box.origin = box.origin - view->getViewPortRect().origin;
        if (!YKUtils::s_isCaptureScreenFrameSize) {
            box.origin.x /= view->getScaleX();
            box.size.width /= view->getScaleX();
            box.origin.y /= view->getScaleY();
            box.size.height /= view->getScaleY();
        }
    }
    box.origin = box.origin + YKUtils::s_isCaptureScreenOffset;
    enableScissor(box);
}

void YKLayer::onAfterVisitScissor() {
    // A throw-away viewport first, so that the Director's own is applied
    // even where a cache would skip an unchanged one.
    engine::gl::viewport(0, 0, 33, 33);
    engine::Director::getInstance()->setViewport();
    // Inside another clip the outer box has to come back, or whatever the outer layer draws next
    // would be unclipped.
    if (_scissorWasOn) {
        enableScissor(_previousScissorBox);
    } else {
        engine::gl::disableScissor();
    }
}
