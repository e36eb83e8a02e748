// Boxes and rays: merging, transforming and the ray test.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/3d/AABB.h"
#include "engine/3d/OBB.h"
#include "engine/3d/Ray.h"

using engine::AABB;
using engine::Mat4;
using engine::OBB;
using engine::Ray;
using engine::Vec3;

namespace {

// Spans -1 to 1 on each axis, so every face lies one unit from the origin. The expected distances
// rely on that: a ray from z = 10 going down z meets the face at z = 1 after 9.
const AABB kUnit(Vec3(-1, -1, -1), Vec3(1, 1, 1));

TEST(AABBTest, EmptyBoxMergesToTheOtherAndAddsNothing) {
    AABB box;
    EXPECT_TRUE(box.isEmpty());
    box.merge(AABB());
    EXPECT_TRUE(box.isEmpty());
    box.merge(AABB(Vec3(0, 0, 0), Vec3(1, 2, 3)));
    EXPECT_EQ(box, AABB(Vec3(0, 0, 0), Vec3(1, 2, 3)));
    // Merged again once the box has real corners: an empty box counted as a point or as extreme
    // corners would spoil the final comparison.
    box.merge(AABB());
    box.merge(AABB(Vec3(-1, 1, 1), Vec3(0, 5, 2)));
    EXPECT_EQ(box, AABB(Vec3(-1, 0, 0), Vec3(1, 5, 3)));
}

TEST(AABBTest, TransformBoundsTheTurnedCorners) {
    AABB box(Vec3(0, 0, 0), Vec3(2, 1, 1));
    // The right factor acts first. The quarter turn sends (x, y) to (-y, x), so x covers -1 to 0
    // and y covers 0 to 2, and the move then takes x to 9 to 10.
    box.transform(Mat4::createTranslation(10, 0, 0) * Mat4::createRotationZ(3.14159265f / 2));
    EXPECT_NEAR(box._min.x, 9, 1e-5);
    EXPECT_NEAR(box._max.x, 10, 1e-5);
    EXPECT_NEAR(box._min.y, 0, 1e-5);
    EXPECT_NEAR(box._max.y, 2, 1e-5);
}

TEST(OBBTest, FollowsScaleRotationAndTranslation) {
    OBB box(kUnit);
    box.transform(Mat4::createTranslation(5, 0, 0) * Mat4::createRotationZ(3.14159265f / 4) *
                  Mat4::createScale(3, 1, 1));
    // The scale ends up in the extents while the axes keep unit length.
    EXPECT_NEAR(box._extents.x, 3, 1e-5);
    EXPECT_NEAR(box._extents.y, 1, 1e-5);
    EXPECT_NEAR(box._xAxis.length(), 1, 1e-5);
    // Along the turned long axis, 2.9 out is inside; along the world x axis it is not.
    const float d = 2.9f / std::sqrt(2.0f);
    // d is about 2.05, so the point lies 2.9 along the long axis, within its extent of 3. The
    // point 2.9 out along world x lies about 2.05 along both box axes, beyond the short extent of
    // 1.
    EXPECT_TRUE(box.containPoint(Vec3(5 + d, d, 0)));
    EXPECT_FALSE(box.containPoint(Vec3(7.9f, 0, 0)));
    EXPECT_FALSE(OBB(AABB()).containPoint(Vec3()));
}

struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    bool hits;
    float distance;
};

// Distances are world lengths even when the direction is not of unit length. The slanted ray
// enters the x slab after 4 steps of (1, 0, -1), later than the z slab after 3, so it travels 4 *
// sqrt(2). A start inside counts as distance 0.
const RayCase kRayCases[] = {
    {"straight on", {0, 0, 10}, {0, 0, -1}, true, 9},
    {"from inside", {0.5f, 0, 0}, {1, 0, 0}, true, 0},
    {"box behind the origin", {0, 0, 10}, {0, 0, 1}, false, 0},
    {"passes beside", {1.5f, 0, 10}, {0, 0, -1}, false, 0},
    {"slanted through", {-5, 0.2f, 4}, {1, 0, -1}, true, 4 * std::sqrt(2.0f)},
    {"parallel outside a slab", {0, 2, 10}, {1, 0, 0}, false, 0},
};

TEST(RayTest, MeetsAxisAlignedAndOrientedBoxes) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.name);
        Ray ray(c.origin, c.direction);
        float distance = -1;
        EXPECT_EQ(ray.intersects(kUnit, &distance), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4);
        }
        // The same box as an oriented box turned a quarter about z is the same box.
        OBB turned(kUnit);
        turned.transform(Mat4::createRotationZ(3.14159265f / 2));
        EXPECT_EQ(ray.intersects(turned, &distance), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4);
        }
    }
}

TEST(RayTest, EdgesOfTheBoxCount) {
    EXPECT_TRUE(Ray(Vec3(1, 1, 10), Vec3(0, 0, -1)).intersects(kUnit));
    EXPECT_FALSE(Ray(Vec3(1.0001f, 1, 10), Vec3(0, 0, -1)).intersects(kUnit));
}

TEST(RayTest, TurnedOrientedBoxIsHitWhereItsCornersWent) {
    OBB diamond(kUnit);
    diamond.transform(Mat4::createRotationZ(3.14159265f / 4));
    // The turned corner reaches x = sqrt(2); the axis-aligned box ends at 1.
    EXPECT_TRUE(Ray(Vec3(1.3f, 0, 10), Vec3(0, 0, -1)).intersects(diamond));
    EXPECT_FALSE(Ray(Vec3(1.3f, 0, 10), Vec3(0, 0, -1)).intersects(kUnit));
    // This point is inside the unit box, but 0.9 + 0.9 exceeds sqrt(2), the limit of |x| + |y| in
    // the diamond.
    EXPECT_FALSE(Ray(Vec3(0.9f, 0.9f, 10), Vec3(0, 0, -1)).intersects(diamond));
    EXPECT_FALSE(Ray(Vec3(0, 0, 10), Vec3(0, 0, -1)).intersects(OBB(AABB())));
}

} // namespace
