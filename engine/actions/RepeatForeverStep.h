#pragma once

// The step of a RepeatForever and of the Sequence it most often repeats,
// inline: included where they are stepped (their own source and the action
// manager's loop), so that a RepeatForever of a Sequence of moves and fades
// steps without a call until it sets the target's position or opacity.

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"

namespace engine {

// Whether object is of exactly type T, told by the address of its type's
// information: the same address is the same type. A type known under a
// second address (from a second shared library) is told apart, so its
// objects take the virtual calls, which run the same functions.
template <class T, class Object>
inline bool isExactly(const Object* object) {
    return &typeid(*object) == &typeid(T);
}

[[gnu::always_inline]] inline void Sequence::updateStep(const Step& step, float local) {
    // The qualified calls run the very functions the virtual call would.
    switch (step.kind) {
    case StepKind::MoveBy: static_cast<MoveBy*>(step.action)->MoveBy::update(local); break;
    case StepKind::MoveTo: static_cast<MoveTo*>(step.action)->MoveTo::update(local); break;
    case StepKind::FadeTo: static_cast<FadeTo*>(step.action)->FadeTo::update(local); break;
    case StepKind::DelayTime: static_cast<DelayTime*>(step.action)->DelayTime::update(local); break;
    case StepKind::Other: step.action->update(local); break;
    }
}

[[gnu::always_inline]] inline void Sequence::advance(float dt) {
    _elapsed += dt;
    updateAt(progress());
}

[[gnu::always_inline]] inline void Sequence::updateAt(float t) {
    // Most updates fall inside the step of the previous one while it runs:
    // the steps before it are finished and the ones after it idle already,
    // so only its own time is worked out (as updateAnyStep would).
    if (t < 1.0f && _current < _count) {
        Step* steps = stepData();
        Step& step = steps[_current];
        const float now = t * _duration;
        const float start = startOf(steps, _current);
        if (step.state == StepState::Running && now >= start && now < step.end) {
            float local = (now - start) / (step.end - start);
            if (_current + 1 < _count) local = std::min(local, 1.0f);
            updateStep(step, local);
            if (local == 1.0f) {
                step.action->stop();
                step.state = StepState::Finished;
            }
            return;
        }
    }
    updateAnyStep(t);
}

template <class Inner>
[[gnu::always_inline]] inline void RepeatForever::stepPasses(Inner* inner, float dt) {
    // With Inner = ActionInterval the calls are virtual; with Sequence, the
    // inner action's exact type, they call the same functions directly, its
    // step inlined.
    constexpr bool exact = !std::is_same_v<Inner, ActionInterval>;
    auto step = [inner](float seconds) {
        if constexpr (exact) {
            inner->advance(seconds);
        } else {
            inner->step(seconds);
        }
    };
    auto done = [inner] {
        if constexpr (exact) {
            return inner->Inner::isDone();
        } else {
            return inner->isDone();
        }
    };
    step(dt);
    for (int pass = 0; done(); ++pass) {
        const float over = inner->getElapsed() - inner->getDuration();
        if constexpr (exact) {
            inner->Inner::stop();
            inner->Inner::startWithTarget(_target);
        } else {
            inner->stop();
            inner->startWithTarget(_target);
        }
        // A zero-length pass runs once per step; a huge dt drops what is left.
        if (over <= 0.0f || inner->getDuration() <= 0.0f || pass + 1 >= kMaxPassesPerStep) break;
        step(over);
    }
}

[[gnu::always_inline]] inline void RepeatForever::stepInline(float dt) {
    // The inner action is mostly exactly a Sequence, whose step, end test
    // and restart are then called without a virtual call.
    if (isExactly<Sequence>(_inner)) {
        stepPasses(static_cast<Sequence*>(_inner), dt);
    } else {
        stepAnyInner(dt);
    }
}

} // namespace engine
