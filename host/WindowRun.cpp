// Window mode: an SDL2 window with GLES2 (through EGL), SDL2_mixer audio,
// the mouse as one finger, Escape as the back key and F1 as the menu key.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "HostOptions.h"
#include "HostRun.h"
#include "HostSession.h"
#include "SdlGLView.h"
#include "WindowShape.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"

namespace {

// The design shape scaled to fit the screen's usable area.
void windowSize(const HostOptions& options, int& width, int& height) {
    // Starts as the requested size, which remains in use if SDL cannot report the display's
    // bounds.
    SDL_Rect usable{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // One scale for both sides keeps the shape; 1.0 stops it growing and 0.92 leaves a margin.
    // With 768 x 1363 and a usable 1920 x 1040, the height decides: 956.8 / 1363 is about 0.702,
    // giving 539 x 956.
    const double scale = std::min({1.0, 0.92 * usable.w / options.width, 0.92 * usable.h / options.height});
    width = std::max(1, int(options.width * scale));
    height = std::max(1, int(options.height * scale));
}

// Turns SDL's events into touches, keys and lifecycle calls.
class InputPump {
public:
    // Session and view are held by reference and must outlive the pump. The shape starts from the
    // window's real size, so the first resize has something to compare with.
    InputPump(HostSession& session, SdlGLView& view, double aspect) : _session(session), _view(view), _aspect(aspect) {
        SDL_GetWindowSize(_view.getWindow(), &_shape.width, &_shape.height);
    }

    // False once the window is closed.
    bool poll() {
        SDL_Event e;
        // Empties the queue, so everything that has arrived takes effect in the frame about to
        // run. Closing the window returns at once and leaves the rest unread.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                // _down says whether the finger is on the screen. A move or release without a
                // press before it sends nothing.
                if (e.button.button == SDL_BUTTON_LEFT && !_down) {
                    _down = true;
                    touch(ScriptEvent::Kind::Down, e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (_down) touch(ScriptEvent::Kind::Move, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // After a cancel _down is already false, so the late release does not add an Up to
                // a touch that has ended.
                if (e.button.button == SDL_BUTTON_LEFT && _down) {
                    _down = false;
                    touch(ScriptEvent::Kind::Up, e.button.x, e.button.y);
                }
                break;
            case SDL_KEYDOWN:
                // A held key repeats; dropping the repeats makes one press count as one back or
                // menu.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE) _session.backKey();
                else if (e.key.keysym.sym == SDLK_F1) _session.menuKey();
                break;
            case SDL_WINDOWEVENT: window(e.window); break;
            default: break;
            }
        }
        return true;
    }

private:
    void window(const SDL_WindowEvent& e) {
        switch (e.event) {
        case SDL_WINDOWEVENT_LEAVE:
            if (_down) { // leaving while pressed cancels the finger
                _down = false;
                // The leave event carries no position, so the last one seen is used.
                touch(ScriptEvent::Kind::Cancel, _lastX, _lastY);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED: _session.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED: _session.enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The shape is corrected first so that updateFrameSize() reads the size after the
            // correction.
            keepShape(e.data1, e.data2);
            _view.updateFrameSize();
            break;
        default: break;
        }
    }

    // A resized window takes the game's portrait shape again.
    void keepShape(int width, int height) {
        _shape = keepAspect(width, height, _shape, _aspect);
        // SDL_SetWindowSize brings another size event back here; the comparison ends the exchange
        // once the window has the wanted size.
        if (_shape.width != width || _shape.height != height) {
            SDL_SetWindowSize(_view.getWindow(), _shape.width, _shape.height);
        }
    }

    void touch(ScriptEvent::Kind kind, int x, int y) {
        _lastX = x;
        _lastY = y;
        // Mouse positions are in points but touches are in frame pixels: at a scale of 2, (100,
        // 50) becomes (200, 100). The scale is read each time because the window can move to
        // another screen.
        const float scale = _view.pixelsPerPoint();
        _session.touch(kind, 0, x * scale, y * scale);
    }

    HostSession& _session;
    SdlGLView& _view;
    const double _aspect; // width / height
    WindowShape _shape;   // the window's size in points
    bool _down = false;
    int _lastX = 0;
    int _lastY = 0;
};

// Keeps frames to the Director's animation interval when the swap does not
// wait for the display (no vsync, e.g. under Xvfb).
class FramePacer {
public:
    void wait() {
        using namespace std::chrono;
        const auto interval = duration<double>(engine::Director::getInstance()->getAnimationInterval());
        // The deadline advances from the previous deadline, not from now, so small oversleeps do
        // not add up. When the swap has already used the interval there is no sleep, and
        // restarting from now keeps a long stall from being followed by a burst of unpaced frames.
        _next += duration_cast<steady_clock::duration>(interval);
        const auto now = steady_clock::now();
        if (_next > now) std::this_thread::sleep_until(_next);
        else _next = now; // late: start again from now
    }

private:
    std::chrono::steady_clock::time_point _next = std::chrono::steady_clock::now();
};

} // namespace

int runWindow(const HostOptions& options, const std::vector<ScriptEvent>& script) {
    // Both hints are set before SDL_Init so that the video driver finds them when it starts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // Mesa gives GLES2 under Xvfb only through EGL
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");  // so that leaving the window while pressed is seen
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "host: SDL: %s\n", SDL_GetError());
        return 1;
    }
    // The inner block makes the view and the session go away before SDL_Quit(), since their
    // clean-up still calls SDL.
    int exitCode = 0;
    {
        HostSession session(options, true);
        // Set before the application starts, so sounds played during the launch reach it. If no
        // backend can be made, the engine keeps the one it has.
        if (auto audio = engine::SdlAudioBackend::create()) engine::AudioEngine::setBackend(std::move(audio));
        // Must come before the view is created, which reads the framebuffer attributes set here.
        session.createApplication();
        int width = 0, height = 0;
        windowSize(options, width, height);
        // create() returns an autoreleased object; the RefPtr holds it through the loop.
        engine::RefPtr<SdlGLView> view(SdlGLView::create("Orvane Game", width, height));
        if (!view || !session.launch(view.get())) {
            exitCode = 1;
        } else {
            // The ratio comes from the design size, not from the opened window, whose sides were
            // rounded down.
            InputPump input(session, *view, double(options.width) / options.height);
            FramePacer pace;
            size_t next = 0;
            // Zero or less means no limit, so the default of -1 runs until something below breaks
            // out.
            for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
                if (!input.poll()) break;
                bool quit = false;
                std::vector<std::string> shots;
                // Applies all events due by this frame. The index moves forward only, which works
                // because the script is sorted by frame.
                for (; next < script.size() && script[next].frame <= frame; ++next) {
                    const ScriptEvent& event = script[next];
                    if (event.kind == ScriptEvent::Kind::Quit) quit = true;
                    else if (event.kind == ScriptEvent::Kind::Shot) shots.push_back(shotPath(options, event.path));
                    else session.apply(event);
                }
                // Leaves before the frame is drawn, so a shot listed for the same frame as a quit
                // is not saved.
                if (quit) break;
                session.frame();
                // Without a shot directory the autoplayer's pictures are not fetched, while
                // scripted shots are still written to their own paths.
                if (!options.shotDir.empty()) {
                    for (const std::string& name : session.takeAutoplayShots())
                        shots.push_back(shotPath(options, name));
                }
                for (const std::string& path : shots) {
                    // Must happen between the drawing and the swap, after which the back buffer's
                    // contents are undefined. A failed write does not stop the run but makes it
                    // exit with 1.
                    if (!view->saveFrame(path)) {
                        std::fprintf(stderr, "host: cannot write the screenshot %s\n", path.c_str());
                        exitCode = 1;
                    }
                }
                view->swapBuffers();
                // finishIfEnding() is tested first, so a pending end gets its last Director turn
                // even when autoplay is done as well.
                if (session.finishIfEnding() || session.isAutoplayDone()) break;
                pace.wait();
            }
            // A failed screenshot outranks the autoplayer's result; without autoplay the code is
            // 0.
            if (exitCode == 0) exitCode = session.autoplayExitCode();
        }
        engine::AudioEngine::end(); // closes the audio device before SDL quits
    }
    SDL_Quit();
    return exitCode;
}
