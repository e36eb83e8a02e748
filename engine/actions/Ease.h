#pragma once

namespace engine::ease {

// Easing curves, numbered like the tween types of layout timelines.
// 0 is linear; 1-30 come in threes (in, out, in-out) for sine, quad, cubic,
// quart, quint, expo, circ, elastic, back and bounce; -1 is a custom cubic
// Bézier. Any other number is linear.
enum Type : int {
    CUSTOM = -1,
    LINEAR = 0,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    QUART_IN,
    QUART_OUT,
    QUART_IN_OUT,
    QUINT_IN,
    QUINT_OUT,
    QUINT_IN_OUT,
    EXPO_IN,
    EXPO_OUT,
    EXPO_IN_OUT,
    CIRC_IN,
    CIRC_OUT,
    CIRC_IN_OUT,
    ELASTIC_IN,
    ELASTIC_OUT,
    ELASTIC_IN_OUT,
    BACK_IN,
    BACK_OUT,
    BACK_IN_OUT,
    BOUNCE_IN,
    BOUNCE_OUT,
    BOUNCE_IN_OUT,
};

constexpr float kDefaultElasticPeriod = 0.3f;

// Eased value of t. t is clamped to [0, 1] and every curve gives exactly 0
// at 0 and exactly 1 at 1 (back and elastic overshoot in between).
// params may be null:
// - elastic: params[0] is the period (default 0.3; zero or less means the default);
// - CUSTOM: the four control points of a timeline frame as x0, y0, x1, y1,
//   x2, y2, x3, y3; the curve value is the Bézier of y0..y3 at t.
//   Without params it is linear.
float apply(int type, float t, const float* params = nullptr);

// The curves by themselves, for the ease actions. Same clamping and ends.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// t^rate, and its out and in-out mirrors.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float circIn(float t);
float circOut(float t);
float circInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// Cubic Bézier through p0..p3 at parameter t.
float bezier(float p0, float p1, float p2, float p3, float t);

} // namespace engine::ease
