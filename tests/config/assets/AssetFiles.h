#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Reads a file of the game's resource folder; "" when it cannot be read.
inline std::string resourcePath(const std::string& relative) { return std::string(YK_RESOURCES_DIR) + "/" + relative; }

inline std::string readResource(const std::string& relative) {
    std::ifstream in(resourcePath(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
