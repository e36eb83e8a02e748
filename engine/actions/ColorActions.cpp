/*
 * Animates a node's opacity and colour. Starting an action stores the node's present value, and
 * every update mixes that stored value with the goal instead of stepping on from the last frame,
 * so time can jump or run backwards without the error adding up. The fades differ only in their
 * goal and share FadeTo's update, which is inline in the header. Clones carry the duration and the
 * goal or deltas, not the stored start.
 */
#include "engine/actions/ColorActions.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

using color_detail::channel;

// --- FadeTo ---------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>([&](FadeTo& action) { return action.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    _toOpacity = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so an action that is run again fades from whatever opacity the node has
    // by then.
    if (target) _fromOpacity = target->getOpacity();
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

// --- FadeIn / FadeOut -----------------------------------------------------

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>([&](FadeIn& action) { return action.initWithDuration(duration, 255); });
}
FadeIn* FadeIn::clone() const { return create(_duration); }
// The FadeOut goes from the opacity found at its own start down to 0; it does not aim for the
// opacity this fade began with.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>([&](FadeOut& action) { return action.initWithDuration(duration, 0); });
}
FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

// --- TintTo ---------------------------------------------------------------

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleased<TintTo>([&](TintTo& action) { return action.initWithDuration(duration, color); });
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    _to = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Each channel is mixed on its own: red from 100 to 200 at t = 0.25 gives 125.
    _target->setColor(Color3B(channel(_from.r, _to.r, t), channel(_from.g, _to.g, t), channel(_from.b, _to.b, t)));
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

// --- TintBy ---------------------------------------------------------------

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleased<TintBy>(
        [&](TintBy& action) { return action.initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    ActionInterval::initWithDuration(duration);
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // The sums are ints and may leave 0..255; channel() clamps only the mixed value. Red 200 with
    // a delta of 100 is 250 at t = 0.5, reaches 255 at t = 0.55 and stays there.
    _target->setColor(Color3B(channel(_from.r, _from.r + _deltaR, t), channel(_from.g, _from.g + _deltaG, t),
                              channel(_from.b, _from.b + _deltaB, t)));
}

TintBy* TintBy::clone() const { return create(_duration, _deltaR, _deltaG, _deltaB); }

TintBy* TintBy::reverse() const {
    // Clamping is not undone: red 200 plus 100 ends at 255, and the reverse then takes it to 155.
    return create(_duration, static_cast<int16_t>(-_deltaR), static_cast<int16_t>(-_deltaG),
                  static_cast<int16_t>(-_deltaB));
}

} // namespace engine
