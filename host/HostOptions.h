#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The host's command line.
struct HostOptions {
    bool help = false;
    bool headless = false;
    int frames = -1;                 // -1: 600 headless, unlimited in a window
    double step = 1.0 / 60.0;        // seconds per headless frame
    int64_t epochMs = 1767225600000; // headless wall clock start (2026-01-01 UTC)
    uint32_t seed = 1;
    bool offline = false;
    bool autoplay = false;
    int games = 1;   // autoplay: games to play before quitting
    int moves = -1;  // autoplay: placements before it stops and idles (-1: no limit)
    int width = 768; // frame (headless) or design-shaped window size
    int height = 1363;
    std::string shotDir;
    std::vector<int> shotFrames;
    std::string scriptPath;
    std::string javaLog;
    std::string javaProperties;
    std::string jarPath;
    std::string resourcesDir;
    std::string dataDir;
    std::string language;
};

// Parses argv; false with a message for an unknown option or a bad value.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
const char* hostUsage();
