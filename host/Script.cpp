/*
 * Turns script text into a list of events ordered by frame. loadScript() reads the file and hands
 * its text to parseScript(), which splits each line into words and lets parseLine() check and fill
 * one event. Problems travel back as message strings, empty meaning success, and parseScript()
 * adds the file and line.
 */
#include "Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Takes the token only if all of it is a decimal number from 0 to 1,000,000,000, which fits an
// int. "12x" stops at the x and is refused, as is "-1". On failure out keeps its value.
bool readInt(const std::string& token, int& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old error would otherwise look
    // like a new one.
    errno = 0;
    long v = std::strtol(token.c_str(), &end, 10);
    if (token.empty() || *end != '\0' || errno != 0 || v < 0 || v > 1'000'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

bool readFloat(const std::string& token, float& out) {
    char* end = nullptr;
    float v = std::strtof(token.c_str(), &end);
    // strtof accepts "inf" and "nan" and turns an overflow into infinity; isfinite refuses them
    // all. Negative values pass.
    if (token.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Parses one non-empty line; "" on success, else what is wrong.
std::string parseLine(const std::vector<std::string>& tokens, ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    if (!readInt(tokens[0], event.frame)) return "'" + tokens[0] + "' is not a frame number";
    if (tokens.size() < 2) return "a command must follow the frame number";
    const std::string& command = tokens[1];
    // Words after the frame and command: "10 down 0 5 6" has five tokens and so three arguments.
    const size_t args = tokens.size() - 2;
    auto expect = [&](size_t count) -> std::string {
        if (args == count) return "";
        return "'" + command + "' takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") + ", not " +
               std::to_string(args);
    };
    const std::pair<const char*, Kind> touches[] = {
        {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}, {"cancel", Kind::Cancel}};
    for (const auto& [name, kind] : touches) {
        if (command != name) continue;
        // The count is checked before tokens[2] to tokens[4] are read, which keeps the indexing in
        // range.
        if (std::string e = expect(3); !e.empty()) return e;
        event.kind = kind;
        // readInt() already refuses negatives, so the upper bound is the one left to test.
        if (!readInt(tokens[2], event.touchId) || event.touchId > 31)
            return "'" + tokens[2] + "' is not a touch id (0-31)";
        if (!readFloat(tokens[3], event.x)) return "'" + tokens[3] + "' is not an x coordinate";
        if (!readFloat(tokens[4], event.y)) return "'" + tokens[4] + "' is not a y coordinate";
        return "";
    }
    if (command == "key") {
        if (std::string e = expect(1); !e.empty()) return e;
        if (tokens[2] == "back") event.kind = Kind::KeyBack;
        else if (tokens[2] == "menu") event.kind = Kind::KeyMenu;
        else return "unknown key '" + tokens[2] + "' (back or menu)";
        return "";
    }
    const std::pair<const char*, Kind> plain[] = {
        {"background", Kind::Background}, {"foreground", Kind::Foreground}, {"quit", Kind::Quit}};
    for (const auto& [name, kind] : plain) {
        if (command != name) continue;
        event.kind = kind;
        return expect(0);
    }
    if (command == "shot") {
        if (std::string e = expect(1); !e.empty()) return e;
        event.kind = Kind::Shot;
        // Tokens are split at white space, so a path cannot contain a space.
        event.path = tokens[2];
        return "";
    }
    return "unknown command '" + command + "'";
}

} // namespace

bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& events,
                 std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Events gather here first, so a bad line leaves the caller's list untouched.
    std::vector<ScriptEvent> parsed;
    // Skipped lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string token; words >> token;) tokens.push_back(token);
        // A '#' starts a comment only at the first word. "5 quit # end" is an error, because quit
        // then has two arguments.
        if (tokens.empty() || tokens[0][0] == '#') continue;
        ScriptEvent event;
        event.line = number;
        std::string problem = parseLine(tokens, event);
        if (!problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        parsed.push_back(event);
    }
    // The run loop walks the list with one forward index and relies on this order. Stability
    // matters for a down and an up in the same frame, which must not swap.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    events = std::move(parsed);
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
    // Line endings arrive unchanged; a carriage return counts as white space and vanishes when the
    // line is split.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parseScript(text.str(), path, events, error);
}
