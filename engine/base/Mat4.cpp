/*
 * Builds, combines, applies and inverts column-major 4x4 matrices. The create functions fill a
 * whole matrix, and translate, rotateZ and scale multiply such a matrix onto the right of the
 * current one through multiply. Functions whose output may overlap their input compute into locals
 * before writing. determinant and inverse share the same set of 2x2 minors, so inverse can test
 * for singularity before it changes anything.
 */
#include "engine/base/Mat4.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
} // namespace

Mat4::Mat4(const float* columnMajor) { std::memcpy(m, columnMajor, sizeof m); }

void Mat4::createTranslation(float x, float y, float z, Mat4* dst) {
    dst->setIdentity();
    dst->m[12] = x;
    dst->m[13] = y;
    dst->m[14] = z;
}

void Mat4::createScale(float x, float y, float z, Mat4* dst) {
    dst->setIdentity();
    dst->m[0] = x;
    dst->m[5] = y;
    dst->m[10] = z;
}

void Mat4::createRotationZ(float angle, Mat4* dst) {
    dst->setIdentity();
    // The angle is in radians; a quarter turn takes (1, 0) to (0, 1).
    float c = std::cos(angle), s = std::sin(angle);
    dst->m[0] = c;
    dst->m[1] = s;
    dst->m[4] = -s;
    dst->m[5] = c;
}

void Mat4::createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst) {
    // Centred on the origin: 800 by 600 spans -400 to 400 and -300 to 300.
    float hw = width * 0.5f, hh = height * 0.5f;
    createOrthographicOffCenter(-hw, hw, -hh, hh, zNear, zFar, dst);
}

void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                       Mat4* dst) {
    std::memset(dst->m, 0, sizeof dst->m);
    // Maps left to -1 and right to 1, so the two must differ. With 0 and 800 the scale is 0.0025
    // and m[12] is -1: x = 800 gives 2 - 1 = 1.
    dst->m[0] = 2.0f / (right - left);
    dst->m[5] = 2.0f / (top - bottom);
    // The view looks down negative z: z = -zNear maps to -1 and z = -zFar to 1.
    dst->m[10] = 2.0f / (zNear - zFar);
    dst->m[12] = (left + right) / (left - right);
    dst->m[13] = (top + bottom) / (bottom - top);
    dst->m[14] = (zNear + zFar) / (zNear - zFar);
    dst->m[15] = 1.0f;
}

void Mat4::multiply(const Mat4& a, const Mat4& b, Mat4* dst) {
    // Collected apart from dst, since writing directly would overwrite elements of a or b that
    // later sums still read.
    float r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row of a times column of b; k steps through a's columns.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            r[col * 4 + row] = sum;
        }
    }
    std::memcpy(dst->m, r, sizeof r);
}

bool Mat4::operator==(const Mat4& other) const {
    // Exact comparison without tolerance: 0 equals -0, and a NaN element makes a matrix unequal
    // even to itself.
    for (int i = 0; i < 16; ++i)
        if (m[i] != other.m[i]) return false;
    return true;
}

// Calls read outermost first: translate(10, 0, 0) then scale(2) on an identity takes x = 1 to 2
// and then to 12.
void Mat4::translate(float x, float y, float z) { multiply(createTranslation(x, y, z)); }
void Mat4::rotateZ(float angle) { multiply(createRotationZ(angle)); }
void Mat4::scale(float x, float y, float z) { multiply(createScale(x, y, z)); }

void Mat4::transformPoint(Vec3* p) const {
    // Saved first because p->x is overwritten while the later rows still need it.
    float x = p->x, y = p->y, z = p->z;
    p->x = m[0] * x + m[4] * y + m[8] * z + m[12];
    p->y = m[1] * x + m[5] * y + m[9] * z + m[13];
    // The bottom row is not read and nothing is divided by w, so a perspective matrix needs the
    // Vec4 overload.
    p->z = m[2] * x + m[6] * y + m[10] * z + m[14];
}

void Mat4::transformVector(Vec3* v) const {
    float x = v->x, y = v->y, z = v->z;
    v->x = m[0] * x + m[4] * y + m[8] * z;
    v->y = m[1] * x + m[5] * y + m[9] * z;
    v->z = m[2] * x + m[6] * y + m[10] * z;
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const {
    // Complete before *dst is written, so dst may point at v.
    Vec4 r(m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
           m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w);
    *dst = r;
}

namespace {
// The 2x2 minors of the upper and lower halves used by the Laplace expansion.
struct Minors {
    // The a values come from columns 0 and 1, the b values from columns 2 and 3. Both run over the
    // row pairs 01, 02, 03, 12, 13, 23.
    float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;
    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]),
          a1(m[0] * m[6] - m[2] * m[4]),
          a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]),
          a4(m[1] * m[7] - m[3] * m[5]),
          a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]),
          b1(m[8] * m[14] - m[10] * m[12]),
          b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]),
          b4(m[9] * m[15] - m[11] * m[13]),
          b5(m[10] * m[15] - m[11] * m[14]) {}
    // Each product joins minors of complementary row pairs, such as a0 (rows 0, 1) with b5 (rows
    // 2, 3). For the identity only a0 * b5 is nonzero, giving 1.
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};
} // namespace

float Mat4::determinant() const { return Minors(m).determinant(); }

bool Mat4::inverse() {
    Minors k(m);
    float det = k.determinant();
    // The limit is absolute, so tiny scales count as singular too: 1e-13 on each axis gives a
    // determinant near 1e-39 and is refused.
    if (std::fabs(det) <= 2e-37f) return false;
    // The transposed cofactors, each built from one column of m and three minors. They go into r
    // because every element of m is still being read.
    float r[16] = {
        m[5] * k.b5 - m[6] * k.b4 + m[7] * k.b3,     -m[1] * k.b5 + m[2] * k.b4 - m[3] * k.b3,
        m[13] * k.a5 - m[14] * k.a4 + m[15] * k.a3,  -m[9] * k.a5 + m[10] * k.a4 - m[11] * k.a3,
        -m[4] * k.b5 + m[6] * k.b2 - m[7] * k.b1,    m[0] * k.b5 - m[2] * k.b2 + m[3] * k.b1,
        -m[12] * k.a5 + m[14] * k.a2 - m[15] * k.a1, m[8] * k.a5 - m[10] * k.a2 + m[11] * k.a1,
        m[4] * k.b4 - m[5] * k.b2 + m[7] * k.b0,     -m[0] * k.b4 + m[1] * k.b2 - m[3] * k.b0,
        m[12] * k.a4 - m[13] * k.a2 + m[15] * k.a0,  -m[8] * k.a4 + m[9] * k.a2 - m[11] * k.a0,
        -m[4] * k.b3 + m[5] * k.b1 - m[6] * k.b0,    m[0] * k.b3 - m[1] * k.b1 + m[2] * k.b0,
        -m[12] * k.a3 + m[13] * k.a1 - m[14] * k.a0, m[8] * k.a3 - m[9] * k.a1 + m[10] * k.a0,
    };
    float inv = 1.0f / det;
    for (int i = 0; i < 16; ++i) m[i] = r[i] * inv;
    return true;
}

void Mat4::setIdentity() { std::memcpy(m, kIdentity, sizeof m); }

// Compares bits, unlike operator==: an element of -0, as createRotationZ(0) leaves in m[4], makes
// this false.
bool Mat4::isIdentity() const { return std::memcmp(m, kIdentity, sizeof m) == 0; }

} // namespace engine
