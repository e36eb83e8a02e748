/*
 * Runs the game one frame at a time. mainLoop and step both end in frame, which works in a fixed
 * order: refresh the projection, switch to a pending scene, tick the scheduler, draw, then drain
 * the autorelease pool. A scene requested while another runs is parked in _nextScene with its own
 * reference and picked up by the next frame, so a scene is not torn down inside its own callbacks.
 * Once end has been called, a frame tears things down instead of drawing. The matrix stacks are
 * shared state: setProjection loads them, drawScene pushes onto the model-view one, and GLProgram
 * reads the projection through the source installed below.
 */
#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CachePurge.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

const char* const kTag = "Director";

// The renderer sits below the director: it reaches the projection stack and
// the scheduler's main-thread queue through these, installed before main runs
// (each reaches the Director only when called).
[[maybe_unused]] const bool kRendererSourcesInstalled = [] {
    GLProgram::setProjectionSource(
        []() -> const Mat4& { return Director::getInstance()->getMatrix(MATRIX_STACK_PROJECTION); });
    setMainThreadQueue([](std::function<void()> fn) {
        Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
    });
    // The value has no meaning; the lambda runs for its two installs during static initialization.
    return true;
}();

} // namespace

Director* Director::createInstance() {
    // Never destroyed: nodes released during process exit still reach it.
    static Director* const instance = new Director();
    // Pairs with the acquire load in getInstance: a thread that sees the pointer also sees the
    // finished object. Racing first callers all store the same pointer.
    s_instance.store(instance, std::memory_order_release);
    return instance;
}

// Runs inside the initialization of the static in createInstance, so nothing called from here may
// reach getInstance: re-entering that initialization is undefined behaviour.
Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()),
      _renderer(new Renderer()) {
    // Actions advance through this registration; frame never calls the action manager itself, so
    // stopping the scheduler tick stops actions too.
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
}

// --- frames --------------------------------------------------------------

void Director::mainLoop() {
    const double now = clock::monoMs();
    float dt = 0.0f;
    // Milliseconds to seconds: readings of 1000 and 1016 give 0.016. The first frame has nothing
    // to measure from and gets 0.
    if (_hasLastFrame) dt = static_cast<float>(std::max(0.0, now - _lastFrameMs) / 1000.0);
    _lastFrameMs = now;
    _hasLastFrame = true;
    frame(dt);
}

// Leaves _lastFrameMs alone, so a later mainLoop measures from the previous mainLoop, not from
// this step.
void Director::step(float dt) { frame(dt); }

void Director::frame(float dt) {
    // Tested before the scene switch, so a scene still pending at the end is released without
    // being made the running one.
    if (_ending) {
        purgeOnEnd();
        return;
    }
    if (_nextDeltaTimeZero) dt = 0.0f;
    // The flag serves one frame, and it overrides a dt passed to step as well.
    _nextDeltaTimeZero = false;
    _deltaTime = std::max(0.0f, dt);

    // Comes before the scene switch so that an entering scene already finds the projection for the
    // current window size.
    if (_view && getWinSize() != _projectionSize) setProjection(_projection);
    // Comes before the tick, so a new scene is entered before the scheduler runs. A replacement
    // requested during that tick waits for the next frame.
    if (_nextScene) setNextScene();
    if (!_animationStopped) _scheduler->update(_deltaTime);
    drawScene();
    ++_totalFrames;
    // After drawing: objects autoreleased by input handlers and callbacks
    // live through the whole frame.
    AutoreleasePool::getInstance()->clear();
}

void Director::drawScene() {
    _renderer->clear();
    if (_runningScene) {
        // Gives the visit its own stack entry, so loading identity does not overwrite the matrix
        // below it.
        pushMatrix(MATRIX_STACK_MODELVIEW);
        loadIdentityMatrix(MATRIX_STACK_MODELVIEW);
        _runningScene->visit(_renderer, Mat4::IDENTITY, 0);
        popMatrix(MATRIX_STACK_MODELVIEW);
    }
    _renderer->render();
}

void Director::stopAnimation() { _animationStopped = true; }

void Director::startAnimation() {
    _animationStopped = false;
    // If the host ran no frames while stopped, the next dt would otherwise span the whole pause.
    _nextDeltaTimeZero = true;
}

// Only sets a flag, so it can be called from a scene callback without destroying that scene while
// its code is running.
void Director::end() { _ending = true; }

void Director::purgeOnEnd() {
    // Scenes go first: their exit callbacks may still use the scheduler and actions, and whatever
    // they add there is removed by the calls below.
    dropScenes();
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInMainThread();
    _actionManager->removeAllActions();
    _renderer->discardCommands();
    if (_view) _view->end();
    AutoreleasePool::getInstance()->clear();
}

