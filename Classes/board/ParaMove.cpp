/*
 * Moves its target along a thrown arc. The position is computed afresh from the start point and
 * the time fraction, so it does not depend on the number of updates, while turn and shrink add up
 * with each call.
 */
#include "ParaMove.h"

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
// The flight's time runs three times as fast as the action's.
constexpr float kTimeScale = 3.0f;
constexpr double kGravity = 382.8125;
constexpr float kTurnPerStep = 15.0f;
constexpr float kShrinkPerStep = 0.01f;
constexpr float kSmallestScale = 0.5f;

} // namespace

ParaMove* ParaMove::create(float duration, float speed, float degrees) {
    return engine::createAutoreleased<ParaMove>(
        [&](ParaMove& action) { return action.initWithDuration(duration, speed, degrees); });
}

bool ParaMove::initWithDuration(float duration, float speed, float degrees) {
    // The curve is left empty because update replaces the Bezier motion.
    if (!engine::BezierBy::initWithDuration(duration, engine::BezierConfig())) {
        return false;
    }
    _speed = speed;
    _angle = degrees;
    _radian = degrees * kRadiansPerDegree;
    return true;
}

void ParaMove::update(float t) {
    if (!_target) {
        return;
    }
    _vx = static_cast<float>(_speed * std::cos(static_cast<double>(_radian)));
    _vy = static_cast<float>(_speed * std::sin(static_cast<double>(_radian)));
    // At t = 1, u is 3 and gravity has pulled the target down by 0.5 * 382.8125 * 9, about 1723
    // points.
    const float u = kTimeScale * t;
    const float x = _startPosition.x + _vx * u;
    const double y = static_cast<double>(_startPosition.y) + static_cast<double>(_vy * u) -
                     0.5 * kGravity * static_cast<double>(u) * static_cast<double>(u);
    _target->setPosition(engine::Vec2(x, static_cast<float>(y)));
    _target->setRotation(_target->getRotation() + kTurnPerStep);
    // From scale 1 the limit is reached after about 50 updates.
    const float scale = _target->getScale() - kShrinkPerStep;
    _target->setScale(scale < kSmallestScale ? kSmallestScale : scale);
}

ParaMove* ParaMove::clone() const { return create(_duration, _speed, _angle); }
