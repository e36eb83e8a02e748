#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

namespace color_detail {
// A channel value between from (t = 0) and to (t = 1), rounded and held in
// 0..255 (eases that overshoot may carry t outside [0, 1]).
inline uint8_t channel(float from, float to, float t) {
    const float value = std::clamp(from * (1.0f - t) + to * t, 0.0f, 255.0f);
    return static_cast<uint8_t>(value + 0.5f);
}
} // namespace color_detail

// Fades the target's opacity from its current value to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    friend class Creation;
    FadeTo() = default;

    uint8_t _toOpacity = 255;
    uint8_t _fromOpacity = 255;
};

// Inline, so that a sequence runs a step of exactly this type (or a FadeIn
// or FadeOut, which keep it) without a call.
inline void FadeTo::update(float t) {
    if (_target) _target->setOpacity(color_detail::channel(_fromOpacity, _toOpacity, t));
}

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override; // a FadeOut

protected:
    friend class Creation;
    FadeIn() = default;
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override; // a FadeIn

protected:
    friend class Creation;
    FadeOut() = default;
};

// Tints the target from its current colour to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

protected:
    friend class Creation;
    TintTo() = default;

    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to the target's colour channels (results held in 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    friend class Creation;
    TintBy() = default;

    int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    Color3B _from;
};

} // namespace engine
