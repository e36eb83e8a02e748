#pragma once

#include <cmath>

#include "engine/base/Vec2.h"

namespace engine {

// A 3D vector, used by Mat4 transforms.
class Vec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
    constexpr explicit Vec3(const Vec2& v, float zz = 0.0f) : x(v.x), y(v.y), z(zz) {}

    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
    constexpr bool operator!=(const Vec3& v) const { return !(*this == v); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec2 xy() const { return {x, y}; }
};

} // namespace engine
