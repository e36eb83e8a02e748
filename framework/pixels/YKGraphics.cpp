/*
 * Reads, writes and flood-fills pixels directly in an image's memory. The fill keeps a stack of
 * seeds instead of recursing: each seed popped is widened into a horizontal run by two fillLine()
 * calls, then searchNewSeed() scans the rows above and below that run and pushes further seeds.
 * Pixels that already have the fill colour yield no seeds, which is what lets the stack run empty.
 */
#include "YKGraphics.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "bridge/YKImageAlpha.h"
#include "engine/base/Log.h"
#include "engine/renderer/Image.h"

namespace {

unsigned char* pixel(engine::Image* image, int x, int y) {
    // The casts come before the multiplication, so the offset is computed in size_t rather than
    // int. With width 10, pixel (3, 2) lies at (3 + 20) * 4 = 92.
    return image->getData() + (size_t(x) + size_t(y) * size_t(image->getWidth())) * 4;
}

bool hasPixels(engine::Image* image) {
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "YKGraphics", "no image to fill");
        return false;
    }
    return true;
}

} // namespace

void YKGraphics::getPointColor(engine::Image* image, int x, int y, engine::Color4B& out) {
    const unsigned char* p = pixel(image, x, y);
    out = engine::Color4B(p[0], p[1], p[2], p[3]);
}

void YKGraphics::setPointColor(engine::Image* image, int x, int y, const engine::Color4B& color) {
    unsigned char* p = pixel(image, x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

engine::Color4B YKGraphics::getImagePointColor(engine::Image* image, int x, int y) {
    engine::Color4B color;
    getPointColor(image, x, y, color);
    return color;
}

void YKGraphics::getImagePointColor(engine::Image* image, int x, int y, engine::Color4B& out) {
    getPointColor(image, x, y, out);
}

void YKGraphics::setImagePointColor(engine::Image* image, int x, int y, const engine::Color4B& color) {
    setPointColor(image, x, y, color);
}

// For example (10, 20, 30, 255) and (12, 19, 30, 255) are 2 + 1 = 3 apart, a match at tolerance 3
// but not at 2. An empty list matches nothing.
bool YKGraphics::ccc4BEqual(const engine::Color4B& color, const ColorList& colors, int tolerance) {
    return std::any_of(colors.begin(), colors.end(), [&](const engine::Color4B& other) {
        const int distance = std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                             std::abs(color.a - other.a);
        return distance <= tolerance;
    });
}

int YKGraphics::fillLine(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                         const ColorList& borders, bool leftwards, int tolerance) {
    const int y = int(seed.y);
    const int step = leftwards ? -1 : 1;
    // The run ends before the first column leftwards and the last rightwards.
    const int end = leftwards ? 0 : image->getWidth() - 1;
    int filled = 0;
    // The seed's own pixel belongs to the rightward run, so the two runs never overlap. With width
    // 10, seed x 5 and no border, leftwards fills 4 to 1 and rightwards 5 to 8.
    for (int x = leftwards ? int(seed.x) - 1 : int(seed.x); (end - x) * step > 0; x += step) {
        if (ccc4BEqual(getImagePointColor(image, x, y), borders, tolerance)) {
            break;
        }
        setPointColor(image, x, y, fill);
        ++filled;
    }
    return filled;
}

void YKGraphics::searchNewSeed(engine::Image* image, SeedStack& seeds, int from, int to, int y,
                               const engine::Color4B& fill, const ColorList& borders, int tolerance) {
    if (y <= 0 || y >= image->getHeight() - 1) {
        return;
    }
    int lastFillable = -1;
    for (int x = from; x <= to; ++x) {
        const engine::Color4B color = getImagePointColor(image, x, y);
        // Skipping the fill colour keeps finished rows from seeding each other endlessly.
        if (color != fill && !ccc4BEqual(color, borders, tolerance)) {
            lastFillable = x;
        } else if (lastFillable >= 0) {
            // A leftward run from here fills the stretch just passed.
            seeds.emplace_back(float(x), float(y));
            lastFillable = -1;
        }
    }
    // A stretch still open at the end is seeded on its last pixel, which the rightward run fills
    // before going on past the scanned range. Scanning 2 to 7 with a border at 5 pushes seeds at 5
    // and 7.
    if (lastFillable >= 0) {
        seeds.emplace_back(float(lastFillable), float(y));
    }
}

void YKGraphics::fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                           const ColorList& borders, int tolerance) {
    if (!hasPixels(image)) {
        return;
    }
    const int width = image->getWidth();
    SeedStack seeds;
    // hasPixels() has ensured a width and height of at least 1, so the clamp's upper bounds are
    // not below 0.
    seeds.emplace_back(std::clamp(seed.x, 0.0f, float(width - 1)),
                       std::clamp(seed.y, 0.0f, float(image->getHeight() - 1)));
    while (!seeds.empty()) {
        const engine::Vec2 at = seeds.back();
        seeds.pop_back();
        const int leftCount = fillLine(image, at, fill, borders, true, tolerance);
        const int rightCount = fillLine(image, at, fill, borders, false, tolerance);
        // Seed x 5 with 4 pixels filled leftwards and 3 rightwards covers columns 1 to 7. If
        // nothing was filled, right lies below left and the scans find nothing.
        const int left = std::max(int(at.x - float(leftCount)), 0);
        const int right = std::min(int(float(rightCount) + at.x - 1), width - 1);
        searchNewSeed(image, seeds, left, right, int(at.y - 1), fill, borders, tolerance);
        searchNewSeed(image, seeds, left, right, int(at.y + 1), fill, borders, tolerance);
    }
}

void YKGraphics::fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fill,
                           const engine::Color4B& border, int tolerance) {
    fillColor(image, seed, fill, ColorList{border}, tolerance);
}

// Works in place. Truncation loses detail: red 200 at alpha 128 becomes 100, and unblendAlpha()
// brings it back as 199.
void YKGraphics::blendAlpha(engine::Image* image) {
    if (image != nullptr) {
        yk_bridge::premultiplyAlpha(*image);
    }
}

void YKGraphics::unblendAlpha(engine::Image* image) {
    if (image != nullptr) {
        yk_bridge::unpremultiplyAlpha(*image);
    }
}
