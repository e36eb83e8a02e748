#pragma once

#include <array>
#include <cstddef>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/CreateAutoreleased.h"

namespace engine {

// Runs an inner action with its time reshaped by a curve: update(t) gives
// the inner action update(curve(t)). The curves give exactly 0 and 1 at the
// ends; back and elastic curves overshoot in between.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ActionEase() = default;
    virtual float easedTime(float t) const = 0;

    ActionInterval* _inner = nullptr; // retained
};

// An ease by tween type number (ease::Type; see ease::apply), with the
// curve's parameters: the elastic period, or the eight values of a custom
// Bézier.
class EaseTween : public ActionEase {
public:
    static constexpr size_t kMaxParams = 8;

    // Null when action is null; parameters beyond kMaxParams are ignored.
    static EaseTween* create(ActionInterval* action, int type, const float* params = nullptr, size_t paramCount = 0);
    bool initWithAction(ActionInterval* action, int type, const float* params, size_t paramCount);

    int getType() const { return _type; }

    EaseTween* clone() const override;
    // The inner action reversed, under the mirrored curve (in <-> out).
    EaseTween* reverse() const override;

protected:
    friend class Creation;
    EaseTween() = default;
    float easedTime(float t) const override;

    int _type = ease::LINEAR;
    std::array<float, kMaxParams> _params{};
    size_t _paramCount = 0;
};

// The tween type whose curve is this one mirrored in time (in <-> out).
constexpr int mirroredEaseType(int type) {
    if (type < ease::SINE_IN || type > ease::BOUNCE_IN_OUT) return type;
    switch ((type - ease::SINE_IN) % 3) {
    case 0: return type + 1;
    case 1: return type - 1;
    default: return type;
    }
}

constexpr bool isElasticEaseType(int type) {
    return type == ease::ELASTIC_IN || type == ease::ELASTIC_OUT || type == ease::ELASTIC_IN_OUT;
}

// One named curve, e.g. EaseSineOut::create(MoveTo::create(...)).
template <int Type>
class EaseCurve final : public EaseTween {
public:
    // Null when action is null.
    static EaseCurve* create(ActionInterval* action) { return createWith(action, nullptr, 0); }
    static EaseCurve* create(ActionInterval* action, float period) requires(isElasticEaseType(Type)) {
        return createWith(action, &period, 1);
    }
    float getPeriod() const requires(isElasticEaseType(Type)) {
        return _paramCount > 0 ? _params[0] : ease::kDefaultElasticPeriod;
    }

    EaseCurve* clone() const override { return createWith(_inner->clone(), _params.data(), _paramCount); }
    // The reversed inner action under the mirrored curve (in <-> out), or null.
    EaseTween* reverse() const override {
        constexpr int kMirrored = mirroredEaseType(Type);
        if constexpr (isElasticEaseType(Type)) return EaseCurve<kMirrored>::create(_inner->reverse(), getPeriod());
        else return EaseCurve<kMirrored>::create(_inner->reverse());
    }

private:
    static EaseCurve* createWith(ActionInterval* action, const float* params, size_t count) {
        if (!action) return nullptr;
        return createAutoreleased<EaseCurve>(
            [&](EaseCurve& curve) { return curve.initWithAction(action, Type, params, count); });
    }
};

using EaseSineIn = EaseCurve<ease::SINE_IN>;
using EaseSineOut = EaseCurve<ease::SINE_OUT>;
using EaseSineInOut = EaseCurve<ease::SINE_IN_OUT>;
using EaseQuadIn = EaseCurve<ease::QUAD_IN>;
using EaseQuadOut = EaseCurve<ease::QUAD_OUT>;
using EaseQuadInOut = EaseCurve<ease::QUAD_IN_OUT>;
using EaseCubicIn = EaseCurve<ease::CUBIC_IN>;
using EaseCubicOut = EaseCurve<ease::CUBIC_OUT>;
using EaseCubicInOut = EaseCurve<ease::CUBIC_IN_OUT>;
using EaseQuartIn = EaseCurve<ease::QUART_IN>;
using EaseQuartOut = EaseCurve<ease::QUART_OUT>;
using EaseQuartInOut = EaseCurve<ease::QUART_IN_OUT>;
using EaseQuintIn = EaseCurve<ease::QUINT_IN>;
using EaseQuintOut = EaseCurve<ease::QUINT_OUT>;
using EaseQuintInOut = EaseCurve<ease::QUINT_IN_OUT>;
using EaseExpoIn = EaseCurve<ease::EXPO_IN>;
using EaseExpoOut = EaseCurve<ease::EXPO_OUT>;
using EaseExpoInOut = EaseCurve<ease::EXPO_IN_OUT>;
using EaseCircIn = EaseCurve<ease::CIRC_IN>;
using EaseCircOut = EaseCurve<ease::CIRC_OUT>;
using EaseCircInOut = EaseCurve<ease::CIRC_IN_OUT>;
// Elastic curves take an optional period (default 0.3).
using EaseElasticIn = EaseCurve<ease::ELASTIC_IN>;
using EaseElasticOut = EaseCurve<ease::ELASTIC_OUT>;
using EaseElasticInOut = EaseCurve<ease::ELASTIC_IN_OUT>;
using EaseBackIn = EaseCurve<ease::BACK_IN>;
using EaseBackOut = EaseCurve<ease::BACK_OUT>;
using EaseBackInOut = EaseCurve<ease::BACK_IN_OUT>;
using EaseBounceIn = EaseCurve<ease::BOUNCE_IN>;
using EaseBounceOut = EaseCurve<ease::BOUNCE_OUT>;
using EaseBounceInOut = EaseCurve<ease::BOUNCE_IN_OUT>;

// Power curves with a rate: in is t^rate, out its mirror 1 - (1 - t)^rate,
// in-out the two halves joined at 0.5.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate);

    float _rate = 1.0f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override; // EaseOut with the same rate

protected:
    friend class Creation;
    EaseIn() = default;
    float easedTime(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override; // EaseIn with the same rate

protected:
    friend class Creation;
    EaseOut() = default;
    float easedTime(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

protected:
    friend class Creation;
    EaseInOut() = default;
    float easedTime(float t) const override;
};

// A cubic Bézier of time through p0..p3 (usually p0 = 0 and p3 = 1).
class EaseBezier : public ActionEase {
public:
    static EaseBezier* create(ActionInterval* action);
    void setBezierParameters(float p0, float p1, float p2, float p3);

    EaseBezier* clone() const override;
    // The reversed inner action under the curve mirrored in time.
    EaseBezier* reverse() const override;

protected:
    friend class Creation;
    EaseBezier() = default;
    float easedTime(float t) const override;

    float _p0 = 0.0f, _p1 = 0.0f, _p2 = 1.0f, _p3 = 1.0f;
};

} // namespace engine
