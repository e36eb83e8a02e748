/*
 * Turns a time between 0 and 1 into eased progress, using pure functions that share no state.
 * Callers either go through apply, which picks a curve by type number, or call a named curve
 * directly. The named curves first pass t through atEnd, so their formulas work strictly inside
 * the range and the ends come out exact. The bezier function is the exception: it neither clamps
 * nor treats the ends, and leaves both to its callers.
 */
#include "engine/actions/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine::ease {

namespace {
constexpr float kPi = 3.14159265358979f;
// With this value backIn dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;

// Clamps t into [0, 1]; true when t is an end, whose value is then in *end.
bool atEnd(float& t, float* end) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact comparison works because clamp returns the bound itself for times outside the range.
    // Without this exit some curves would miss their ends: the expoIn formula gives 2^-10, about
    // 0.001, at 0.
    if (t == 0.0f || t == 1.0f) {
        *end = t;
        return true;
    }
    // Here *end stays unwritten, so callers may read it only after a true result.
    return false;
}

// The elastic formulas divide by the period, so zero must not get through.
float periodOrDefault(float period) { return period > 0.0f ? period : kDefaultElasticPeriod; }

// The bounce curve without end handling; used by all three bounce shapes.
float bounce(float t) {
    // Four parabolas of equal steepness that meet at height 1. For t = 0.5 the second applies: t
    // becomes about -0.0455, giving 0.0156 + 0.75 = 0.7656.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float sineIn(float t) {
    if (float end; atEnd(t, &end)) return end;
    return 1.0f - std::cos(t * kPi * 0.5f);
}

float sineOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    return std::sin(t * kPi * 0.5f);
}

float sineInOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float powerIn(float t, float rate) {
    if (float end; atEnd(t, &end)) return end;
    return std::pow(t, rate);
}

float powerOut(float t, float rate) {
    if (float end; atEnd(t, &end)) return end;
    // The in curve turned around, 1 - powerIn(1 - t): at rate 2, t = 0.25 gives 1 - 0.5625 =
    // 0.4375.
    return 1.0f - std::pow(1.0f - t, rate);
}

float powerInOut(float t, float rate) {
    if (float end; atEnd(t, &end)) return end;
    // Both halves give 0.5 at the middle. At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, rate);
    return 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), rate);
}

float expoIn(float t) {
    if (float end; atEnd(t, &end)) return end;
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

float expoOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

float expoInOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

float circIn(float t) {
    if (float end; atEnd(t, &end)) return end;
    // The clamp in atEnd keeps the root's argument from going negative, which would yield NaN. For
    // t = 0.6 the result is 1 - 0.8 = 0.2.
    return 1.0f - std::sqrt(1.0f - t * t);
}

float circOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

float circInOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
    u -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

float elasticIn(float t, float period) {
    if (float end; atEnd(t, &end)) return end;
    float p = periodOrDefault(period);
    float u = t - 1.0f;
    // The p / 4 shift puts the sine at -1 when u reaches 0, so the negated product runs into 1 as
    // t nears 1.
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
}

float elasticOut(float t, float period) {
    if (float end; atEnd(t, &end)) return end;
    float p = periodOrDefault(period);
    return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
}

float elasticInOut(float t, float period) {
    if (float end; atEnd(t, &end)) return end;
    float p = periodOrDefault(period);
    float u = 2.0f * t - 1.0f;
    // At u = 0 the wave is -1 and both branches give 0.5, so the halves join. As u runs twice as
    // fast as t, a period of 0.3 spans only 0.15 of t.
    float wave = std::sin((u - p / 4.0f) * 2.0f * kPi / p);
    if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

float backIn(float t) {
    if (float end; atEnd(t, &end)) return end;
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}

float backOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    const float s = kBackOvershoot;
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float backInOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    // Each half is drawn at half height, so the larger factor keeps the dip near -0.1.
    const float s = kBackOvershoot * 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

float bounceIn(float t) {
    if (float end; atEnd(t, &end)) return end;
    return 1.0f - bounce(1.0f - t);
}

float bounceOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    return bounce(t);
}

float bounceInOut(float t) {
    if (float end; atEnd(t, &end)) return end;
    // Each half plays a whole bounce at double speed: t = 0.25 gives 0.5 * (1 - bounce(0.5)),
    // about 0.117.
    if (t < 0.5f) return 0.5f * (1.0f - bounce(1.0f - 2.0f * t));
    return 0.5f * bounce(2.0f * t - 1.0f) + 0.5f;
}

float bezier(float p0, float p1, float p2, float p3, float t) {
    // The four weights add up to 1. A t outside [0, 1] extrapolates the curve.
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

float apply(int type, float t, const float* params) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Returning here pins the ends for CUSTOM too, even if its first and last values are not 0 and
    // 1.
    if (t == 0.0f || t == 1.0f) return t;
    switch (type) {
    // Only the y values at the odd indexes are used, so params must hold eight floats.
    case CUSTOM: return params ? bezier(params[1], params[3], params[5], params[7], t) : t;
    case SINE_IN: return sineIn(t);
    case SINE_OUT: return sineOut(t);
    case SINE_IN_OUT: return sineInOut(t);
    case QUAD_IN: return powerIn(t, 2.0f);
    case QUAD_OUT: return powerOut(t, 2.0f);
    case QUAD_IN_OUT: return powerInOut(t, 2.0f);
    case CUBIC_IN: return powerIn(t, 3.0f);
    case CUBIC_OUT: return powerOut(t, 3.0f);
    case CUBIC_IN_OUT: return powerInOut(t, 3.0f);
    case QUART_IN: return powerIn(t, 4.0f);
    case QUART_OUT: return powerOut(t, 4.0f);
    case QUART_IN_OUT: return powerInOut(t, 4.0f);
    case QUINT_IN: return powerIn(t, 5.0f);
    case QUINT_OUT: return powerOut(t, 5.0f);
    case QUINT_IN_OUT: return powerInOut(t, 5.0f);
    case EXPO_IN: return expoIn(t);
    case EXPO_OUT: return expoOut(t);
    case EXPO_IN_OUT: return expoInOut(t);
    case CIRC_IN: return circIn(t);
    case CIRC_OUT: return circOut(t);
    case CIRC_IN_OUT: return circInOut(t);
    case ELASTIC_IN: return elasticIn(t, params ? params[0] : kDefaultElasticPeriod);
    case ELASTIC_OUT: return elasticOut(t, params ? params[0] : kDefaultElasticPeriod);
    case ELASTIC_IN_OUT: return elasticInOut(t, params ? params[0] : kDefaultElasticPeriod);
    case BACK_IN: return backIn(t);
    case BACK_OUT: return backOut(t);
    case BACK_IN_OUT: return backInOut(t);
    case BOUNCE_IN: return bounceIn(t);
    case BOUNCE_OUT: return bounceOut(t);
    case BOUNCE_IN_OUT: return bounceInOut(t);
    default: return t;
    }
}

} // namespace engine::ease
