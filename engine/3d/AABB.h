#pragma once

#include "engine/base/Mat4.h"
#include "engine/base/Vec3.h"

namespace engine {

// An axis-aligned box given by its minimum and maximum corners. A reset box
// is empty (minimum above maximum) and merging into it takes the other box.
class AABB {
public:
    AABB() { reset(); }
    AABB(const Vec3& min, const Vec3& max) : _min(min), _max(max) {}

    void set(const Vec3& min, const Vec3& max) {
        _min = min;
        _max = max;
    }
    void reset();
    bool isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }

    Vec3 getCenter() const { return (_min + _max) * 0.5f; }
    // The eight corners: the front face (z = max) left-top, left-bottom,
    // right-bottom, right-top, then the back face right-top, right-bottom,
    // left-bottom, left-top.
    void getCorners(Vec3* dst) const;

    bool containPoint(const Vec3& point) const;
    bool intersects(const AABB& other) const;
    // Grows to hold the other box; an empty box adds nothing.
    void merge(const AABB& other);
    // Grows to hold the points.
    void updateMinMax(const Vec3* points, int count);
    // The axis-aligned box around this box's corners under the transform.
    void transform(const Mat4& mat);

    bool operator==(const AABB& other) const { return _min == other._min && _max == other._max; }

    Vec3 _min;
    Vec3 _max;
};

} // namespace engine
