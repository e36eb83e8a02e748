#include "PhysicsPolygon.h"

#include <cmath>

namespace {

// Box2D merges points closer than this (squared) before building the hull.
constexpr float kWeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
// Box2D requires an area above b2_epsilon; keep clear of the boundary so
// that no rounding difference can reach its check.
constexpr float kMinArea = 4.0f * b2_epsilon;

// Drops points too close to an earlier kept one; returns how many remain.
int weld(const b2Vec2* points, int count, b2Vec2* out) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < kept && unique; ++j) {
            unique = b2DistanceSquared(points[i], out[j]) >= kWeldDistanceSquared;
        }
        if (unique) out[kept++] = points[i];
    }
    return kept;
}

// Gift wrapping from the right-most (then lowest) point, keeping the farther
// of collinear points, as Box2D does. Returns the hull size, or 0 when the
// walk does not close within the vertex limit.
int giftWrap(const b2Vec2* ps, int n, int* hull) {
    int start = 0;
    for (int i = 1; i < n; ++i) {
        if (ps[i].x > ps[start].x || (ps[i].x == ps[start].x && ps[i].y < ps[start].y)) start = i;
    }
    int m = 0;
    int current = start;
    for (;;) {
        if (m >= b2_maxPolygonVertices) return 0;
        hull[m] = current;
        int next = 0;
        for (int j = 1; j < n; ++j) {
            if (next == current) {
                next = j;
                continue;
            }
            const b2Vec2 r = ps[next] - ps[hull[m]];
            const b2Vec2 v = ps[j] - ps[hull[m]];
            const float c = b2Cross(r, v);
            if (c < 0.0f) next = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) next = j;
        }
        ++m;
        current = next;
        if (next == start) return m;
    }
}

// The area by triangles from the first corner, as Box2D sums it.
float hullArea(const b2Vec2* vs, int count) {
    const b2Vec2 s = vs[0];
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 e1 = vs[i] - s;
        const b2Vec2 e2 = i + 1 < count ? vs[i + 1] - s : vs[0] - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    return area;
}

} // namespace

bool setPolygonIfValid(const b2Vec2* points, int count, b2PolygonShape& shape) {
    if (points == nullptr || count < 3 || count > b2_maxPolygonVertices) return false;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
    }
    b2Vec2 welded[b2_maxPolygonVertices];
    const int n = weld(points, count, welded);
    if (n < 3) return false;
    int hull[b2_maxPolygonVertices];
    const int m = giftWrap(welded, n, hull);
    if (m < 3) return false;
    b2Vec2 corners[b2_maxPolygonVertices];
    for (int i = 0; i < m; ++i) corners[i] = welded[hull[i]];
    for (int i = 0; i < m; ++i) {
        const b2Vec2 edge = corners[i + 1 < m ? i + 1 : 0] - corners[i];
        if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon)) return false;
    }
    if (!(hullArea(corners, m) > kMinArea)) return false;
    shape.Set(points, count);
    return true;
}
