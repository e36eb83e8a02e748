#include "engine/nodes/BMFontConfig.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxCoordinate = 1 << 16;

// Reads key=value pairs of one line; quoted values may hold spaces.
std::unordered_map<std::string, std::string> pairs(const std::string& line) {
    std::unordered_map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        size_t space = key.rfind(' ');
        if (space != std::string::npos) key = key.substr(space + 1);
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) close = line.size();
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = line.find(' ', i);
            if (end == std::string::npos) end = line.size();
            value = line.substr(i, end - i);
            i = end;
        }
        out[key] = value;
    }
    return out;
}

int number(const std::unordered_map<std::string, std::string>& kv, const char* key) {
    auto it = kv.find(key);
    if (it == kv.end()) return 0;
    long v = std::strtol(it->second.c_str(), nullptr, 10);
    if (v > kMaxCoordinate) return kMaxCoordinate;
    if (v < -kMaxCoordinate) return -kMaxCoordinate;
    return int(v);
}

} // namespace

bool BMFontConfig::parse(const std::string& text, BMFontConfig& out) {
    out = BMFontConfig{};
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string tag = line.substr(0, line.find(' '));
        auto kv = pairs(line);
        if (tag == "common") {
            out.lineHeight = number(kv, "lineHeight");
            out.base = number(kv, "base");
            out.pageWidth = number(kv, "scaleW");
            out.pageHeight = number(kv, "scaleH");
            haveCommon = true;
        } else if (tag == "page") {
            if (number(kv, "id") == 0 && kv.count("file")) out.pageFile = kv["file"];
        } else if (tag == "char") {
            Char c;
            c.x = number(kv, "x");
            c.y = number(kv, "y");
            c.width = number(kv, "width");
            c.height = number(kv, "height");
            c.xOffset = number(kv, "xoffset");
            c.yOffset = number(kv, "yoffset");
            c.xAdvance = number(kv, "xadvance");
            if (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0) continue;
            out.chars[uint32_t(number(kv, "id"))] = c;
        } else if (tag == "kerning") {
            uint64_t key = (uint64_t(uint32_t(number(kv, "first"))) << 32) | uint32_t(number(kv, "second"));
            out.kerning[key] = number(kv, "amount");
        }
    }
    return haveCommon && out.lineHeight > 0 && !out.pageFile.empty();
}

int BMFontConfig::kerningFor(uint32_t first, uint32_t second) const {
    auto it = kerning.find((uint64_t(first) << 32) | second);
    return it == kerning.end() ? 0 : it->second;
}

} // namespace engine
