/*
 * Turns the command line into HostOptions through small strict converters that return false on bad
 * text instead of guessing. parseHostOptions walks the arguments once, writes each value straight
 * into options and stops at the first error with a message. Options read before the error keep
 * their new values, so the caller should not use them after a false result.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

bool toInt64(const std::string& text, int64_t min, int64_t& out) {
    char* end = nullptr;
    errno = 0;
    // errno is cleared first because strtoll sets it on overflow but does not reset it on success.
    // The test of *end rejects "12x"; empty text needs its own test, as there *end is already the
    // terminator.
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < min) return false;
    out = v;
    return true;
}

bool toInt(const std::string& text, int min, int& out) {
    int64_t v = 0;
    // The upper bound is tested in 64 bits before the cast, so the value fits a 32-bit int.
    if (!toInt64(text, min, v) || v > 1'000'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

bool toPositiveDouble(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Written as !(v > 0.0) so that NaN is refused too, which v <= 0.0 would let through. The
    // limit of 10 also excludes infinity.
    if (text.empty() || *end != '\0' || !(v > 0.0) || v > 10.0) return false;
    out = v;
    return true;
}

// "768x1363" splits at the first x into 768 and 1363, each of which must lie in 16 to 8192. "768x"
// and "768x10x5" fail in toInt. Width may already be written when the height turns out bad.
bool toSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && toInt(text.substr(0, x), 16, width) && toInt(text.substr(x + 1), 16, height) &&
           width <= 8192 && height <= 8192;
}

// Appends, so a second --shots adds to the first. "10,20" gives two frames, "10,,20" fails on the
// empty item, and empty text fails because no frame was read.
bool toFrameList(const std::string& text, std::vector<int>& frames) {
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        int frame = 0;
        if (!toInt(item, 0, frame)) return false;
        frames.push_back(frame);
    }
    return !frames.empty();
}

} // namespace

// The defaults and option names are repeated here by hand, so a change in parseHostOptions needs
// one here as well.
const char* hostUsage() {
    return "usage: host [options]\n"
           "  --headless            draw offscreen (EGL) with a manual clock, null audio\n"
           "  --frames N            frames to run (headless default 600; window: until closed)\n"
           "  --step SECONDS        headless frame time (default 1/60)\n"
           "  --epoch MS            headless wall clock start, ms since 1970\n"
           "  --seed N              seeds srand48 and the engine's generator (default 1)\n"
           "  --offline             HTTP requests are recorded, not sent\n"
           "  --size WxH            frame size (headless) or window shape (default 768x1363)\n"
           "  --shot-dir DIR        where screenshots go; headless, a last one is taken at the end\n"
           "  --shots F1,F2,...     headless, also take screenshots at these frames\n"
           "  --script FILE         scripted input: '<frame> down|move|up|cancel <id> <x> <y>',\n"
           "                        '<frame> key back|menu', '<frame> background|foreground',\n"
           "                        '<frame> shot <png>', '<frame> quit'\n"
           "  --java-log FILE       the Java side logs every request and reply here\n"
           "  --java-props FILE     extra settings of the Java side (ret.<action>=<text>...)\n"
           "  --jar FILE            the Java side's jar\n"
           "  --resources DIR       the game's resources\n"
           "  --data-dir DIR        the writable folder (saved games, settings)\n"
           "  --lang LOCALE         the device language, e.g. fr_FR\n"
           "  --autoplay            let the autoplayer play until game over, one line per game\n"
           "  --games N             autoplay: games to play before quitting (default 1)\n"
           "  --moves N             autoplay: stop after N placements, print the game's state and idle\n"
           "  --help                this text\n"
           "window: the left mouse button is one finger, Escape the back key, F1 the menu key\n";
}

bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: after --shot-dir, "--headless" would become the folder.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Returns false in every case, so "return bad(v)" both sets the message and ends the
        // parse.
        auto bad = [&](const std::string& text) {
            error = "bad value for " + arg + ": '" + text + "'";
            return false;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Only sets the flag; parsing goes on, so a later wrong option still gives an error.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--games") {
            if (!value(v)) return false;
            if (!toInt(v, 1, options.games)) return bad(v);
        } else if (arg == "--moves") {
            if (!value(v)) return false;
            // 0 is allowed and makes the autoplayer print the state without placing a piece.
            if (!toInt(v, 0, options.moves)) return bad(v);
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // At least 1, which leaves 0 and below free to mean "not given" in runHeadless.
            if (!toInt(v, 1, options.frames)) return bad(v);
        } else if (arg == "--step") {
            if (!value(v)) return false;
            if (!toPositiveDouble(v, options.step)) return bad(v);
        } else if (arg == "--epoch") {
            if (!value(v)) return false;
            if (!toInt64(v, 0, options.epochMs)) return bad(v);
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            int64_t seed = 0;
            // Read as 64 bits because toInt stops at a billion, while a seed may go up to
            // 4294967295. The range test comes before the cast, which would otherwise wrap
            // silently.
            if (!toInt64(v, 0, seed) || seed > 0xFFFFFFFFLL) return bad(v);
            options.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!toSize(v, options.width, options.height)) return bad(v);
        } else if (arg == "--shots") {
            if (!value(v)) return false;
            if (!toFrameList(v, options.shotFrames)) return bad(v);
        } else if (arg == "--shot-dir") {
            // Paths and the language are stored as given; a missing folder or file is not noticed
            // here.
            if (!value(options.shotDir)) return false;
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return false;
        } else if (arg == "--java-log") {
            if (!value(options.javaLog)) return false;
        } else if (arg == "--java-props") {
            if (!value(options.javaProperties)) return false;
        } else if (arg == "--jar") {
            if (!value(options.jarPath)) return false;
        } else if (arg == "--resources") {
            if (!value(options.resourcesDir)) return false;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (arg == "--lang") {
            if (!value(options.language)) return false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}
