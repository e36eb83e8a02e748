/*
 * Supplies 3D float arithmetic along the lines of Vec2: binary operators, cross(), lerp() and
 * getNormalized() return new vectors, while compound assignments and normalize() change the object
 * in place.
 */
#pragma once

#include <cmath>

#include "engine/base/Vec2.h"

namespace engine {

// A 3D vector or point, used by Mat4 transforms and the 3D nodes.
class Vec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
    // Explicit, so a 2D point does not silently gain a depth; xy() goes back by dropping z.
    constexpr explicit Vec3(const Vec2& v, float zz = 0.0f) : x(v.x), y(v.y), z(zz) {}

    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(const Vec3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact on all three components, with no tolerance for rounding.
    constexpr bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
    constexpr bool operator!=(const Vec3& v) const { return !(*this == v); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    // The result is perpendicular to both vectors and depends on their order: (1, 0, 0) with (0,
    // 1, 0) gives (0, 0, 1), and swapped gives (0, 0, -1).
    constexpr Vec3 cross(const Vec3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    // Scales to unit length; a zero vector stays zero.
    void normalize() {
        float n = length();
        // Without this test a zero vector would divide 0 by 0 and become NaN.
        if (n > 0.0f) {
            x /= n;
            y /= n;
            z /= n;
        }
    }
    Vec3 getNormalized() const {
        Vec3 v = *this;
        v.normalize();
        return v;
    }
    // alpha may lie outside 0 to 1 and then extrapolates along the same line.
    constexpr Vec3 lerp(const Vec3& to, float alpha) const { return *this * (1.0f - alpha) + to * alpha; }
    constexpr Vec2 xy() const { return {x, y}; }
};

} // namespace engine
