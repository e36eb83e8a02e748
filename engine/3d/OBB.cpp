/*
 * Keeps an oriented box as centre, unit axes and half sizes, where a negative half size marks it
 * empty.
 */
#include "engine/3d/OBB.h"

#include <cmath>

namespace engine {

OBB::OBB(const AABB& box) {
    // An empty source leaves the default extents of -1, so isEmpty() holds for the new box as
    // well.
    if (box.isEmpty()) return;
    _center = box.getCenter();
    _extents = (box._max - box._min) * 0.5f;
}

bool OBB::containPoint(const Vec3& point) const {
    if (isEmpty()) return false;
    Vec3 d = point - _center;
    // With unit axes each dot product is the point's offset along that axis, directly comparable
    // with the half size; faces count as inside.
    return std::fabs(d.dot(_xAxis)) <= _extents.x && std::fabs(d.dot(_yAxis)) <= _extents.y &&
           std::fabs(d.dot(_zAxis)) <= _extents.z;
}

void OBB::getCorners(Vec3* dst) const {
    const Vec3 x = _xAxis * _extents.x, y = _yAxis * _extents.y, z = _zAxis * _extents.z;
    dst[0] = _center - x + y + z;
    dst[1] = _center - x - y + z;
    dst[2] = _center + x - y + z;
    dst[3] = _center + x + y + z;
    dst[4] = _center + x + y - z;
    dst[5] = _center + x - y - z;
    dst[6] = _center - x - y - z;
    dst[7] = _center - x + y - z;
}

void OBB::transform(const Mat4& mat) {
    if (isEmpty()) return;
    mat.transformPoint(&_center);
    // Each half-size vector is carried by the transform; its new length is
    // the new extent, its direction the new axis.
    Vec3* axes[3] = {&_xAxis, &_yAxis, &_zAxis};
    float* extents[3] = {&_extents.x, &_extents.y, &_extents.z};
    for (int i = 0; i < 3; ++i) {
        Vec3 v = *axes[i] * *extents[i];
        mat.transformVector(&v);
        float length = v.length();
        *extents[i] = length;
        // A side flattened to zero length keeps its old axis, since dividing by the length would
        // fail.
        if (length > 0.0f) *axes[i] = v * (1.0f / length);
    }
}

} // namespace engine
