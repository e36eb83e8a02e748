/*
 * Supplies the default behaviour of actions and the timing of the two basic kinds. ActionInterval
 * turns elapsed seconds into a normalised time for update(), while ActionInstant fires update(1)
 * once per run. Subclasses mostly need to override update().
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

// --- Action ---------------------------------------------------------------

Action* Action::clone() const { return nullptr; }
Action* Action::reverse() const { return nullptr; }
bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

// Only _target is cleared; _originalTarget keeps its value until the next start.
void Action::stop() { _target = nullptr; }
void Action::step(float) {}
void Action::update(float) {}

// --- FiniteTimeAction -----------------------------------------------------

FiniteTimeAction* FiniteTimeAction::clone() const { return nullptr; }
FiniteTimeAction* FiniteTimeAction::reverse() const { return nullptr; }

// --- ActionInterval -------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
    // Clamping keeps the duration from being negative, and with 0 progress() returns 1 without
    // dividing.
    _duration = std::max(duration, 0.0f);
    _elapsed = 0.0f;
    return true;
}

ActionInterval* ActionInterval::clone() const { return nullptr; }
ActionInterval* ActionInterval::reverse() const { return nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0f;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // With a duration of 2, a first step of 0.5 calls update(0.25).
    update(progress());
}

// --- ActionInstant --------------------------------------------------------

ActionInstant* ActionInstant::clone() const { return nullptr; }
ActionInstant* ActionInstant::reverse() const { return nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    if (_done) return;
    // Set before update(), so a step() made from inside it does not fire the action again.
    _done = true;
    update(1.0f);
}

} // namespace engine
