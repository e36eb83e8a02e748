#include "YKUtils.h"

#include <cstdlib>
#include <cstring>

#include "YKUtilsDetail.h"

namespace {

// The number strtod reads from text[begin, end); 0 for an empty range.
float readNumber(const char* text, size_t begin, size_t end) {
    if (begin >= end) {
        return 0.0f;
    }
    const std::string part(text + begin, end - begin);
    return static_cast<float>(std::strtod(part.c_str(), nullptr));
}

} // namespace

void YKUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (text == nullptr) {
        return;
    }
    const char* comma = std::strchr(text, ',');
    if (comma == nullptr) {
        return;
    }
    const size_t length = std::strlen(text);
    const size_t d = static_cast<size_t>(comma - text);
    // The first and the last character (the braces) are dropped.
    x = readNumber(text, 1, d);
    y = readNumber(text, d + 1, length - 1);
}

void YKUtils::parsePositionString(const std::string& text, float& x, float& y) {
    parsePositionCString(text.c_str(), x, y);
}

engine::Color3B YKUtils::parseColorString(const std::string& text) {
    const size_t first = text.find('|');
    const size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos) {
        return engine::Color3B::BLACK;
    }
    // Conversion to a byte keeps each part modulo 256.
    auto part = [&text](size_t begin) {
        return static_cast<uint8_t>(static_cast<unsigned>(yk_detail::readInt(text.c_str() + begin)));
    };
    return {part(0), part(first + 1), part(second + 1)};
}

void YKUtils::parseIntString(const std::string& text, std::vector<int>& out) {
    if (text.empty()) {
        return;
    }
    size_t start = 0;
    size_t comma = text.find(',', 1);
    while (true) {
        const size_t end = comma == std::string::npos ? text.size() : comma;
        out.push_back(yk_detail::readInt(text.substr(start, end - start).c_str()));
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
        if (start >= text.size()) {
            return;
        }
        // The field after a comma holds at least one character, so an empty
        // field takes the comma that follows it.
        comma = text.find(',', comma + 2);
    }
}
