#pragma once

#include "engine/actions/MoveActions.h"

// The flight of a cleared cell: a throw from where the target stood when the
// action started, at `speed` points per time unit in the direction `degrees`,
// falling under gravity, turning by 15 degrees and shrinking by 0.01 (not
// below 0.5) on every step. Only the start position of the Bezier base is used.
class ParaMove : public engine::BezierBy {
public:
    // Autoreleased; null on failure.
    static ParaMove* create(float duration, float speed, float degrees);
    bool initWithDuration(float duration, float speed, float degrees);

    void update(float t) override;
    ParaMove* clone() const override;

    float getSpeed() const { return _speed; }
    float getAngle() const { return _angle; }

protected:
    friend class engine::Creation;
    ParaMove() = default;

private:
    float _speed = 0.0f;
    float _angle = 0.0f;
    float _radian = 0.0f;
    float _vx = 0.0f;
    float _vy = 0.0f;
};
