/*
 * Checks the geometry types against results worked out by hand: rectangles, 2D vectors, 4x4
 * matrices and affine transforms. Values that pass through sines, cosines or inverses are compared
 * within a tolerance. The matrix and affine tests also pin the order of composition, which differs
 * between the two, and the last one converts between both forms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace {

using engine::AffineTransform;
using engine::Mat4;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265358979f;

TEST(RectTest, ContainsPointIncludesEdges) {
    // Origin and size, so it spans x 10 to 40 and y 20 to 60, both ends included.
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},     {{40, 60}, true},      {{10, 60}, true},      {{40, 20}, true},      {{25, 40}, true},
        {{9.99f, 40}, false}, {{40.01f, 40}, false}, {{25, 19.99f}, false}, {{25, 60.01f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // An empty rectangle still contains its own origin, because the edges count as inside.
    EXPECT_TRUE(Rect::ZERO.containsPoint(Vec2::ZERO));
}

TEST(RectTest, IntersectAndUnion) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5))); // touching corner
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));   // inside
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5)));
    // The second rectangle spans x -5 to -3 and y 5 to 25, so together they reach from (-5, 0) to
    // (10, 25).
    EXPECT_EQ(a.unionWithRect(Rect(-5, 5, 2, 20)), Rect(-5, 0, 15, 25));
    EXPECT_FLOAT_EQ(a.getMidX(), 5);
    EXPECT_FLOAT_EQ(Rect(1, 2, 3, 4).getMaxY(), 6);
    EXPECT_TRUE(Rect(0.1f + 0.2f, 0, 1, 1).equals(Rect(0.3f, 0, 1, 1)));
}

TEST(Vec2Test, AnglesAndRotation) {
    EXPECT_FLOAT_EQ(Vec2(0, 2).getAngle(), kPi / 2);
    // The angle is signed: counter-clockwise from the first vector to the second is positive, so
    // swapping them flips the sign.
    EXPECT_NEAR(Vec2(1, 0).getAngle(Vec2(0, 1)), kPi / 2, 1e-6);
    EXPECT_NEAR(Vec2(0, 1).getAngle(Vec2(1, 0)), -kPi / 2, 1e-6);
    // Turns about the pivot (1, 1): the offset (1, 0) becomes (0, 1), which gives (1, 2). This
    // form returns the result, while rotate() below changes the vector itself.
    Vec2 p = Vec2(2, 1).rotateByAngle(Vec2(1, 1), kPi / 2);
    EXPECT_TRUE(p.fuzzyEquals(Vec2(1, 2), 1e-5f));
    Vec2 q(2, 1);
    q.rotate(Vec2(1, 1), kPi);
    EXPECT_TRUE(q.fuzzyEquals(Vec2(0, 1), 1e-5f));
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distanceSquared(Vec2(4, 5)), 25);
    // A vector of length zero has no direction and comes back as zero, not as NaN.
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    EXPECT_TRUE(Vec2(0, 5).getNormalized().fuzzyEquals(Vec2::UNIT_Y, 1e-6f));
    EXPECT_EQ(Vec2(0, 0).lerp(Vec2(10, 20), 0.25f), Vec2(2.5f, 5));
    EXPECT_FLOAT_EQ(Vec2(1, 2).cross(Vec2(3, 4)), -2);
}

void expectNear(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-5f) << "element " << i;
}

TEST(Mat4Test, ColumnMajorLayoutAndComposition) {
    Mat4 t = Mat4::createTranslation(5, 6, 7);
    EXPECT_EQ(t.m[12], 5);
    EXPECT_EQ(t.m[13], 6);
    EXPECT_EQ(t.m[14], 7);

    // translate then rotate: the rotation applies first to the point.
    Mat4 m;
    // Each call multiplies on the right, so the last one acts first: (1, 0, 0) is scaled to (2, 0,
    // 0), turned to (0, 2, 0) and moved to (10, 2, 0).
    m.translate(10, 0, 0);
    m.rotateZ(kPi / 2);
    m.scale(2, 2, 1);
    Vec3 p = m.transformPoint(Vec3(1, 0, 0));
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    Vec3 v(1, 0, 0);
    m.transformVector(&v); // no translation for vectors
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 2, 1e-5);

    expectNear(m * m.getInversed(), Mat4::IDENTITY);
    expectNear(m.getInversed() * m, Mat4::IDENTITY);
    Mat4 singular = Mat4::createScale(0, 1, 1);
    // Without an inverse the call answers false and must leave the matrix as it was.
    EXPECT_FALSE(singular.inverse());
    EXPECT_EQ(singular, Mat4::createScale(0, 1, 1));
}

TEST(Mat4Test, OrthographicMapsCornersToClipSpace) {
    Mat4 ortho;
    Mat4::createOrthographicOffCenter(0, 640, 0, 960, -1024, 1024, &ortho);
    Vec3 bottomLeft = ortho.transformPoint(Vec3(0, 0, 0));
    Vec3 topRight = ortho.transformPoint(Vec3(640, 960, 0));
    EXPECT_NEAR(bottomLeft.x, -1, 1e-6);
    EXPECT_NEAR(bottomLeft.y, -1, 1e-6);
    EXPECT_NEAR(topRight.x, 1, 1e-6);
    EXPECT_NEAR(topRight.y, 1, 1e-6);
    Mat4 centred;
    // Takes a width and a height around the origin, so 2 by 4 puts the top right corner at (1, 2).
    Mat4::createOrthographic(2, 4, 0, 1, &centred);
    Vec3 corner = centred.transformPoint(Vec3(1, 2, 0));
    EXPECT_NEAR(corner.x, 1, 1e-6);
    EXPECT_NEAR(corner.y, 1, 1e-6);
}

TEST(AffineTransformTest, ConcatInvertAndApply) {
    AffineTransform move = engine::AffineTransformTranslate(AffineTransform::IDENTITY, 10, 20);
    AffineTransform turn = engine::AffineTransformRotate(AffineTransform::IDENTITY, kPi / 2);
    // First turn, then move.
    AffineTransform both = engine::AffineTransformConcat(turn, move);
    // The turn takes (1, 0) to (0, 1) and the move then takes it to (10, 21). The opposite order
    // would give (-20, 11).
    Vec2 p = engine::PointApplyAffineTransform(Vec2(1, 0), both);
    EXPECT_TRUE(p.fuzzyEquals(Vec2(10, 21), 1e-5f));

    AffineTransform back = engine::AffineTransformConcat(both, engine::AffineTransformInvert(both));
    EXPECT_NEAR(back.a, 1, 1e-6);
    EXPECT_NEAR(back.b, 0, 1e-6);
    EXPECT_NEAR(back.tx, 0, 1e-5);
    EXPECT_NEAR(back.ty, 0, 1e-5);
    // A determinant of zero has no inverse; the answer is then the identity.
    EXPECT_EQ(engine::AffineTransformInvert(engine::AffineTransformMake(0, 0, 0, 0, 1, 1)), AffineTransform::IDENTITY);

    // The result is the upright box around the turned corners: they span x -2 to 0 and y 0 to 4,
    // then move by (10, 20).
    Rect bounds = engine::RectApplyAffineTransform(Rect(0, 0, 4, 2), both);
    EXPECT_TRUE(bounds.equals(Rect(8, 20, 2, 4))) << bounds.origin.x << " " << bounds.origin.y;
    // A size has no position, so the translation drops out and only the scale counts: 3 * 2 and 5
    // * 3.
    engine::Size s = engine::SizeApplyAffineTransform(engine::Size(3, 5), engine::AffineTransformScale(move, 2, 3));
    EXPECT_EQ(s, engine::Size(6, 15));

    Mat4 m = engine::AffineTransformToMat4(both);
    Vec3 q = m.transformPoint(Vec3(1, 0, 0));
    EXPECT_NEAR(q.x, 10, 1e-5);
    EXPECT_NEAR(q.y, 21, 1e-5);
    EXPECT_EQ(engine::Mat4ToAffineTransform(m), both);
}

} // namespace
