/*
 * Tests a half line against boxes by narrowing an interval of distances axis by axis. Both
 * overloads reduce to slabs(), the oriented one after moving the ray into the box's frame.
 */
#include "engine/3d/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Slab test of the ray o + t d, t >= 0, against [lo, hi] on each axis.
bool slabs(const float o[3], const float d[3], const float lo[3], const float hi[3], float* distance) {
    // Starting at 0 rejects boxes behind the origin and yields distance 0 from inside.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab would divide by almost zero; it can only hit if it already
        // lies between the planes.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        // From x = -5 along +x, the slab [-1, 1] gives the interval 4 to 6; a miss leaves distance
        // unwritten.
        if (tNear > tFar) return false;
    }
    if (distance) *distance = tNear;
    return true;
}

} // namespace

void Ray::set(const Vec3& origin, const Vec3& direction) {
    _origin = origin;
    _direction = direction.getNormalized();
}

bool Ray::intersects(const AABB& box, float* distance) const {
    if (box.isEmpty()) return false;
    const float o[3] = {_origin.x, _origin.y, _origin.z};
    const float d[3] = {_direction.x, _direction.y, _direction.z};
    const float lo[3] = {box._min.x, box._min.y, box._min.z};
    const float hi[3] = {box._max.x, box._max.y, box._max.z};
    return slabs(o, d, lo, hi, distance);
}

bool Ray::intersects(const OBB& box, float* distance) const {
    if (box.isEmpty()) return false;
    // In the box's own frame the box is axis-aligned around the origin.
    const Vec3 p = _origin - box._center;
    // Projecting on unit axes keeps lengths when the axes are perpendicular, so the distance needs
    // no conversion back.
    const float o[3] = {p.dot(box._xAxis), p.dot(box._yAxis), p.dot(box._zAxis)};
    const float d[3] = {_direction.dot(box._xAxis), _direction.dot(box._yAxis), _direction.dot(box._zAxis)};
    const float hi[3] = {box._extents.x, box._extents.y, box._extents.z};
    const float lo[3] = {-hi[0], -hi[1], -hi[2]};
    return slabs(o, d, lo, hi, distance);
}

} // namespace engine
