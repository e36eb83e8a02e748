/*
 * Drives one run of the game on behalf of a host loop. The constructor sets up process-wide state,
 * then createApplication() and launch() must follow in that order before input or frame() has
 * anything to work on. Scripted events and device input end up in the same touch, key and
 * lifecycle methods, so both take one path into the view and the application. Each frame() then
 * runs the Director once, and the destructor takes everything down from the scenes outwards.
 */
#include "HostSession.h"

#include <cstdint>
#include <cstdlib>

#include "Autoplayer.h"
#include "CreateApplication.h"
#include "HostClock.h"
#include "Classes/board/SavedGameScene.h"
#include "HostOptions.h"
#include "JavaSide.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/network/HttpClient.h"
#include "engine/network/RecordingHttpTransport.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

// The options are kept by reference, so they must outlive the session.
HostSession::HostSession(const HostOptions& options, bool windowed) : _options(options) {
    engine::markMainThread();
    // Both generators get the seed: drand48 and its relatives draw from the C library's state, not
    // from the engine's.
    srand48(options.seed);
    engine::random::seed(options.seed);

    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(options.resourcesDir.empty() ? YK_RESOURCES_DIR : options.resourcesDir);
    // The directory is made before it becomes the writable path. Without a data directory the
    // engine keeps its own choice.
    if (!options.dataDir.empty()) {
        files->createDirectory(options.dataDir);
        files->setWritablePath(options.dataDir);
    }
    if (!options.language.empty()) engine::Application::setLanguageOverride(options.language);
    // The transport is swapped before the application exists, so requests made during its start
    // already go through it.
    if (options.offline) {
        engine::network::HttpClient::getInstance()->setTransport(
            std::make_shared<engine::network::RecordingHttpTransport>());
    }
    java_side::start(options, windowed);
}

HostSession::~HostSession() {
    // The autoplayer was given a reference to this session and goes before anything it may use is
    // taken down.
    _autoplayer.reset();
    // Exits and cleans up the scenes while every service is still there.
    auto* director = engine::Director::getInstance();
    // A null _view means launch() was not reached, so there are no scenes to end. end() is a
    // request, and the mainLoop() after it carries it out.
    if (_view && !director->isEnding()) {
        director->end();
        director->mainLoop();
    }
    engine::network::HttpClient::destroyInstance();
    engine::AudioEngine::end();
    // Reset by hand because members are destroyed after this body, which would leave the
    // application alive past the view.
    _app.reset();
    director->setOpenGLView(nullptr); // closes the window or context while the platform is still up
}

void HostSession::createApplication() {
    // The leading :: picks the free function; without it the name would find this method.
    _app = ::createApplication();
    // SdlGLView::create() reads these attributes when it opens the window.
    _app->initGLContextAttrs();
}

bool HostSession::launch(engine::GLView* view) {
    _view = view;
    // The view is installed first so that the application's start code can reach it through the
    // Director. _view is a plain pointer and holds no reference.
    engine::Director::getInstance()->setOpenGLView(view);
    if (!_app->applicationDidFinishLaunching()) {
        engine::log(engine::LOG_ERROR, "host", "the application did not start");
        return false;
    }
    if (_options.autoplay) _autoplayer = std::make_unique<Autoplayer>(_options, *this, stdout);
    return true;
}

void HostSession::apply(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel: touch(event.kind, event.touchId, event.x, event.y); break;
    case Kind::KeyBack: backKey(); break;
    case Kind::KeyMenu: menuKey(); break;
    case Kind::Background: enterBackground(); break;
    case Kind::Foreground: enterForeground(); break;
    // Handled in the run loop, since a shot must wait for the drawn frame and a quit has to leave
    // the loop.
    case Kind::Shot:
    case Kind::Quit: break;
    }
}

void HostSession::touch(ScriptEvent::Kind kind, int id, float x, float y) {
    if (!_view) return;
    // The view's handlers take a count and parallel arrays, so a single touch becomes arrays of
    // one.
    intptr_t ids[] = {id};
    float xs[] = {x};
    float ys[] = {y};
    switch (kind) {
    case ScriptEvent::Kind::Down: _view->handleTouchesBegin(1, ids, xs, ys); break;
    case ScriptEvent::Kind::Move: _view->handleTouchesMove(1, ids, xs, ys); break;
    case ScriptEvent::Kind::Up: _view->handleTouchesEnd(1, ids, xs, ys); break;
    case ScriptEvent::Kind::Cancel: _view->handleTouchesCancel(1, ids, xs, ys); break;
    default: break;
    }
}

void HostSession::backKey() {
    if (_view) _view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK);
}

void HostSession::menuKey() {
    if (_view) _view->handleKey(engine::EventKeyboard::KeyCode::KEY_MENU);
}

void HostSession::enterBackground() {
    // The flag keeps the calls paired: a second background in a row is dropped, and so is a
    // foreground with no background before it.
    if (_inBackground || !_app) return;
    _inBackground = true;
    _app->applicationDidEnterBackground();
}

void HostSession::enterForeground() {
    if (!_inBackground || !_app) return;
    _inBackground = false;
    _app->applicationWillEnterForeground();
}

void HostSession::frame() {
    // Touches and Java replies come before mainLoop() so that this same frame can react to them.
    // The first call passes frame 0.
    if (_autoplayer) _autoplayer->beforeFrame(_frames);
    java_side::pump(engine::clock::wallMs());
    auto* director = engine::Director::getInstance();
    director->mainLoop();
    ++_frames;
    // Searches the running scene's direct children until a SavedGameScene turns up; the flag then
    // spares later frames the search.
    if (!_gameFrameLogged && director->getRunningScene() != nullptr) {
        for (engine::Node* child : director->getRunningScene()->getChildren()) {
            if (dynamic_cast<SavedGameScene*>(child) == nullptr) continue;
            _gameFrameLogged = true;
            engine::log(engine::LOG_INFO, "host", "first game frame drawn %.1f ms after the start",
                        host_clock::msSinceStart());
        }
    }
}

std::vector<std::string> HostSession::takeAutoplayShots() {
    return _autoplayer ? _autoplayer->takeShots() : std::vector<std::string>{};
}

bool HostSession::isAutoplayDone() const { return _autoplayer && _autoplayer->isDone(); }

int HostSession::autoplayExitCode() const { return _autoplayer ? _autoplayer->exitCode() : 0; }

bool HostSession::finishIfEnding() {
    auto* director = engine::Director::getInstance();
    if (!director->isEnding()) return false;
    director->mainLoop();
    return true;
}

std::string shotPath(const HostOptions& options, const std::string& path) {
    // With shotDir "out", "a.png" becomes "out/a.png", while "/tmp/a.png" stays as it is.
    if (options.shotDir.empty() || engine::FileUtils::isAbsolutePath(path)) return path;
    return options.shotDir + "/" + path;
}
