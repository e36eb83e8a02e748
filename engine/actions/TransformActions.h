#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the target to a uniform scale or to (sx, sy), landing on it exactly.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    friend class Creation;
    ScaleTo() = default;

    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
};

// Multiplies the target's scale by a factor (uniform or per axis).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Divides by the factor; null when a factor is 0.
    ScaleBy* reverse() const override;

protected:
    friend class Creation;
    ScaleBy() = default;

    float _factorX = 1.0f;
    float _factorY = 1.0f;
};

// Rotates the target to an angle in degrees the short way round, ending
// exactly on the angle given.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    friend class Creation;
    RotateTo() = default;

    float _endAngle = 0.0f;
    float _startAngle = 0.0f;
    float _diffAngle = 0.0f;
};

// Rotates the target by an angle in degrees (clockwise when positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    friend class Creation;
    RotateBy() = default;

    float _angle = 0.0f;
    float _startAngle = 0.0f;
};

} // namespace engine
