/*
 * Builds, normalises and blends rotations, and turns them into matrices for the pose code.
 */
#include "engine/3d/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::fromAxisAngle(const Vec3& axis, float radians) {
    Vec3 n = axis.getNormalized();
    // The half angle enters both terms: 90 degrees about z gives about (0, 0, 0.707, 0.707).
    float s = std::sin(radians * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(radians * 0.5f)};
}

void Quaternion::normalize() {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero or non-finite quaternion has no usable direction and becomes the identity.
    if (n <= 0.0f || !std::isfinite(n)) {
        *this = Quaternion();
        return;
    }
    x /= n;
    y /= n;
    z /= n;
    w /= n;
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so flipping b picks the shorter arc.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t, wb = t;
    // Close rotations interpolate linearly (the sine would lose precision).
    if (cosom < 0.9995f) {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        wa = std::sin((1.0f - t) * omega) / sinom;
        wb = std::sin(t * omega) / sinom;
    }
    Quaternion r{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    // Linear weights give a result slightly shorter than 1, so it is brought back to unit length.
    r.normalize();
    return r;
}

Mat4 composeTRS(const Vec3& t, const Quaternion& q, const Vec3& s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each rotation column is multiplied by one scale factor, which makes the scale act before the
    // rotation.
    return Mat4((1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, t.x, 2 * (xy + wz) * s.x,
                (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, t.y, 2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y,
                (1 - 2 * (xx + yy)) * s.z, t.z, 0, 0, 0, 1);
}

} // namespace engine
