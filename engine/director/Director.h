#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/MatrixStack.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

enum class MATRIX_STACK_TYPE { MATRIX_STACK_MODELVIEW, MATRIX_STACK_PROJECTION };
constexpr MATRIX_STACK_TYPE MATRIX_STACK_MODELVIEW = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
constexpr MATRIX_STACK_TYPE MATRIX_STACK_PROJECTION = MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION;

// The process-wide frame driver: owns the scheduler, action manager, event
// dispatcher and renderer, holds the running scene and the matrix stacks.
// Main thread only. It lives until the process ends.
class Director {
public:
    // Orthographic, one unit per point, origin at the bottom-left.
    enum class Projection { _2D, DEFAULT = _2D };

    static Director* getInstance() {
        Director* director = s_instance.load(std::memory_order_acquire);
        return director ? director : createInstance();
    }

    // One frame timed by engine::clock::monoMs(): pending scene switch,
    // scheduler tick (skipped while the animation is stopped), visit of the
    // running scene, renderer->render(), autorelease pool drain.
    void mainLoop();
    // One frame with the given dt, as mainLoop. The renderer draws when there
    // is a GL context and only records otherwise.
    void step(float dt);

    // Scenes. runWithScene enters the scene at once (enter, then
    // transition-finished). replaceScene switches at the start of the next
    // frame: the old scene gets exit-transition, exit and clean-up first,
    // then the new one enter and transition-finished.
    //
    // A transition scene (Scene::isTransitionScene) takes over the handover.
    // When it replaces a scene, the Director does not exit that scene (the
    // transition holds it and exits it with clean-up itself); the transition
    // is entered as usual. When the transition in turn calls replaceScene
    // with its incoming scene, the Director exits and cleans up the
    // transition but does not enter the incoming scene: the transition
    // entered it and sends it transition-finished.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }

    // Subsystems, created with the Director and owned by it.
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Renderer* getRenderer() const { return _renderer; }

    // The view is retained. Setting one applies the projection and viewport.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // Design size when a design resolution is set, else the frame size.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return 1.0f; }

    // No ticks while stopped; the first frame after a restart has dt 0.
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return _animationStopped; }
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    // The next frame runs with dt 0.
    void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
    // Asks the host loop to stop. The next frame, instead of drawing, exits
    // and drops the scenes, unschedules everything and ends the view.
    void end();
    bool isEnding() const { return _ending; }

    // Frees cached data no longer in use: runs the registered purge hooks
    // (textures, sprite frames) and clears the file path cache.
    void purgeCachedData();
    // Registers a purge hook under a name; registering a name again replaces it.
    void addPurgeCachedDataHook(const std::string& name, std::function<void()> hook);
    void removePurgeCachedDataHook(const std::string& name);

    // GL state. The projection and viewport follow the window size: a
    // changed design resolution applies them again at the next frame.
    void setProjection(Projection projection);
    Projection getProjection() const { return _projection; }
    // Applies the view's viewport rectangle through the viewport function.
    void setViewport();
    // Installed by the GL context: receives viewport rectangles in pixels.
    // Without one (headless), setViewport does nothing.
    void setViewportFunction(std::function<void(int x, int y, int w, int h)> fn);

    // Matrix stacks: each holds at least its top.
    void pushMatrix(MATRIX_STACK_TYPE type) { stack(type).push(); }
    // Pushes mat as the new top (a push and a load in one).
    void pushMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).push(mat); }
    // The same without a copy: mat must stay alive and unchanged until the
    // matching pop (a node's model-view during its visit).
    void pushMatrixReference(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).pushReference(mat); }
    void popMatrix(MATRIX_STACK_TYPE type) {
        if (!stack(type).pop()) logPopOfLastMatrix();
    }
    void loadIdentityMatrix(MATRIX_STACK_TYPE type);
    void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
    void resetMatrixStack();

    uint64_t getTotalFrames() const { return _totalFrames; }
    // dt of the current (or last) frame, in seconds.
    float getDeltaTime() const { return _deltaTime; }

    // For tests: drops the running and next scenes (exiting them),
    // all scheduled work but the action manager's tick, all actions, the
    // matrix stacks, frame counters and the animation state, so that each
    // test starts clean. The view is kept.
    void reset();

private:
    Director();
    ~Director() = delete;
    // Creates the instance on the first call (thread-safe) and publishes it
    // in s_instance, which makes later getInstance calls cheap.
    static Director* createInstance();
    static inline std::atomic<Director*> s_instance{nullptr};
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void frame(float dt);
    void setNextScene();
    void drawScene();
    // Exits, cleans up and releases the running and pending scenes.
    void dropScenes();
    void purgeOnEnd();
    MatrixStack& stack(MATRIX_STACK_TYPE type) {
        return type == MATRIX_STACK_PROJECTION ? _projectionStack : _modelViewStack;
    }
    const MatrixStack& stack(MATRIX_STACK_TYPE type) const {
        return type == MATRIX_STACK_PROJECTION ? _projectionStack : _modelViewStack;
    }
    static void logPopOfLastMatrix();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _view = nullptr;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;

    MatrixStack _modelViewStack;
    MatrixStack _projectionStack;
    Projection _projection = Projection::_2D;
    Size _projectionSize; // the window size the projection was made for
    std::function<void(int, int, int, int)> _viewportFunction;

    bool _animationStopped = false;
    bool _nextDeltaTimeZero = false;
    bool _ending = false;
    bool _hasLastFrame = false;
    double _lastFrameMs = 0.0;
    double _animationInterval = 1.0 / 60.0;
    uint64_t _totalFrames = 0;
    float _deltaTime = 0.0f;
};

} // namespace engine
