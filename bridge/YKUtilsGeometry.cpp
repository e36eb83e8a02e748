#include "YKUtils.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

} // namespace

float YKUtils::radianToDegree(float x) { return x * kDegreesPerRadian; }

float YKUtils::degreeToRadian(float x) { return x * kRadiansPerDegree; }

float YKUtils::twoPointRadian(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    if (dy == 0.0f) {
        return 0.0f;
    }
    if (dx == 0.0f) {
        return kHalfPi;
    }
    return std::atan(dy / dx);
}

float YKUtils::twoPointRadianNormal(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float x = twoPointRadian(a, b);
    if (dx > 0.0f) {
        return (dy <= 0.0f && x < 0.0f) ? x + kTwoPi : x;
    }
    return (dy <= 0.0f || x < 0.0f) ? x + kPi : x;
}

float YKUtils::twoPointDegreeNormal(const engine::Vec2& a, const engine::Vec2& b) {
    return twoPointRadianNormal(a, b) * kDegreesPerRadian;
}

float YKUtils::subDegree(float a, float b) {
    const float d = a - b;
    if (d < -180.0f) {
        return d + 360.0f;
    }
    if (d < 0.0f) {
        return -d;
    }
    if (d > 180.0f) {
        return 360.0f - d;
    }
    return d;
}

void YKUtils::zoomRect(engine::Rect& r, float f) {
    const float k = (f - 1.0f) * 0.5f;
    r.origin.x -= r.size.width * k;
    r.origin.y -= r.size.height * k;
    r.size.width *= f;
    r.size.height *= f;
}
