/*
 * Animates a node's scale and rotation over time. An action is created with its goal, takes the
 * node's current value as the start in startWithTarget, and then has update(t) compute the value
 * from start, goal and t alone, so rounding errors do not build up from step to step. Starting
 * must therefore come before updating. ScaleBy works by turning its factors into ScaleTo's end
 * scale at the start, while clone and reverse build new actions from the stored settings, not from
 * the progress made.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// a at t = 0 and b at t = 1, both exactly.
float lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
} // namespace

// --- ScaleTo --------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(
        [&](ScaleTo& action) { return action.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    _endScaleX = scaleX;
    _endScaleY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // Through the virtual setters, which subclasses may override.
    const float sx = lerp(_startScaleX, _endScaleX, t);
    const float sy = lerp(_startScaleY, _endScaleY, t);
    if (sx == sy) {
        _target->setScale(sx);
    } else {
        _target->setScaleX(sx);
        _target->setScaleY(sy);
    }
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endScaleX, _endScaleY); }

// --- ScaleBy --------------------------------------------------------------

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>([&](ScaleBy& action) {
        // The factors pass through as end scales for now; startWithTarget replaces them once the
        // target's scale is known.
        action.initWithDuration(duration, factorX, factorY);
        action._factorX = factorX;
        action._factorY = factorY;
        return true;
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call has just read the start scale: from 2 with a factor of 3 the end becomes 6. A
    // restart multiplies the scale reached by then, so repeats compound.
    _endScaleX = _startScaleX * _factorX;
    _endScaleY = _startScaleY * _factorY;
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

ScaleBy* ScaleBy::reverse() const {
    if (_factorX == 0.0f || _factorY == 0.0f) return nullptr;
    return create(_duration, 1.0f / _factorX, 1.0f / _factorY);
}

// --- RotateTo -------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>([&](RotateTo& action) { return action.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _endAngle = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startAngle = target->getRotation();
    // The shortest turn: the difference brought into [-180, 180].
    _diffAngle = std::fmod(_endAngle - _startAngle, 360.0f);
    // fmod keeps the sign and stays below 360 either way, so one correction is enough: from 350 to
    // 10 gives -340, then +20.
    if (_diffAngle > 180.0f) _diffAngle -= 360.0f;
    if (_diffAngle < -180.0f) _diffAngle += 360.0f;
}

void RotateTo::update(float t) {
    // The sum would reach 370 when turning from 350 to 10; at t = 1 the angle asked for is set
    // instead.
    if (_target) _target->setRotation(t == 1.0f ? _endAngle : _startAngle + _diffAngle * t);
}

RotateTo* RotateTo::clone() const { return create(_duration, _endAngle); }

// --- RotateBy -------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>([&](RotateBy& action) { return action.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _angle = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _startAngle = target->getRotation();
}

void RotateBy::update(float t) {
    // Worked out from the start angle, so a rotation set by others during the run is overwritten.
    if (_target) _target->setRotation(_startAngle + _angle * t);
}

RotateBy* RotateBy::clone() const { return create(_duration, _angle); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_angle); }

} // namespace engine
