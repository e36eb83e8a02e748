#pragma once

#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/base/Vec4.h"

namespace engine {

// A 4x4 float matrix in column-major order, as OpenGL takes it:
// m[column * 4 + row]; the translation sits in m[12], m[13], m[14].
// Points are column vectors: (A * B) applied to p is A(B(p)).
class Mat4 {
public:
    float m[16];

    constexpr Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {} // identity
    // Elements given row by row, as the matrix is written on paper.
    constexpr Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
                   float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        : m{m11, m21, m31, m41, m12, m22, m32, m42, m13, m23, m33, m43, m14, m24, m34, m44} {}
    explicit Mat4(const float* columnMajor);

    static const Mat4 IDENTITY;
    static const Mat4 ZERO;

    static void createTranslation(float x, float y, float z, Mat4* dst);
    static void createScale(float x, float y, float z, Mat4* dst);
    static void createRotationZ(float angle, Mat4* dst);
    static void createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst);
    static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                            Mat4* dst);
    static Mat4 createTranslation(float x, float y, float z) {
        Mat4 r;
        createTranslation(x, y, z, &r);
        return r;
    }
    static Mat4 createScale(float x, float y, float z) {
        Mat4 r;
        createScale(x, y, z, &r);
        return r;
    }
    static Mat4 createRotationZ(float angle) {
        Mat4 r;
        createRotationZ(angle, &r);
        return r;
    }

    // dst = a * b; dst may alias a or b.
    static void multiply(const Mat4& a, const Mat4& b, Mat4* dst);
    // this = this * other.
    void multiply(const Mat4& other) { multiply(*this, other, this); }
    Mat4 operator*(const Mat4& other) const {
        Mat4 r;
        multiply(*this, other, &r);
        return r;
    }
    Mat4& operator*=(const Mat4& other) {
        multiply(other);
        return *this;
    }
    Vec4 operator*(const Vec4& v) const {
        Vec4 r;
        transformVector(v, &r);
        return r;
    }
    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }

    // Post-multiply: the new transform applies before the existing one.
    void translate(float x, float y, float z);
    void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
    void rotateZ(float angle);
    void scale(float x, float y, float z);
    void scale(float s) { scale(s, s, s); }

    void transformPoint(Vec3* point) const; // w = 1
    Vec3 transformPoint(const Vec3& point) const {
        Vec3 p = point;
        transformPoint(&p);
        return p;
    }
    void transformVector(Vec3* vector) const; // w = 0
    void transformVector(const Vec4& v, Vec4* dst) const;

    // Inverts in place; a singular matrix stays unchanged and false is returned.
    bool inverse();
    Mat4 getInversed() const {
        Mat4 r = *this;
        r.inverse();
        return r;
    }
    float determinant() const;

    void setIdentity();
    bool isIdentity() const;
    Vec3 getTranslation() const { return {m[12], m[13], m[14]}; }
};

inline const Mat4 Mat4::IDENTITY{};
inline const Mat4 Mat4::ZERO{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

} // namespace engine
