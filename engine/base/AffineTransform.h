#pragma once

#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static const AffineTransform IDENTITY;

    constexpr bool operator==(const AffineTransform& t) const {
        return a == t.a && b == t.b && c == t.c && d == t.d && tx == t.tx && ty == t.ty;
    }
    constexpr bool operator!=(const AffineTransform& t) const { return !(*this == t); }
};

inline const AffineTransform AffineTransform::IDENTITY{};

constexpr AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return {a, b, c, d, tx, ty};
}

constexpr Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

// Applies the linear part only: sizes do not move.
constexpr Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    return {t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height};
}

// The axis-aligned bounds of the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t);

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty);
AffineTransform AffineTransformRotate(const AffineTransform& t, float angle);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);
// First t1, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
// The inverse; a singular transform yields IDENTITY.
AffineTransform AffineTransformInvert(const AffineTransform& t);

// Conversions to and from the 2D part of a column-major Mat4.
Mat4 AffineTransformToMat4(const AffineTransform& t);
AffineTransform Mat4ToAffineTransform(const Mat4& m);

} // namespace engine
