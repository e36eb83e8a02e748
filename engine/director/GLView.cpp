/*
 * Maps between design points and frame pixels, and turns platform pointers into touch events.
 * Every change of frame or design size ends in updateDesignResolution, which derives the scale and
 * viewport rectangle that the scissor and input conversions rely on. A touch lives in _touches
 * from begin to end or cancel, holding one reference and one bit of _usedIds. Events go out
 * synchronously through the Director's dispatcher, while touches are tracked even when a scene
 * transition keeps them from being dispatched.
 */
#include "engine/director/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr const char* kTag = "GLView";
}

GLView* GLView::createHeadless(const Size& frameSize, const std::string& viewName) {
    return createAutoreleased<GLView>([&](GLView& view) { return view.initWithFrameSize(viewName, frameSize); });
}

GLView::~GLView() {
    // Touches still down when the view goes away have had no end or cancel to release them.
    for (DownTouch& down : _touches) down.touch->release();
}

bool GLView::initWithFrameSize(const std::string& viewName, const Size& frameSize) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(frameSize.width > 0 && frameSize.height > 0)) {
        log(LOG_ERROR, kTag, "frame size %gx%g is not positive", frameSize.width, frameSize.height);
        return false;
    }
    _viewName = viewName;
    // Virtual: a subclass with a context gets the initial size through its own override.
    setFrameSize(frameSize.width, frameSize.height);
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (!(width > 0 && height > 0)) {
        log(LOG_ERROR, kTag, "frame size %gx%g is not positive", width, height);
        return;
    }
    _frameSize = Size(width, height);
    if (_resolutionPolicy == ResolutionPolicy::UNKNOWN) _designResolutionSize = _frameSize;
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0 && height > 0) || policy == ResolutionPolicy::UNKNOWN) {
        log(LOG_ERROR, kTag, "design resolution %gx%g or its policy is invalid", width, height);
        return;
    }
    _designResolutionSize = Size(width, height);
    _resolutionPolicy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // With a 1000x640 frame and a 480x320 design the ratios are 2.083 and 2. SHOW_ALL takes 2,
    // giving a 960x640 viewport at (20, 0); NO_BORDER takes 2.083, giving about 1000x666.7 at (0,
    // -13.3).
    const float ratioX = _frameSize.width / _designResolutionSize.width;
    const float ratioY = _frameSize.height / _designResolutionSize.height;
    switch (_resolutionPolicy) {
    case ResolutionPolicy::UNKNOWN: _scaleX = _scaleY = 1.0f; break;
    case ResolutionPolicy::EXACT_FIT:
        _scaleX = ratioX;
        _scaleY = ratioY;
        break;
    case ResolutionPolicy::NO_BORDER: _scaleX = _scaleY = std::max(ratioX, ratioY); break;
    case ResolutionPolicy::SHOW_ALL: _scaleX = _scaleY = std::min(ratioX, ratioY); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY = ratioY;
        // Rounded up so that the design area is never narrower than the frame: a 1001 pixel frame
        // at scale 2 gives 501 points, or 1002 pixels, centred at -0.5. The height is kept, so
        // later resizes start from the same value.
        _designResolutionSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleX = _scaleY = ratioX;
        _designResolutionSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    }
    const float viewW = _designResolutionSize.width * _scaleX;
    const float viewH = _designResolutionSize.height * _scaleY;
    _viewPortRect = Rect((_frameSize.width - viewW) / 2, (_frameSize.height - viewH) / 2, viewW, viewH);
}

