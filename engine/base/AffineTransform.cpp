/*
 * Composes, inverts and converts 2D affine transforms, returning new values and changing no
 * argument. Translate, rotate and scale apply the new step before the given transform, so it acts
 * in that transform's local axes.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t) {
    float left = rect.getMinX(), right = rect.getMaxX();
    float bottom = rect.getMinY(), top = rect.getMaxY();
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped. A
    // unit square at the origin turned by 90 degrees gives x -1, y 0, width 1, height 1.
    Vec2 corners[4] = {PointApplyAffineTransform({left, bottom}, t), PointApplyAffineTransform({right, bottom}, t),
                       PointApplyAffineTransform({left, top}, t), PointApplyAffineTransform({right, top}, t)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
    // The offset passes through the linear part: with a = 2 and tx = 10, moving by 3 gives 16, not
    // 13.
    return {t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float angle) {
    float s = std::sin(angle), c = std::cos(angle);
    // The angle is in radians; a positive one turns the x axis towards the y axis.
    return {t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx, t.ty};
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
    return {t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,           t1.c * t2.a + t1.d * t2.c,
            t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // An overflowed or NaN determinant also yields IDENTITY.
    if (det == 0.0f || !std::isfinite(det)) return AffineTransform::IDENTITY;
    float k = 1.0f / det;
    return {k * t.d, -k * t.b, -k * t.c, k * t.a, k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

Mat4 AffineTransformToMat4(const AffineTransform& t) {
    return Mat4(t.a, t.c, 0, t.tx, t.b, t.d, 0, t.ty, 0, 0, 1, 0, 0, 0, 0, 1);
}

AffineTransform Mat4ToAffineTransform(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

} // namespace engine
