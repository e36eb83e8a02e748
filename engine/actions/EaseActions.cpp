/*
 * Wraps an interval action and feeds it reshaped time: start and stop are passed on to the inner
 * action, and update goes through the subclass's easedTime. The wrapper holds a reference to the
 * inner action from initWithAction until its destructor. Copies and reversals build a new wrapper
 * around the inner action's own clone or reverse. If that inner result is null, the create
 * functions return null as well.
 */
#include "engine/actions/EaseActions.h"

#include <algorithm>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "Actions";

} // namespace

// --- ActionEase -----------------------------------------------------------

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log(LOG_ERROR, kTag, "ease: null action");
        return false;
    }
    // Retaining before releasing matters when the same action is passed again: the other order
    // could drop its last reference.
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    // The ease lasts exactly as long as the action it wraps.
    return ActionInterval::initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    // The pointer is still null when initWithAction never succeeded.
    if (_inner) _inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Requires a successful initWithAction, because _inner is used without a check here, in stop
    // and in update.
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// Back and elastic curves can pass values below 0 or above 1, so the inner action must cope with
// progress outside the usual range.
void ActionEase::update(float t) { _inner->update(easedTime(t)); }

// --- EaseTween ------------------------------------------------------------

EaseTween* EaseTween::create(ActionInterval* action, int type, const float* params, size_t paramCount) {
    if (!action) {
        log(LOG_ERROR, kTag, "EaseTween::create: null action");
        return nullptr;
    }
    return createAutoreleased<EaseTween>(
        [&](EaseTween& tween) { return tween.initWithAction(action, type, params, paramCount); });
}

bool EaseTween::initWithAction(ActionInterval* action, int type, const float* params, size_t paramCount) {
    // On a null action this returns before touching the type and parameters, which keep their
    // earlier values.
    if (!ActionEase::initWithAction(action)) return false;
    _type = type;
    // A null pointer forces the count to 0, so the copy below has an empty range and reads
    // nothing.
    _paramCount = params ? std::min(paramCount, kMaxParams) : 0;
    // Clears values left by an earlier init that had more parameters.
    _params.fill(0.0f);
    std::copy(params, params + _paramCount, _params.begin());
    return true;
}

float EaseTween::easedTime(float t) const {
    // A custom curve needs all eight values; with fewer it is linear.
    const bool usable = _type == ease::CUSTOM ? _paramCount == kMaxParams : _paramCount > 0;
    return ease::apply(_type, t, usable ? _params.data() : nullptr);
}

// The data pointer is never null here, but a stored count of 0 still makes the copy run without
// parameters.
EaseTween* EaseTween::clone() const { return create(_inner->clone(), _type, _params.data(), _paramCount); }

EaseTween* EaseTween::reverse() const {
    std::array<float, kMaxParams> params = _params;
    if (_type == ease::CUSTOM && _paramCount == kMaxParams) {
        // Mirror the control points in time and value: point i becomes 1 - point (3 - i).
        for (size_t i = 0; i < 4; ++i) {
            // Reads from _params and writes to the local copy, so no value is overwritten before
            // it is used. Values 0, 0.2, 0.9, 1 become 0, 0.1, 0.8, 1.
            params[2 * i] = 1.0f - _params[2 * (3 - i)];
            params[2 * i + 1] = 1.0f - _params[2 * (3 - i) + 1];
        }
    }
    // The mirrored type of CUSTOM is CUSTOM itself, so its mirroring rests entirely on the points
    // changed above.
    return create(_inner->reverse(), mirroredEaseType(_type), params.data(), _paramCount);
}

// --- rate eases -----------------------------------------------------------

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return createAutoreleased<EaseIn>([&](EaseIn& ease) { return ease.initWithAction(action, rate); });
}
float EaseIn::easedTime(float t) const { return ease::powerIn(t, _rate); }
EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }
// Played backwards, progress at t is 1 minus the forward progress at 1 - t. For t^rate that is
// exactly the powerOut curve.
EaseRateAction* EaseIn::reverse() const { return EaseOut::create(_inner->reverse(), _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return createAutoreleased<EaseOut>([&](EaseOut& ease) { return ease.initWithAction(action, rate); });
}
float EaseOut::easedTime(float t) const { return ease::powerOut(t, _rate); }
EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }
EaseRateAction* EaseOut::reverse() const { return EaseIn::create(_inner->reverse(), _rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return createAutoreleased<EaseInOut>([&](EaseInOut& ease) { return ease.initWithAction(action, rate); });
}
float EaseInOut::easedTime(float t) const { return ease::powerInOut(t, _rate); }
EaseInOut* EaseInOut::clone() const { return create(_inner->clone(), _rate); }
// This curve is its own mirror, so only the inner action is reversed.
EaseInOut* EaseInOut::reverse() const { return create(_inner->reverse(), _rate); }

// --- EaseBezier -----------------------------------------------------------

EaseBezier* EaseBezier::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createAutoreleased<EaseBezier>([&](EaseBezier& ease) { return ease.initWithAction(action); });
}

void EaseBezier::setBezierParameters(float p0, float p1, float p2, float p3) {
    _p0 = p0;
    _p1 = p1;
    _p2 = p2;
    _p3 = p3;
}

float EaseBezier::easedTime(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends bypass the curve, so the inner action gets exactly 0 and 1 even when _p0 or _p3
    // differ from them.
    if (t == 0.0f || t == 1.0f) return t;
    return ease::bezier(_p0, _p1, _p2, _p3, t);
}

EaseBezier* EaseBezier::clone() const {
    EaseBezier* copy = create(_inner->clone());
    // create leaves the default points in place, so they have to be set afterwards.
    if (copy) copy->setBezierParameters(_p0, _p1, _p2, _p3);
    return copy;
}

EaseBezier* EaseBezier::reverse() const {
    EaseBezier* reversed = create(_inner->reverse());
    // Both the order and the values flip: 0, 0.2, 0.9, 1 becomes 0, 0.1, 0.8, 1.
    if (reversed) reversed->setBezierParameters(1.0f - _p3, 1.0f - _p2, 1.0f - _p1, 1.0f - _p0);
    return reversed;
}

} // namespace engine
