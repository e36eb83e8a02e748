#pragma once

#include "engine/3d/AABB.h"
#include "engine/base/Mat4.h"
#include "engine/base/Vec3.h"

namespace engine {

// An oriented box: a centre, three unit axes and the half size along each.
// Made from an empty axis-aligned box it is empty too (negative extents)
// and contains nothing.
class OBB {
public:
    OBB() = default;
    explicit OBB(const AABB& box);

    bool isEmpty() const { return _extents.x < 0.0f || _extents.y < 0.0f || _extents.z < 0.0f; }
    bool containPoint(const Vec3& point) const;
    // Same corner order as AABB::getCorners.
    void getCorners(Vec3* dst) const;
    // Moves, turns and scales the box; the axes stay unit vectors.
    void transform(const Mat4& mat);

    Vec3 _center;
    Vec3 _xAxis{1, 0, 0};
    Vec3 _yAxis{0, 1, 0};
    Vec3 _zAxis{0, 0, 1};
    Vec3 _extents{-1, -1, -1};
};

} // namespace engine
