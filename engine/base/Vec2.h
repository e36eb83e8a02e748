/*
 * Supplies 2D float arithmetic for points and directions. Binary operators and the get methods
 * return new vectors, while compound assignments, normalize() and rotate() change the object in
 * place. Distances build on length, and signed angles on dot and cross, with positive angles
 * turning from the x axis towards the y axis. The constants are declared in the class and defined
 * after it, where Vec2 is complete.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector or point. Angles are in radians.
class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    void set(float xx, float yy) {
        x = xx;
        y = yy;
    }
    void setZero() { x = y = 0.0f; }
    // An exact test: a component of 1e-20 is not zero, while -0.0 is.
    bool isZero() const { return x == 0.0f && y == 0.0f; }

    constexpr Vec2 operator+(const Vec2& v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(const Vec2& v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison; results of different calculations are better compared with fuzzyEquals.
    constexpr bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    constexpr bool operator!=(const Vec2& v) const { return !(*this == v); }
    // Lexicographic order, so points can key ordered containers.
    constexpr bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: (3, 4) gives 25, to be set against a squared
    // radius.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& v) const { return (*this - v).length(); }
    constexpr float distanceSquared(const Vec2& v) const { return (*this - v).lengthSquared(); }
    constexpr float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product, so its sign tells the side: (1, 0) with (0, 1)
    // gives 1, and swapped gives -1. Parallel vectors give 0.
    constexpr float cross(const Vec2& v) const { return x * v.y - y * v.x; }

    // Scales to unit length; a zero vector stays zero.
    void normalize() {
        // Measured once, before x changes; a length taken after the first division would scale y
        // wrongly.
        float n = length();
        if (n > 0.0f) {
            x /= n;
            y /= n;
        }
    }
    Vec2 getNormalized() const {
        Vec2 v = *this;
        v.normalize();
        return v;
    }
    // A quarter turn from x towards y that keeps the length: (1, 0) becomes (0, 1).
    constexpr Vec2 getPerp() const { return {-y, x}; }
    constexpr Vec2 getMidpoint(const Vec2& v) const { return {(x + v.x) * 0.5f, (y + v.y) * 0.5f}; }

    // Angle of this vector from the x axis.
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle from this vector to other.
    float getAngle(const Vec2& other) const { return std::atan2(cross(other), dot(other)); }

    // Rotates this point about point by angle.
    void rotate(const Vec2& point, float angle) { *this = rotateByAngle(point, angle); }
    // This point rotated about pivot by angle.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const {
        float s = std::sin(angle), c = std::cos(angle);
        // Rotation works on the offset from the pivot, which is added back afterwards. Turning (2,
        // 1) about (1, 1) by pi/2 gives the offset (1, 0), rotated to about (0, 1), and so the
        // point (1, 2).
        Vec2 d = *this - pivot;
        return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    }
    // Gives a vector of length 1, up to rounding; getAngle() leads back to the angle, brought into
    // the range -pi to pi.
    static Vec2 forAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

    // alpha is not clamped: 0 gives this point, 1 gives to, and 1.5 goes beyond it by half the
    // distance.
    constexpr Vec2 lerp(const Vec2& to, float alpha) const { return *this * (1.0f - alpha) + to * alpha; }
    bool fuzzyEquals(const Vec2& v, float variance) const {
        // Tests each axis separately, so the accepted area is a square: a variance of 1 admits an
        // offset of (1, 1), whose length is about 1.41.
        return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance;
    }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Allows the scalar on the left, as in 2.0f * v.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

inline const Vec2 Vec2::ZERO{0.0f, 0.0f};
inline const Vec2 Vec2::ONE{1.0f, 1.0f};
inline const Vec2 Vec2::UNIT_X{1.0f, 0.0f};
inline const Vec2 Vec2::UNIT_Y{0.0f, 1.0f};
// Anchors are fractions from 0 to 1 along each axis, with y at 0 for the bottom and 1 for the top.
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline const Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

using Point = Vec2;

} // namespace engine
