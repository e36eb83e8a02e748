// The host's SDL window under a virtual X server (Xvfb): a short script of
// touches, then a frame saved from the window, which must show the game
// board as the headless run draws it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "engine/renderer/Image.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A tap on the tutorial's dark mask (swallowed there), a drag across the
// board, and the picture well after the first scene's three seconds.
const char kScript[] =
    "240 down 0 30 30\n"
    "241 up 0 30 30\n"
    "260 down 0 100 300\n"
    "262 move 0 120 280\n"
    "264 up 0 120 280\n"
    "400 shot board.png\n"
    "402 quit\n";

// Share of pixels whose channels all lie within the tolerance.
double matchingShare(const engine::Image& a, const engine::Image& b, int tolerance) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return 0.0;
    const unsigned char* pa = a.getData();
    const unsigned char* pb = b.getData();
    size_t same = 0;
    const size_t pixels = static_cast<size_t>(a.getWidth()) * a.getHeight();
    for (size_t i = 0; i < pixels; ++i) {
        bool close = true;
        for (int c = 0; c < 3; ++c) close = close && std::abs(int(pa[4 * i + c]) - int(pb[4 * i + c])) <= tolerance;
        same += close ? 1 : 0;
    }
    return double(same) / double(pixels);
}

// Share of pixels that are not the clear colour black.
double drawnShare(const engine::Image& image) {
    const unsigned char* p = image.getData();
    size_t drawn = 0;
    const size_t pixels = static_cast<size_t>(image.getWidth()) * image.getHeight();
    for (size_t i = 0; i < pixels; ++i) drawn += (p[4 * i] | p[4 * i + 1] | p[4 * i + 2]) > 8 ? 1 : 0;
    return pixels ? double(drawn) / double(pixels) : 0.0;
}

TEST(WindowMode, SavedWindowFrameShowsTheGameBoard) {
    TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    const fs::path dir = temp.path();
    const std::string script = temp.write("script.txt", kScript);
    const std::vector<std::string> common = {"--size", "384x682", "--offline", "--script", script};

    std::vector<std::string> window = {"xvfb-run", "-a", "-s", "-screen 0 1024x1600x24"};
#ifdef YK_KEEP_LOADED
    window.insert(window.end(), {"env", "LD_PRELOAD=" YK_KEEP_LOADED});
#endif
    window.insert(window.end(), {YK_HOST_BINARY, "--data-dir", (dir / "window-data").string(), "--shot-dir",
                                 (dir / "window").string()});
    window.insert(window.end(), common.begin(), common.end());
    const HostRun windowed = runToEnd(window);
    ASSERT_TRUE(windowed.exited) << windowed.output;
    ASSERT_EQ(windowed.code, 0) << windowed.output;

    std::vector<std::string> headless = {YK_HOST_BINARY, "--headless",
                                         "--data-dir",   (dir / "headless-data").string(),
                                         "--shot-dir",   (dir / "headless").string()};
    headless.insert(headless.end(), common.begin(), common.end());
    const HostRun offscreen = runToEnd(headless);
    ASSERT_EQ(offscreen.code, 0) << offscreen.output;

    engine::Image fromWindow, fromHeadless;
    ASSERT_TRUE(fromWindow.initWithImageFile((dir / "window" / "board.png").string())) << windowed.output;
    ASSERT_TRUE(fromHeadless.initWithImageFile((dir / "headless" / "board.png").string()));
    EXPECT_EQ(fromWindow.getWidth(), 384);
    EXPECT_EQ(fromWindow.getHeight(), 682);
    EXPECT_GT(drawnShare(fromWindow), 0.9); // the game scene, not the empty first scene
    // The same board, panels and tray; only the tutorial's finger and ring,
    // moving on their own clock, may differ.
    EXPECT_GT(matchingShare(fromWindow, fromHeadless, 12), 0.95);
}

} // namespace
