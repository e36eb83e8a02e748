// The desktop host: runs the application in an SDL2 window, or headless for
// scripted, reproducible runs that write screenshots.
#include <cstdio>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostRun.h"
#include "Script.h"
#include "engine/platform/FileUtils.h"

// Exit status 2 covers rejected options and a script that fails to load, 1 a screenshot directory
// that cannot be created; otherwise the chosen runner's result is returned.
int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "host: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    // Tested after the help exit and before any script is read, so asking for help succeeds even
    // with this combination.
    if (!options.shotFrames.empty() && options.shotDir.empty()) {
        std::fprintf(stderr, "host: --shots needs --shot-dir\n");
        return 2;
    }
    std::vector<ScriptEvent> script;
    if (!options.scriptPath.empty() && !loadScript(options.scriptPath, script, error)) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return 2;
    }
    // Made before either runner starts, so a bad path ends the run before any frame is produced.
    if (!options.shotDir.empty() && !engine::FileUtils::getInstance()->createDirectory(options.shotDir)) {
        std::fprintf(stderr, "host: cannot create %s\n", options.shotDir.c_str());
        return 1;
    }
    return options.headless ? runHeadless(options, script) : runWindow(options, script);
}
