#pragma once

#include <string>
#include <vector>

// One line of an input script: what happens at the start of a frame.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, Cancel, KeyBack, KeyMenu, Background, Foreground, Shot, Quit };

    int frame = 0;
    Kind kind = Kind::Quit;
    int touchId = 0; // touches
    float x = 0.0f;  // touches: window pixels, y down
    float y = 0.0f;
    std::string path; // shot
    int line = 0;     // where it came from
};

// Reads a script: one event per line, "<frame> <command> ...". Blank lines
// and lines starting with '#' are skipped. Events come out sorted by frame,
// keeping file order within a frame. On the first bad line: false, and
// error = "<file>:<line>: <what is wrong>".
bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& events,
                 std::string& error);
bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
