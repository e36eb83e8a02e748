#pragma once

#include "engine/3d/AABB.h"
#include "engine/3d/OBB.h"
#include "engine/base/Vec3.h"

namespace engine {

// A half line from an origin along a unit direction.
class Ray {
public:
    Ray() = default;
    // The direction is normalised.
    Ray(const Vec3& origin, const Vec3& direction) { set(origin, direction); }
    void set(const Vec3& origin, const Vec3& direction);

    // Whether the ray meets the box at or beyond its origin; distance (when
    // given) receives how far along the ray it enters (0 from inside).
    bool intersects(const AABB& box, float* distance = nullptr) const;
    bool intersects(const OBB& box, float* distance = nullptr) const;

    Vec3 _origin;
    Vec3 _direction{0, 0, -1};
};

} // namespace engine
