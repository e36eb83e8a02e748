/*
 * A pair of floats, width and height, with component-wise arithmetic. It turns into a Vec2
 * implicitly, but a Vec2 becomes a Size only by an explicit conversion.
 */
#pragma once

#include <cmath>

#include "engine/base/Vec2.h"

namespace engine {

class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(const Vec2& v) : width(v.x), height(v.y) {}
    constexpr operator Vec2() const { return {width, height}; }

    void setSize(float w, float h) {
        width = w;
        height = h;
    }

    constexpr Size operator+(const Size& s) const { return {width + s.width, height + s.height}; }
    constexpr Size operator-(const Size& s) const { return {width - s.width, height - s.height}; }
    constexpr Size operator*(float f) const { return {width * f, height * f}; }
    constexpr Size operator/(float f) const { return {width / f, height / f}; }
    constexpr bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    constexpr bool operator!=(const Size& s) const { return !(*this == s); }

    // Equal within float tolerance.
    bool equals(const Size& s) const {
        // The tolerance is absolute and tested per component. Distinct floats from 2 upwards are
        // at least 2.4e-07 apart, so there this amounts to exact equality; it only forgives
        // differences between smaller values.
        return std::fabs(width - s.width) <= kEpsilon && std::fabs(height - s.height) <= kEpsilon;
    }

    static const Size ZERO;

private:
    static constexpr float kEpsilon = 1.192092896e-07f;
};

// Defined after the class because Size is incomplete inside it; inline gives all including sources
// one shared object.
inline const Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
