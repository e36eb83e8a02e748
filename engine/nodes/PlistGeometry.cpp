/*
 * Turns brace-delimited text into points, sizes and rectangles by flattening it to a list of
 * floats and checking how many came out; an output is written only once the braces balance and the
 * count fits.
 */
#include "engine/nodes/PlistGeometry.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::plist_geometry {
namespace {

// Collects the numbers of a brace expression, checking the brace structure
// loosely: numbers separated by commas, braces and spaces only.
bool numbers(const std::string& text, std::vector<float>& out) {
    out.clear();
    const char* p = text.c_str();
    int depth = 0;
    while (*p) {
        char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) return false;
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++p;
        } else {
            // strtof reports where it stopped, so end == p means no number stood there. An
            // overflow such as 1e99 comes back infinite and is rejected.
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p || !std::isfinite(v)) return false;
            out.push_back(v);
            p = end;
        }
    }
    // An unclosed brace leaves depth above zero. Empty text passes here with no numbers, and the
    // callers' count check turns it down.
    return depth == 0;
}

} // namespace

bool parsePoint(const std::string& text, Vec2& out) {
    std::vector<float> v;
    if (!numbers(text, v) || v.size() != 2) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool parseSize(const std::string& text, Size& out) {
    std::vector<float> v;
    if (!numbers(text, v) || v.size() != 2) return false;
    out = Size(v[0], v[1]);
    return true;
}

bool parseRect(const std::string& text, Rect& out) {
    std::vector<float> v;
    if (!numbers(text, v) || v.size() != 4) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

} // namespace engine::plist_geometry
