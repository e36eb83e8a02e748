#pragma once

#include "engine/base/Mat4.h"
#include "engine/base/Vec3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w), as glTF stores it.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion fromAxisAngle(const Vec3& axis, float radians);
    // Spherical interpolation along the shorter arc; t in [0, 1].
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    void normalize();
};

// translation * rotation * scale, the order of a glTF node's properties.
Mat4 composeTRS(const Vec3& translation, const Quaternion& rotation, const Vec3& scale);

} // namespace engine
