// Headless: an EGL context drawing into a frame-sized framebuffer, a manual
// clock moved by --step each frame, null audio and scripted input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostOptions.h"
#include "HostRun.h"
#include "HostSession.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/EGLView.h"
#include "engine/director/GLView.h"

namespace {

// About 18 hours of game time at 60 frames a second.
constexpr int kAutoplayFrameBound = 4'000'000;

// Zero padding makes the names sort in frame order: frame 42 gives frame_000042.png.
std::string frameShotName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return name;
}

} // namespace

int runHeadless(const HostOptions& options, const std::vector<ScriptEvent>& script) {
    engine::ManualClock clock(options.epochMs, 0.0);
    // The clock is installed before the session exists and, being declared earlier, outlives it.
    // Code that runs in the session's constructor or destructor therefore still finds it.
    engine::ClockScope clockScope(&clock);
    HostSession session(options, false);
    session.createApplication();
    const engine::Size frameSize(float(options.width), float(options.height));
    engine::RefPtr<engine::EGLView> eglView(engine::EGLView::create(frameSize));
    // Both pointers share one view. eglView is kept for saveFrame and stays null in a run without
    // drawing, where view is replaced by a headless one.
    engine::RefPtr<engine::GLView> view(eglView.get());
    if (!eglView) {
        const char* allow = std::getenv("ENGINE_ALLOW_NO_GL");
        if (!allow || std::string(allow) != "1") {
            std::fprintf(stderr, "host: no EGL context (set ENGINE_ALLOW_NO_GL=1 to run without drawing)\n");
            return 1;
        }
        view = engine::GLView::createHeadless(frameSize);
    }
    if (!session.launch(view.get())) return 1;

    bool shotsFailed = false;
    auto shoot = [&](const std::string& path) {
        // A failed picture, which includes any asked for without EGL, does not stop the run but
        // makes its exit code 1.
        if (eglView && eglView->saveFrame(path)) return;
        std::fprintf(stderr, "host: cannot write the screenshot %s\n", path.c_str());
        shotsFailed = true;
    };

    // The autoplayer runs until its games are played (or it is killed while
    // it idles after --moves); a bound keeps a stuck run from going forever.
    const int frames = options.frames > 0 ? options.frames : options.autoplay ? kAutoplayFrameBound : 600;
    // Index of the first event not yet applied. It only moves forward, so the script must be
    // sorted by frame.
    size_t next = 0;
    bool quit = false;
    bool ended = false;
    int ran = 0;
    for (int frame = 0; frame < frames && !quit && !ended; ++frame) {
        std::vector<std::string> shots;
        for (; next < script.size() && script[next].frame <= frame; ++next) {
            const ScriptEvent& event = script[next];
            if (event.kind == ScriptEvent::Kind::Quit) quit = true;
            else if (event.kind == ScriptEvent::Kind::Shot) shots.push_back(shotPath(options, event.path));
            else if (!quit) session.apply(event);
        }
        // A quit takes effect before the frame is drawn, so pictures requested for the same frame
        // are not taken.
        if (quit) break;
        session.frame();
        ++ran;
        for (int f : options.shotFrames) {
            if (f == frame && !options.shotDir.empty()) shots.push_back(shotPath(options, frameShotName(frame)));
        }
        if (!options.shotDir.empty()) {
            for (const std::string& name : session.takeAutoplayShots()) shots.push_back(shotPath(options, name));
        }
        // Pictures are read after the frame is drawn and before the swap, since EGL does not
        // promise the back buffer's contents afterwards.
        for (const std::string& path : shots) shoot(path);
        view->swapBuffers();
        ended = session.finishIfEnding();
        // Tested after the pictures are written, so the one of the last game-over screen is not
        // lost.
        if (session.isAutoplayDone()) break;
        // Seconds to milliseconds: a step of 1/60 adds about 16.67. Time moves only here in the
        // loop, so slow drawing does not change what the game sees.
        clock.advance(options.step * 1000.0);
    }
    if (!options.shotDir.empty() && !ended && ran > 0) shoot(shotPath(options, "final.png"));
    engine::log(engine::LOG_INFO, "host", "headless run: %d frames", ran);
    // Without a limit of moves, autoplay has to finish by itself, and reaching the frame bound is
    // a failure. With a limit it idles on purpose, so running out of frames is normal.
    if (options.autoplay && options.moves < 0 && !session.isAutoplayDone()) {
        engine::log(engine::LOG_ERROR, "host", "autoplay: the games did not end within %d frames", ran);
        return 1;
    }
    return shotsFailed ? 1 : session.autoplayExitCode();
}