// --- scenes --------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log(LOG_ERROR, kTag, "runWithScene: null scene");
        return;
    }
    if (_runningScene) {
        log(LOG_WARN, kTag, "runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before onEnter, so the scene's own callbacks see it as running and a replaceScene made
    // from them is deferred.
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log(LOG_ERROR, kTag, "replaceScene: null scene");
        return;
    }
    // runWithScene and replaceScene delegate to each other on opposite conditions, so the two
    // cannot loop.
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    if (scene == _nextScene) return;
    scene->retain();
    // The last request wins: replacing with A and then B before the next frame drops A's reference
    // without entering it.
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    // Cleared before any callback runs, so a replaceScene made from one is kept for the next
    // frame. The caller guarantees that next is not null.
    _nextScene = nullptr;
    Scene* old = _runningScene;
    // Read now because the release below may destroy the old scene.
    const bool oldIsTransition = old && old->isTransitionScene();

    // A transition takes over the old scene and exits it itself.
    if (old && !next->isTransitionScene()) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _runningScene = next; // the reference taken by replaceScene
    if (old) old->release();
    // A scene handed over by a transition has been entered by it.
    if (!oldIsTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::dropScenes() {
    if (_nextScene) {
        // The pending scene gets no exit or clean-up callbacks here, only the release.
        _nextScene->release();
        _nextScene = nullptr;
    }
    Scene* scene = _runningScene;
    if (!scene) return;
    _runningScene = nullptr;
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
    scene->release();
}

// --- view and sizes ------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // Retaining the new view comes before releasing the old one, in case the old one holds the
    // last other reference to it.
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
    if (_view) setProjection(_projection);
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * getContentScaleFactor(); }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

// --- caches --------------------------------------------------------------

void Director::purgeCachedData() {
    runCachePurgeHooks();
    FileUtils::getInstance()->purgeCachedEntries();
}

void Director::addPurgeCachedDataHook(const std::string& name, std::function<void()> hook) {
    addCachePurgeHook(name, std::move(hook));
}

void Director::removePurgeCachedDataHook(const std::string& name) { removeCachePurgeHook(name); }

// --- GL state ------------------------------------------------------------

void Director::setProjection(Projection projection) {
    _projection = projection;
    const Size size = getWinSize();
    // Stored even when zero, so frame compares against the size last applied and reloads only on a
    // change.
    _projectionSize = size;
    Mat4 ortho; // identity while there is no size
    if (size.width > 0.0f && size.height > 0.0f) {
        // For a 480x320 window, x 0 maps to -1, 240 to 0 and 480 to 1 in clip space.
        Mat4::createOrthographicOffCenter(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f, &ortho);
    }
    loadMatrix(MATRIX_STACK_PROJECTION, ortho);
    loadIdentityMatrix(MATRIX_STACK_MODELVIEW);
    setViewport();
}

void Director::setViewport() {
    if (!_viewportFunction || !_view) return;
    const Rect& r = _view->getViewPortRect();
    // Rounding, unlike a cast, also treats negative origins evenly: -20.6 becomes -21, not -20.
    _viewportFunction(static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
                      static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height)));
}

void Director::setViewportFunction(std::function<void(int x, int y, int w, int h)> fn) {
    _viewportFunction = std::move(fn);
}

// --- matrix stacks -------------------------------------------------------

void Director::logPopOfLastMatrix() { log(LOG_ERROR, kTag, "popMatrix: the stack holds only its top"); }

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) { stack(type).load(Mat4::IDENTITY); }

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).load(mat); }

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).multiply(mat); }

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const { return stack(type).top(); }

void Director::resetMatrixStack() {
    _modelViewStack.reset();
    _projectionStack.reset();
}

// --- tests ---------------------------------------------------------------

void Director::reset() {
    dropScenes();
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInMainThread();
    _scheduler->setTimeScale(1.0f);
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    _renderer->discardCommands();
    AutoreleasePool::getInstance()->clear();

    resetMatrixStack();
    // Must follow the stack reset, which discards the loaded projection; the kept view supplies
    // the size.
    setProjection(_projection);
    _animationStopped = false;
    _nextDeltaTimeZero = false;
    _ending = false;
    // Makes the next mainLoop start with dt 0 rather than the time since the last test.
    _hasLastFrame = false;
    _lastFrameMs = 0.0;
    _totalFrames = 0;
    _deltaTime = 0.0f;
}

} // namespace engine
