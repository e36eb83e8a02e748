#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"

namespace engine {

class Touch;

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // Both axes stretched to fill the frame; the aspect ratio is lost.
    EXACT_FIT,
    // The larger frame/design ratio on both axes: the frame is filled and
    // the design area is cropped on one axis.
    NO_BORDER,
    // The smaller ratio: the whole design area shows, with borders.
    SHOW_ALL,
    // The frame height fits the design height; the design width follows the frame.
    FIXED_HEIGHT,
    // The frame width fits the design width; the design height follows the frame.
    FIXED_WIDTH,
    UNKNOWN,
};

// The surface the game draws into: frame size in pixels, the design
// resolution in points, scissor state and the touch entry points.
// The base class is headless; context subclasses (EGL, SDL) override the
// GL hooks. Main thread only.
class GLView : public Ref {
public:
    // A view without a window or context, frame size in pixels.
    static GLView* createHeadless(const Size& frameSize, const std::string& viewName = "headless");

    const std::string& getViewName() const { return _viewName; }

    // --- context hooks (the base has no context) -----------------------
    // True while this view's GL context is current on the main thread.
    virtual bool isOpenGLReady() { return false; }
    virtual void swapBuffers() {}
    virtual void makeCurrent() {}
    // The window is closing (Director::end).
    virtual void end() {}

    // --- sizes ----------------------------------------------------------
    const Size& getFrameSize() const { return _frameSize; }
    // Re-applies the design resolution policy when one is set; before that
    // the design size follows the frame.
    virtual void setFrameSize(float width, float height);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    // The part of the design area that shows, in points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return {getVisibleOrigin(), getVisibleSize()}; }
    // Pixels per point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The design area in frame pixels (bottom-left origin, may be negative).
    const Rect& getViewPortRect() const { return _viewPortRect; }

    // --- scissor ------------------------------------------------------
    // Reads the GL state when a context is current, else the state kept here.
    bool isScissorEnabled();
    void setScissorEnabled(bool enabled);
    // Sets the scissor box from a rectangle in points: the minimum corner is
    // floored and the maximum ceiled in pixels.
    void setScissorInPoints(float x, float y, float w, float h);
    // The scissor box converted back to points.
    Rect getScissorRect();

    // --- input ----------------------------------------------------------
    // Window pixels, y down; ids are the platform's pointer ids. Touches
    // are converted to world points and dispatched through the Director's
    // event dispatcher (not while a scene transition runs).
    void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]);
    // The dispatched event lists every touch down.
    void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]);
    void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]);
    void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]);
    // A device key press followed by its release (back = escape 6, menu 18).
    void handleKey(EventKeyboard::KeyCode keyCode);
    void handleKey(EventKeyboard::KeyCode keyCode, bool pressed);
    // Touches down now, in the order they went down.
    std::vector<Touch*> getAllTouches() const;

    // Window pixels (y down) to world points, through the policy.
    Vec2 convertViewToWorld(float x, float y) const;

protected:
    friend class Creation;
    GLView() = default;
    ~GLView() override;
    bool initWithFrameSize(const std::string& viewName, const Size& frameSize);
    void updateDesignResolution();

private:
    struct DownTouch {
        intptr_t platformId;
        Touch* touch;    // retained
        bool dispatched; // false for touches that went down during a transition
    };
    DownTouch* findTouch(intptr_t platformId);
    void finishTouches(EventTouch::EventCode code, int num, intptr_t ids[], float xs[], float ys[]);
    void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches);
    static bool transitionRunning();

    std::string _viewName;
    Size _frameSize;
    Size _designResolutionSize;
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewPortRect;

    bool _scissorEnabled = false;
    int _scissorBox[4] = {0, 0, 0, 0}; // x, y, w, h in pixels

    std::vector<DownTouch> _touches; // in down order
    unsigned _usedIds = 0;           // bit i set: touch id i is taken
};

} // namespace engine
