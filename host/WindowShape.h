#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The window size that keeps the game's shape (aspect = width / height)
// after the user resized the window from last to (width, height): the side
// the user changed more, relative to its length, decides the other.
struct WindowShape {
    int width = 0;
    int height = 0;
};

inline WindowShape keepAspect(int width, int height, const WindowShape& last, double aspect) {
    const bool byWidth =
        double(std::abs(width - last.width)) * last.height > double(std::abs(height - last.height)) * last.width;
    if (byWidth) return {width, std::max(1, int(std::lround(width / aspect)))};
    return {std::max(1, int(std::lround(height * aspect))), height};
}
