/*
 * Moves a node along a line, a series of hops or a cubic Bézier. The "By" actions hold offsets,
 * while the "To" actions hold absolute points and depend on the position read in startWithTarget,
 * so starting must come before updating. JumpTo and BezierTo reuse the offsetAt of their base
 * class by turning their absolute points into offsets at each start. Their updates then set the
 * position directly, where JumpBy and BezierBy go through moveRelative with a start and a previous
 * position.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/actions/Ease.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

using move_detail::moveRelative;

// --- MoveBy ---------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>([&](MoveBy& action) { return action.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both positions are read afresh at each start, so a repeated run continues from where the
    // node then stands. Without a target they keep their old values.
    if (target) _startPosition = _previousPosition = target->getPosition();
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
// An offset can be undone without knowing the start: (30, 10) becomes (-30, -10).
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

// --- MoveTo ---------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>([&](MoveTo& action) { return action.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    _endPosition = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Only the start is read here; the end stays the absolute point given at creation.
    if (target) _startPosition = target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

// --- JumpBy ---------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(
        [&](JumpBy& action) { return action.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    _height = height;
    // Zero or negative counts become one hop. A count of 0 would keep hop at 0 below and flatten
    // the arc to a straight line.
    _jumps = jumps > 0 ? jumps : 1;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _startPosition = _previousPosition = target->getPosition();
}

Vec2 JumpBy::offsetAt(float t) const {
    // Ends on the exact offset, with no arc height added.
    if (t == 1.0f) return _delta;
    // The fraction of the current hop that is done: with 2 jumps, t = 0.75 gives 1.5 and so 0.5.
    float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // An ease that undershoots can pass a negative t, for which fmod is negative too. Adding 1
    // turns -0.1 into 0.9 and keeps the arc on the same side of the line.
    if (hop < 0.0f) hop += 1.0f;
    // The parabola is 0 at both ends of a hop and reaches _height in its middle. With delta (100,
    // 0), height 40 and 2 jumps, t = 0.25 gives (25, 40).
    return {_delta.x * t, _delta.y * t + _height * 4.0f * hop * (1.0f - hop)};
}

void JumpBy::update(float t) { moveRelative(_target, _startPosition, _previousPosition, offsetAt(t)); }

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }
// The height keeps its sign, so the way back hops in the same direction as the way out.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

// --- JumpTo ---------------------------------------------------------------

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(
        [&](JumpTo& action) { return action.initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    // The zero offset only holds the place until startWithTarget knows where the node is.
    JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
    _endPosition = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which reads _startPosition. From (40, 20) to (100, 50) the offset
    // is (60, 30).
    _delta = _endPosition - _startPosition;
}

void JumpTo::update(float t) {
    if (!_target) return;
    // The last step uses the stored end itself, because start + (end - start) can differ from it
    // by float rounding.
    _target->setPosition(t == 1.0f ? _endPosition : _startPosition + offsetAt(t));
}

JumpTo* JumpTo::clone() const { return create(_duration, _endPosition, _height, _jumps); }
// The start is not known before the action runs, so there is no reverse. An ease around this
// action therefore returns null from its own reverse.
JumpTo* JumpTo::reverse() const { return nullptr; }

// --- BezierBy -------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>([&](BezierBy& action) { return action.initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    _config = config;
    return true;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _startPosition = _previousPosition = target->getPosition();
}

Vec2 BezierBy::offsetAt(float t) const {
    const BezierConfig& c = _config;
    // The curve starts at offset 0, so it takes just two control points and an end. As t is not
    // clamped, an overshooting ease carries the node beyond the curve's ends.
    return {ease::bezier(0.0f, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
            ease::bezier(0.0f, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
}

void BezierBy::update(float t) { moveRelative(_target, _startPosition, _previousPosition, offsetAt(t)); }

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

BezierBy* BezierBy::reverse() const {
    // The same path walked backwards, relative to where the forward one ends.
    BezierConfig r;
    // The control points swap roles and all points shift by the old end. End (100, 0) with
    // controls (20, 50) and (80, 50) becomes end (-100, 0) with controls (-20, 50) and (-80, 50).
    r.endPosition = -_config.endPosition;
    r.controlPoint1 = _config.controlPoint2 - _config.endPosition;
    r.controlPoint2 = _config.controlPoint1 - _config.endPosition;
    return create(_duration, r);
}

// --- BezierTo -------------------------------------------------------------

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>([&](BezierTo& action) { return action.initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    // Kept apart from _config, which holds offsets and is filled in at the start.
    _toConfig = config;
    return true;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Computed from the untouched absolute points after the base call has read the start, so
    // restarting elsewhere does not build up shifts.
    _config.endPosition = _toConfig.endPosition - _startPosition;
    _config.controlPoint1 = _toConfig.controlPoint1 - _startPosition;
    _config.controlPoint2 = _toConfig.controlPoint2 - _startPosition;
}

void BezierTo::update(float t) {
    if (!_target) return;
    _target->setPosition(t == 1.0f ? _toConfig.endPosition : _startPosition + offsetAt(t));
}

// Copies the absolute points; _config would carry offsets tied to this run's start.
BezierTo* BezierTo::clone() const { return create(_duration, _toConfig); }
BezierTo* BezierTo::reverse() const { return nullptr; }

} // namespace engine
