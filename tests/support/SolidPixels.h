#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Color.h"

// w x h RGBA8888 pixels, all of colour c.
inline std::vector<unsigned char> solidPixels(int w, int h, engine::Color4B c) {
    std::vector<unsigned char> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return px;
}
