/*
 * Stores a corner and a size, and derives the far edges and centre on each call, so changing
 * origin or size needs no other update. The tests and the union are built on those derived edges.
 * Sizes are taken as given: a negative width puts the maximum left of the minimum, and
 * containsPoint is then false for every point.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin is the bottom-left corner.
class Rect {
public:
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    void setRect(float x, float y, float w, float h) {
        origin.set(x, y);
        size.setSize(w, h);
    }

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // True for points inside or on the edges.
    constexpr bool containsPoint(const Vec2& p) const {
        // Neighbours share their edge: (10, 5) lies in both (0, 0, 10, 10) and (10, 0, 10, 10).
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True when the rectangles overlap or touch.
    constexpr bool intersectsRect(const Rect& r) const {
        // Two rectangles are apart if one ends before the other starts on either axis; strict
        // comparisons make touching count.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const {
        // An empty rectangle still counts by its position: ZERO joined with (5, 5, 1, 1) gives (0,
        // 0, 6, 6).
        float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // kEpsilon applies to the origin only; the size brings its own comparison.
    bool equals(const Rect& r) const { return origin.fuzzyEquals(r.origin, kEpsilon) && size.equals(r.size); }

    constexpr bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator!=(const Rect& r) const { return !(*this == r); }

    // Only declared here, because Rect is still incomplete inside its own body; the inline
    // definition follows the class.
    static const Rect ZERO;

private:
    static constexpr float kEpsilon = 1.192092896e-07f;
};

inline const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
