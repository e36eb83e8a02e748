// The host's autoplayer playing the real game headless: whole games to game
// over, and a run killed mid-game that the next start restores.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A small frame and 20 frames a second keep the software renderer's share
// of these runs low; the game is the same at any size and frame time.
std::vector<std::string> headless(const fs::path& data) {
    return {YK_HOST_BINARY, "--headless", "--offline",  "--size",     "216x384",
            "--step",       "0.05",       "--data-dir", data.string()};
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class Autoplay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(_temp.path().empty()); }

    TempDir _temp;
    const fs::path _dir{_temp.path()};
};

TEST_F(Autoplay, PlaysTwoGamesToGameOverAndWritesItsPictures) {
    const fs::path shots = _dir / "shots";
    HostRun run = runToEnd(
        with(headless(_dir / "data"), {"--autoplay", "--seed", "1", "--games", "2", "--shot-dir", shots.string()}));
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.code, 0) << run.output;

    const std::regex line(R"(game (\d+): score (\d+), pieces (\d+), lines (\d+))");
    std::vector<int> games, scores;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator();
         ++it) {
        games.push_back(std::stoi((*it)[1]));
        scores.push_back(std::stoi((*it)[2]));
        EXPECT_GT(std::stoi((*it)[3]), 0) << it->str();
    }
    EXPECT_EQ(games, (std::vector<int>{1, 2})) << run.output;
    for (int score : scores) EXPECT_GT(score, 0);

    for (const char* name : {"game_1_over.png", "game_2_over.png", "play_000300.png"}) {
        EXPECT_TRUE(isPng(shots / name)) << name;
    }
    for (const auto& entry : fs::directory_iterator(shots)) EXPECT_TRUE(isPng(entry.path())) << entry.path();
}

TEST_F(Autoplay, GameKilledMidwayIsRestoredAtTheNextStart) {
    // Three tutorial placements, then five of normal play; then it idles.
    HostProcess first;
    ASSERT_TRUE(first.start(with(headless(_dir / "data"), {"--autoplay", "--seed", "3", "--moves", "8"})));
    const std::string before = first.waitForLine("state: ", 240);
    ASSERT_FALSE(before.empty()) << first.wait().output;
    first.kill(SIGKILL);
    const HostRun killed = first.wait();
    EXPECT_FALSE(killed.exited);

    // The same data folder: the saved game, read back as the autoplayer sees it.
    HostProcess second;
    ASSERT_TRUE(second.start(with(headless(_dir / "data"), {"--autoplay", "--moves", "0", "--frames", "200"})));
    const std::string after = second.waitForLine("state: ", 120);
    const HostRun restarted = second.wait();
    EXPECT_TRUE(restarted.exited) << restarted.output;
    EXPECT_EQ(after, before) << restarted.output;
    EXPECT_NE(before.find("deals "), std::string::npos);
}

} // namespace
