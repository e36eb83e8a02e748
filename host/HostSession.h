#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Script.h"

struct HostOptions;

namespace engine {
class Application;
class GLView;
} // namespace engine

// What the window and headless runs share: process set-up (seeds, files,
// language, HTTP mode, Java side), the application object, scripted and
// device input, one frame, and the tear-down.
class Autoplayer;

class HostSession {
public:
    HostSession(const HostOptions& options, bool windowed);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Makes the application and asks it for its framebuffer wishes; call
    // before the GL context exists.
    void createApplication();
    // Installs the view and starts the application; false when it refuses.
    bool launch(engine::GLView* view);

    // Input at the start of a frame. Shots and quit are the caller's.
    void apply(const ScriptEvent& event);
    void touch(ScriptEvent::Kind kind, int id, float x, float y);
    void backKey();
    void menuKey();
    void enterBackground();
    void enterForeground();

    // The autoplayer's touches, Java replies, then one Director frame.
    void frame();
    // Pictures the autoplayer wants of the frame just drawn (file names).
    std::vector<std::string> takeAutoplayShots();
    // With --autoplay: every game played; the exit code of the run then.
    bool isAutoplayDone() const;
    int autoplayExitCode() const;
    // The Director was asked to end: runs its last frame; true when ending.
    bool finishIfEnding();

private:
    const HostOptions& _options;
    engine::GLView* _view = nullptr;
    std::unique_ptr<engine::Application> _app;
    std::unique_ptr<Autoplayer> _autoplayer;
    int _frames = 0;
    bool _gameFrameLogged = false;
    bool _inBackground = false;
};

// Where a screenshot goes: a relative path lands in --shot-dir when given.
std::string shotPath(const HostOptions& options, const std::string& path);
