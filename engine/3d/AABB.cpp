/*
 * Keeps a box as two corners and grows, tests and transforms it. Reset puts the corners at
 * opposite float limits, so the first point merged replaces both without a special case.
 */
#include "engine/3d/AABB.h"

#include <algorithm>
#include <limits>

namespace engine {

void AABB::reset() {
    constexpr float big = std::numeric_limits<float>::max();
    _min = Vec3(big, big, big);
    _max = Vec3(-big, -big, -big);
}

void AABB::getCorners(Vec3* dst) const {
    dst[0] = Vec3(_min.x, _max.y, _max.z);
    dst[1] = Vec3(_min.x, _min.y, _max.z);
    dst[2] = Vec3(_max.x, _min.y, _max.z);
    dst[3] = Vec3(_max.x, _max.y, _max.z);
    dst[4] = Vec3(_max.x, _max.y, _min.z);
    dst[5] = Vec3(_max.x, _min.y, _min.z);
    dst[6] = Vec3(_min.x, _min.y, _min.z);
    dst[7] = Vec3(_min.x, _max.y, _min.z);
}

// The borders count as inside.
bool AABB::containPoint(const Vec3& p) const {
    return p.x >= _min.x && p.x <= _max.x && p.y >= _min.y && p.y <= _max.y && p.z >= _min.z && p.z <= _max.z;
}

bool AABB::intersects(const AABB& o) const {
    // A box inverted on one axis could still pass the comparisons: 3 to 2 against 0 to 5 would
    // count as overlapping.
    if (isEmpty() || o.isEmpty()) return false;
    return _min.x <= o._max.x && _max.x >= o._min.x && _min.y <= o._max.y && _max.y >= o._min.y && _min.z <= o._max.z &&
           _max.z >= o._min.z;
}

void AABB::merge(const AABB& o) {
    if (o.isEmpty()) return;
    _min = Vec3(std::min(_min.x, o._min.x), std::min(_min.y, o._min.y), std::min(_min.z, o._min.z));
    _max = Vec3(std::max(_max.x, o._max.x), std::max(_max.y, o._max.y), std::max(_max.z, o._max.z));
}

void AABB::updateMinMax(const Vec3* points, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3& p = points[i];
        _min = Vec3(std::min(_min.x, p.x), std::min(_min.y, p.y), std::min(_min.z, p.z));
        _max = Vec3(std::max(_max.x, p.x), std::max(_max.y, p.y), std::max(_max.z, p.z));
    }
}

// The result can be larger than the turned box: a square from -1 to 1 turned by 45 degrees spans
// about -1.41 to 1.41.
void AABB::transform(const Mat4& mat) {
    // The corners of a reset box would otherwise become a huge box that is not empty.
    if (isEmpty()) return;
    Vec3 corners[8];
    getCorners(corners);
    for (Vec3& c : corners) mat.transformPoint(&c);
    reset();
    updateMinMax(corners, 8);
}

} // namespace engine
