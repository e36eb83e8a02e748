// Runs the built host binary headless, as tools/play.sh does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Starts the host binary as a child process and judges it from outside, by its exit code, its
// merged stdout and stderr, and the files it leaves behind. Scripts, pictures, logs and saved data
// go into the fixture's own temporary folder, whose paths are handed over as options. The first
// two tests expect a clean exit with results on disk; the last two feed it bad scripts and bad
// options and expect a failing exit code.
class HostBinary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(_temp.path().empty()); }

    std::string write(const std::string& name, const std::string& text) const { return _temp.write(name, text); }

    // The binary's path goes in front because the first element is the program to start. The call
    // blocks without a timeout until the child closes its output, so the arguments must make the
    // run end by itself, by a frame count, a script's quit or an error. A failed start also comes
    // back with exited false.
    HostRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), YK_HOST_BINARY);
        return runToEnd(args);
    }

    TempDir _temp;
    // Initialised from _temp, so it must stay declared after it: members are built in declaration
    // order.
    const fs::path _dir{_temp.path()};
};

TEST_F(HostBinary, ScriptedHeadlessRunWritesItsScreenshotsAndExitsZero) {
    // Each line is a frame number, a command and its arguments. Touch 1 goes down and is cancelled
    // within frame 5, and the two shots name one relative and one absolute path.
    const std::string script = write("script.txt",
                                     "# a drag, a tap, the keys and a trip to the background\n"
                                     "2 down 0 50 100\n"
                                     "3 move 0 60 120\n"
                                     "4 up 0 60 120\n"
                                     "5 down 1 150 300\n"
                                     "5 cancel 1 150 300\n"
                                     "6 shot six.png\n"
                                     "7 key back\n"
                                     "7 key menu\n"
                                     "8 background\n"
                                     "10 foreground\n"
                                     "12 shot " +
                                         (_dir / "absolute.png").string() +
                                         "\n"
                                         "20 quit\n");
    const fs::path shots = _dir / "shots";
    // The limit of 100 frames is only a backstop, since the script quits at frame 20.
    HostRun result = this->run({"--headless", "--frames", "100", "--size", "200x356", "--seed", "7", "--offline",
                                "--shot-dir", shots.string(), "--shots", "0,3", "--script", script, "--java-log",
                                (_dir / "java.log").string(), "--data-dir", (_dir / "data").string()});
    ASSERT_TRUE(result.exited) << result.output;
    EXPECT_EQ(result.code, 0) << result.output;
    // The relative shot lands in the shot folder and the absolute one at its own path. Frames 0
    // and 3 come from --shots, with names padded to six digits, and final.png appears without
    // being asked for.
    for (const fs::path& png : {shots / "six.png", _dir / "absolute.png", shots / "frame_000000.png",
                                shots / "frame_000003.png", shots / "final.png"}) {
        EXPECT_TRUE(isPng(png)) << png << "\n" << result.output;
    }
    // Shows that the script's quit ended the run, not the frame limit.
    EXPECT_NE(result.output.find("headless run: 20 frames"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::exists(_dir / "java.log")) << result.output;
}

TEST_F(HostBinary, RelativeFoldersAreTakenFromTheStartingDirectory) {
    const std::string resources = fs::relative(YK_RESOURCES_DIR, _dir).string();
    ASSERT_FALSE(fs::path(resources).is_absolute());
    // env -C changes the directory for the child only, so the test process stays where it is.
    // runToEnd is called directly because run() would put the binary ahead of env.
    const HostRun result =
        runToEnd({"env", "-C", _dir.string(), YK_HOST_BINARY, "--headless", "--offline", "--frames", "200", "--size",
                  "216x384", "--resources", resources, "--data-dir", "data", "--autoplay", "--moves", "0"});
    ASSERT_TRUE(result.exited) << result.output;
    EXPECT_EQ(result.code, 0) << result.output;
    EXPECT_EQ(result.output.find("could not be built"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("state: score "), std::string::npos) << result.output;
    // The relative "data" must have resolved against _dir, the child's starting directory.
    EXPECT_TRUE(fs::is_directory(_dir / "data")) << result.output;
}

TEST_F(HostBinary, MalformedScriptLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Covers unknown words, unreadable numbers, wrong argument counts and a missing command. Touch
    // id 99 is a readable number that is still refused.
    const Case cases[] = {
        {"3 jump 0 1 2", "unknown command 'jump'"},        {"x down 0 1 2", "'x' is not a frame number"},
        {"3 down 0 1", "'down' takes 3 arguments, not 2"}, {"3 down 0 1 y", "'y' is not a y coordinate"},
        {"3 down 99 1 2", "'99' is not a touch id"},       {"3 key home", "unknown key 'home'"},
        {"3 quit now", "'quit' takes 0 arguments, not 1"}, {"3", "a command must follow the frame number"},
    };
    for (const Case& c : cases) {
        const std::string script = write("bad.txt", std::string("1 down 0 10 10\n\n") + c.line + "\n4 quit\n");
        HostRun result = this->run({"--headless", "--frames", "10", "--script", script});
        ASSERT_TRUE(result.exited) << c.line << "\n" << result.output;
        EXPECT_NE(result.code, 0) << c.line;
        EXPECT_NE(result.output.find("bad.txt:3: " + std::string(c.message)), std::string::npos) << c.line << "\n"
                                                                                                 << result.output;
    }
}

TEST_F(HostBinary, BadOptionsStopBeforeAnythingRuns) {
    // The size lacks its height, --shots comes without the --shot-dir used in the scripted run,
    // and missing.txt is never written.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--frames", "zero"},
        {"--headless", "--bogus"},
        {"--headless", "--size", "100"},
        {"--headless", "--shots", "1,2"},
        {"--headless", "--script", (_dir / "missing.txt").string()},
    };
    for (const auto& args : cases) {
        HostRun result = this->run(args);
        ASSERT_TRUE(result.exited) << args.back();
        // Exactly 2 is required here, while a malformed script only has to give a nonzero code.
        EXPECT_EQ(result.code, 2) << args.back() << "\n" << result.output;
    }
}

} // namespace
