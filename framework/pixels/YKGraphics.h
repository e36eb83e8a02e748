#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {
class Image;
} // namespace engine

// Single pixels, colour matching, a scanline boundary fill and alpha
// conversion on an RGBA8888 image in memory. Pixel (x, y) lies at byte
// (x + y * width) * 4; y = 0 is the top row. The pixel functions do not check
// bounds: callers pass coordinates inside the image.
class YKGraphics {
public:
    YKGraphics() = delete;

    using ColorList = std::vector<engine::Color4B>;
    // Seeds of the fill, last in first out.
    using SeedStack = std::vector<engine::Vec2>;

    static void getPointColor(engine::Image* image, int x, int y, engine::Color4B& out);
    static void setPointColor(engine::Image* image, int x, int y, const engine::Color4B& color);
    static engine::Color4B getImagePointColor(engine::Image* image, int x, int y);
    static void getImagePointColor(engine::Image* image, int x, int y, engine::Color4B& out);
    static void setImagePointColor(engine::Image* image, int x, int y, const engine::Color4B& color);

    // True when some colour of the list differs from color by at most
    // tolerance, summed over the four channels.
    static bool ccc4BEqual(const engine::Color4B& color, const ColorList& colors, int tolerance);

    // Fills one run of row int(seed.y): rightwards from seed.x up to before
    // the last column, or leftwards from seed.x - 1 down to after the first,
    // stopping at a border colour. The number of pixels filled.
    static int fillLine(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                        const ColorList& borders, bool leftwards, int tolerance);
    // Pushes one seed per fillable stretch of row y between columns from and
    // to; nothing for the top and bottom rows.
    static void searchNewSeed(engine::Image* image, SeedStack& seeds, int from, int to, int y,
                              const engine::Color4B& fill, const ColorList& borders, int tolerance);
    // Boundary fill from the seed (moved inside the image) up to the border
    // colours.
    static void fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                          const ColorList& borders, int tolerance);
    static void fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                          const engine::Color4B& border, int tolerance);

    // Premultiplies r, g and b by alpha / 255 (truncated).
    static void blendAlpha(engine::Image* image);
    // Divides r, g and b by alpha / 255 (truncated, at most 255); alpha 0
    // pixels stay as they are.
    static void unblendAlpha(engine::Image* image);
};