Size GLView::getVisibleSize() const {
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        // In the 1000x640 example this is 480x307.2 of the 480x320 design, and getVisibleOrigin
        // returns (0, 6.4), half of the cropped 12.8 points.
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return Vec2((_designResolutionSize.width - visible.width) / 2,
                    (_designResolutionSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

// --- scissor ---------------------------------------------------------------

bool GLView::isScissorEnabled() {
    if (isOpenGLReady()) return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    return _scissorEnabled;
}

void GLView::setScissorEnabled(bool enabled) {
    _scissorEnabled = enabled;
    if (!isOpenGLReady()) return;
    if (enabled) glEnable(GL_SCISSOR_TEST);
    else glDisable(GL_SCISSOR_TEST);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    // In double, so that exact products are not pushed over an integer.
    const double sx = _scaleX, sy = _scaleY;
    const double ox = _viewPortRect.origin.x, oy = _viewPortRect.origin.y;
    // At scale 2 and viewport x 20, a rectangle at x 10.25 with width 5 spans pixels 40.5 to 50.5.
    // It becomes 40 to 51, so partly covered pixels stay inside.
    const int minX = static_cast<int>(std::floor(x * sx + ox));
    const int minY = static_cast<int>(std::floor(y * sy + oy));
    const int maxX = static_cast<int>(std::ceil((double(x) + w) * sx + ox));
    const int maxY = static_cast<int>(std::ceil((double(y) + h) * sy + oy));
    _scissorBox[0] = minX;
    _scissorBox[1] = minY;
    // GL rejects a negative width or height, so an inverted rectangle becomes an empty box.
    _scissorBox[2] = std::max(0, maxX - minX);
    _scissorBox[3] = std::max(0, maxY - minY);
    if (isOpenGLReady()) glScissor(_scissorBox[0], _scissorBox[1], _scissorBox[2], _scissorBox[3]);
}

Rect GLView::getScissorRect() {
    int box[4] = {_scissorBox[0], _scissorBox[1], _scissorBox[2], _scissorBox[3]};
    if (isOpenGLReady()) glGetIntegerv(GL_SCISSOR_BOX, box);
    // Outward rounding is not undone: the box from 40 to 51 above reads back as x 10 and width
    // 5.5.
    return Rect((box[0] - _viewPortRect.origin.x) / _scaleX, (box[1] - _viewPortRect.origin.y) / _scaleY,
                box[2] / _scaleX, box[3] / _scaleY);
}

// --- input -----------------------------------------------------------------

Vec2 GLView::convertViewToWorld(float x, float y) const {
    // Flips y, then removes the viewport offset and scale. In a 1000x640 frame at scale 2 with
    // offset (20, 0), pixel (520, 40) becomes world point (250, 300).
    return Vec2((x - _viewPortRect.origin.x) / _scaleX, (_frameSize.height - y - _viewPortRect.origin.y) / _scaleY);
}

GLView::DownTouch* GLView::findTouch(intptr_t platformId) {
    for (DownTouch& down : _touches) {
        // The result points into _touches and is valid only until the list next grows or shrinks.
        if (down.platformId == platformId) return &down;
    }
    return nullptr;
}

bool GLView::transitionRunning() {
    Scene* running = Director::getInstance()->getRunningScene();
    return running && running->isTransitionScene();
}

void GLView::dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
    // Decided once, at touch down, and stored with the touch: one that began during a transition
    // stays silent even after the transition ends.
    const bool dispatch = !transitionRunning();
    std::vector<Touch*> began;
    for (int i = 0; i < num; ++i) {
        if (findTouch(ids[i])) continue; // already down: the platform repeated itself
        // Takes the lowest free id: with ids 0 and 2 in use, the new touch gets 1.
        int id = 0;
        while (id < EventTouch::MAX_TOUCHES && (_usedIds & (1u << id))) ++id;
        if (id == EventTouch::MAX_TOUCHES) {
            log(LOG_WARN, kTag, "more than %d touches; touch ignored", EventTouch::MAX_TOUCHES);
            continue;
        }
        _usedIds |= 1u << id;
        auto* touch = new Touch();
        touch->setTouchInfo(id, Vec2(xs[i], ys[i]), convertViewToWorld(xs[i], ys[i]));
        // The entry owns the reference from new; finishTouches or the destructor releases it.
        _touches.push_back({ids[i], touch, dispatch});
        if (dispatch) began.push_back(touch);
    }
    dispatchTouches(EventTouch::EventCode::BEGAN, began);
}

void GLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
    bool moved = false;
    for (int i = 0; i < num; ++i) {
        DownTouch* down = findTouch(ids[i]);
        if (!down) continue;
        // Positions are updated even for touches that will not be dispatched, so the next event
        // starts from the current place.
        down->touch->setTouchInfo(down->touch->getID(), Vec2(xs[i], ys[i]), convertViewToWorld(xs[i], ys[i]));
        moved = moved || down->dispatched;
    }
    // An event needs at least one moved touch whose begin was dispatched; it then lists the others
    // that qualify too, moved or not.
    if (!moved || transitionRunning()) return;
    std::vector<Touch*> all;
    for (const DownTouch& down : _touches) {
        if (down.dispatched) all.push_back(down.touch);
    }
    // The touches stay retained by the event's list until the dispatch ends.
    std::vector<RefPtr<Touch>> held(all.begin(), all.end());
    dispatchTouches(EventTouch::EventCode::MOVED, all);
}

void GLView::finishTouches(EventTouch::EventCode code, int num, intptr_t ids[], float xs[], float ys[]) {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> finished;
    for (int i = 0; i < num; ++i) {
        DownTouch* down = findTouch(ids[i]);
        if (!down) continue;
        Touch* touch = down->touch;
        touch->setTouchInfo(touch->getID(), Vec2(xs[i], ys[i]), convertViewToWorld(xs[i], ys[i]));
        if (down->dispatched) finished.push_back(touch);
        _usedIds &= ~(1u << touch->getID());
        // Taken before the release below, so the touch outlives its entry until the dispatch has
        // ended.
        held.emplace_back(touch);
        touch->release();
        // The subtraction turns the pointer into an index. Erasing shifts the later entries, so
        // down must not be used afterwards.
        _touches.erase(_touches.begin() + (down - _touches.data()));
    }
    // Entries and ids are already gone here, so a handler calling getAllTouches sees only the
    // remaining touches. During a transition the bookkeeping is still done and just the event is
    // dropped.
    if (!transitionRunning()) dispatchTouches(code, finished);
}

void GLView::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
    finishTouches(EventTouch::EventCode::ENDED, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
    finishTouches(EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

// The returned pointers are not retained; a caller that keeps one past the touch's end must retain
// it.
std::vector<Touch*> GLView::getAllTouches() const {
    std::vector<Touch*> all;
    all.reserve(_touches.size());
    for (const DownTouch& down : _touches) all.push_back(down.touch);
    return all;
}

void GLView::handleKey(EventKeyboard::KeyCode keyCode) {
    handleKey(keyCode, true);
    handleKey(keyCode, false);
}

void GLView::handleKey(EventKeyboard::KeyCode keyCode, bool pressed) {
    // Unlike touches, keys are dispatched during transitions as well. The event is a local, so
    // handlers must not keep its address.
    EventKeyboard event(keyCode, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace engine
