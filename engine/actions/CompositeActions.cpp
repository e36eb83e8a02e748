/*
 * Combines actions into larger ones: in a row, side by side, repeated, or at another speed.
 * Sequence, Spawn and Repeat turn their own progress t into a local progress for each child, and
 * see that a child reaching its end gets update(1) exactly; RepeatForever and Speed pass on
 * seconds through step instead. Every wrapper retains its children from init until it is destroyed
 * or initialised again. A child must be started before it is updated, and clone and reverse give
 * null when a child's copy is null.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <new>
#include <typeinfo>

#include "engine/actions/ColorActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForeverStep.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "Actions";

// The entries before the first null; a non-null entry after a null is logged.
std::vector<FiniteTimeAction*> untilFirstNull(const std::vector<FiniteTimeAction*>& list, const char* who) {
    // Without a null this is list.end(), so the check below looks at an empty range and logs
    // nothing.
    auto firstNull = std::find(list.begin(), list.end(), nullptr);
    if (std::any_of(firstNull, list.end(), [](FiniteTimeAction* a) { return a != nullptr; }))
        log(LOG_ERROR, kTag, "%s: the list has a null entry; the actions after it are dropped", who);
    return {list.begin(), firstNull};
}

std::vector<FiniteTimeAction*> toList(const Vector<FiniteTimeAction*>& actions) {
    return {actions.begin(), actions.end()};
}

bool retainAll(const std::vector<FiniteTimeAction*>& actions, const char* who) {
    // The whole list is checked before anything is retained, so a refused list leaves no counts to
    // undo.
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log(LOG_ERROR, kTag, "%s: null action", who);
        return false;
    }
    for (FiniteTimeAction* action : actions) action->retain();
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

// Appends make(action) for every action, in order; false as soon as one gives null.
template <class Make>
bool mapAll(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& out, Make make) {
    // On false, out still holds what was made so far; the callers here throw that list away.
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* made = make(action);
        if (!made) return false;
        out.push_back(made);
    }
    return true;
}
} // namespace

// A repeated two-step sequence is read whole by every frame: these sizes keep
// it and its repeat in three cache lines or fewer.
static_assert(sizeof(Sequence) <= 96);
static_assert(sizeof(RepeatForever) <= 64);

// --- Sequence -------------------------------------------------------------

Sequence* Sequence::createFromList(const std::vector<FiniteTimeAction*>& list) {
    return createAutoreleased<Sequence>(
        [&](Sequence& sequence) { return sequence.initWithActions(untilFirstNull(list, "Sequence::create")); });
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) { return createFromList(toList(actions)); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    // Checked here because createFromList takes a null as the end of the list and would build a
    // shorter sequence instead of failing.
    if (!first || !second) {
        log(LOG_ERROR, kTag, "Sequence::createWithTwoActions: null action");
        return nullptr;
    }
    return createFromList({first, second});
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // The new actions are retained before the old steps are released, so an action that is in both
    // lists stays alive.
    if (!retainAll(actions, "Sequence")) return false;
    releaseSteps();
    const auto count = static_cast<uint32_t>(actions.size());
    if (count > kInlineSteps) _heapSteps = static_cast<Step*>(action_pool::allocate(count * sizeof(Step)));
    // The count decides which union member stepData() returns, so it is set only once the heap
    // block, if one is needed, is in place.
    _count = count;
    Step* data = stepData();
    for (uint32_t i = 0; i < count; ++i) new (&data[i]) Step{actions[i], 0.0f, StepState::Idle, kindOf(actions[i])};
    layOutSteps();
    return ActionInterval::initWithDuration(_duration);
}

// Stores running totals: lengths of 1, 0 and 2 give ends of 1, 1 and 3 and a duration of 3. A
// negative length counts as 0, so the ends never decrease, which the search in updateAnyStep
// relies on.
void Sequence::layOutSteps() {
    float total = 0.0f;
    for (Step& step : steps()) {
        total += std::max(step.action->getDuration(), 0.0f);
        step.end = total;
    }
    setDuration(total);
}

void Sequence::releaseSteps() {
    for (Step& step : steps()) step.action->release();
    // The old count tells whether there is a heap block and how large it is, so it is cleared only
    // afterwards. With a count of 0, a second call does nothing.
    if (_count > kInlineSteps) action_pool::deallocate(_heapSteps, _count * sizeof(Step));
    _count = 0;
}

Sequence::~Sequence() { releaseSteps(); }

std::vector<FiniteTimeAction*> Sequence::getActions() const {
    std::vector<FiniteTimeAction*> actions;
    for (const Step& step : steps()) actions.push_back(step.action);
    return actions;
}

void Sequence::startWithTarget(Node* target) {
    layOutSteps();
    ActionInterval::startWithTarget(target);
    for (Step& step : steps()) step.state = StepState::Idle;
    _current = 0;
}

void Sequence::stop() {
    for (Step& step : steps()) {
        // Only a running step is still owed a stop(): finished ones got theirs when they ended,
        // and idle ones were not started.
        if (step.state == StepState::Running) step.action->stop();
        step.state = StepState::Idle;
    }
    ActionInterval::stop();
}

Sequence::StepKind Sequence::kindOf(const FiniteTimeAction* action) {
    // typeid matches the exact class, where dynamic_cast would also accept a subclass, whose own
    // update would then be bypassed by the direct call. The action must not be null, which
    // initWithActions ensures.
    const std::type_info& type = typeid(*action);
    if (type == typeid(MoveBy)) return StepKind::MoveBy;
    if (type == typeid(MoveTo)) return StepKind::MoveTo;
    // FadeIn and FadeOut keep FadeTo's update.
    if (type == typeid(FadeTo) || type == typeid(FadeIn) || type == typeid(FadeOut)) return StepKind::FadeTo;
    if (type == typeid(DelayTime)) return StepKind::DelayTime;
    return StepKind::Other;
}

// Also serves steps that one long frame jumps over entirely: they are still started, given
// update(1) and stopped, so their end result reaches the target before the next step starts from
// it. The Finished state keeps this to one time.
void Sequence::finishStep(uint32_t i) {
    Step& step = stepData()[i];
    if (step.state == StepState::Finished) return;
    if (step.state == StepState::Idle) step.action->startWithTarget(_target);
    updateStep(step, 1.0f);
    step.action->stop();
    step.state = StepState::Finished;
}

void Sequence::step(float dt) { advance(dt); }

void Sequence::update(float t) { updateAt(t); }

// With steps of 1, 0 and 2 seconds, t = 0.5 gives now = 1.5. The search passes the ends at 1 and 1
// and picks the third step; the first two are finished in order, and the third gets (1.5 - 1) / 2
// = 0.25.
void Sequence::updateAnyStep(float t) {
    const uint32_t n = _count;
    if (n == 0) return;
    const float now = t * _duration;

    // The step running at `now`: the first that ends later, else the last.
    // Time mostly moves forward, so the search starts at the last one found.
    uint32_t current = n - 1;
    // From t = 1 on the last step is taken without a search, so rounding in t * _duration cannot
    // leave an earlier one current.
    if (t < 1.0f) {
        const Step* steps = stepData();
        // The remembered index is used only if time has not gone back before that step's start. It
        // can also lie beyond the list, since initWithActions does not reset it and may have set
        // fewer steps.
        uint32_t i = (_current < n && now >= startOf(steps, _current)) ? _current : 0;
        while (i < n - 1 && now >= steps[i].end) ++i;
        current = i;
    }

    _current = current;

    // An ease that swings back may move time backwards: later steps start over.
    for (uint32_t i = current + 1; i < n; ++i) {
        Step& later = stepData()[i];
        if (later.state == StepState::Running) later.action->stop();
        later.state = StepState::Idle;
    }
    // This must come before the current step starts, because a step may read its starting values
    // from what the earlier ones left on the target.
    for (uint32_t i = 0; i < current; ++i) finishStep(i);

    Step& step = stepData()[current];
    const float start = startOf(stepData(), current);
    const float length = step.end - start;
    float local = 1.0f;
    // At t = 1 local stays exactly 1, which a division might miss by rounding and which the end
    // test below needs. A step of no length also keeps 1, avoiding a division by zero.
    if (t != 1.0f && length > 0.0f) {
        local = (now - start) / length;
        // Only the first step sees times before 0 and only the last beyond 1
        // (from eases that overshoot).
        if (current > 0) local = std::max(local, 0.0f);
        if (current + 1 < n) local = std::min(local, 1.0f);
    }

    if (step.state == StepState::Finished) {
        // The end was already delivered. Below 1, time has moved back into this step, so it is
        // started again and takes new starting values from the target.
        if (local >= 1.0f) return;
        step.state = StepState::Idle;
    }
    if (step.state == StepState::Idle) {
        step.action->startWithTarget(_target);
        step.state = StepState::Running;
    }
    updateStep(step, local);
    // Only exactly 1 ends the step. An overshooting ease can give the last step 1.1, which must
    // leave it running so that it can still come back to 1.
    if (local == 1.0f) {
        step.action->stop();
        step.state = StepState::Finished;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!mapAll(getActions(), copies, [](FiniteTimeAction* a) { return a->clone(); })) return nullptr;
    return createFromList(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> actions = getActions();
    // Both the order and each action are reversed: A then B becomes B's reverse, then A's reverse.
    std::vector<FiniteTimeAction*> reversed(actions.rbegin(), actions.rend());
    std::vector<FiniteTimeAction*> copies;
    if (!mapAll(reversed, copies, [](FiniteTimeAction* a) { return a->reverse(); })) return nullptr;
    return createFromList(copies);
}

// --- Spawn ----------------------------------------------------------------

Spawn* Spawn::createFromList(const std::vector<FiniteTimeAction*>& list) {
    return createAutoreleased<Spawn>(
        [&](Spawn& spawn) { return spawn.initWithActions(untilFirstNull(list, "Spawn::create")); });
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return createFromList(toList(actions)); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log(LOG_ERROR, kTag, "Spawn::createWithTwoActions: null action");
        return nullptr;
    }
    return createFromList({first, second});
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // As in Sequence, retaining first protects actions that are also in the old list.
    if (!retainAll(actions, "Spawn")) return false;
    releaseAll(_actions);
    _actions = actions;
    float longest = 0.0f;
    // The length is measured only here; unlike a Sequence, a Spawn does not measure it again at
    // each start. An empty list lasts 0.
    for (FiniteTimeAction* action : _actions) longest = std::max(longest, action->getDuration());
    _ended.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() { releaseAll(_actions); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _ended.assign(_actions.size(), false);
    // All actions start before any is updated, so each takes its starting values from the same
    // untouched target.
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    // update never stops a child, so all of them are stopped here, including those that ended
    // early.
    for (FiniteTimeAction* action : _actions) action->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    for (size_t i = 0; i < _actions.size(); ++i) {
        const float length = _actions[i]->getDuration();
        float local;
        if (t == 1.0f || length <= 0.0f) local = 1.0f;
        else if (length >= _duration) local = t; // the longest sees overshooting eases too
        else local = std::min(t * _duration / length, 1.0f);
        if (local == 1.0f && _ended[i]) continue;
        _actions[i]->update(local);
        // Goes back to false if an ease moves time back before the action's end, so its update(1)
        // is delivered again later.
        _ended[i] = local == 1.0f;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!mapAll(_actions, copies, [](FiniteTimeAction* a) { return a->clone(); })) return nullptr;
    return createFromList(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> copies;
    if (!mapAll(_actions, copies, [](FiniteTimeAction* a) { return a->reverse(); })) return nullptr;
    return createFromList(copies);
}

// --- Repeat ---------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log(LOG_ERROR, kTag, "Repeat::create: null action");
        return nullptr;
    }
    return createAutoreleased<Repeat>([&](Repeat& repeat) { return repeat.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    // Retained before the old one is released, as both may be the same action.
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    _times = times;
    // With times at 0 the duration is 0 and update returns at once, so the inner action is never
    // started.
    return ActionInterval::initWithDuration(std::max(action->getDuration(), 0.0f) * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
}

void Repeat::stop() {
    // A pass that reached its end has already stopped the inner action, so only an unfinished one
    // is stopped here.
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

// The whole part of t * _times counts passes and the rest is progress within one. With 3 passes, t
// = 0.5 gives 1.5: the first pass is run to its end, then the second gets 0.5. Once all passes are
// complete, updates are ignored until the next start.
void Repeat::update(float t) {
    if (_times == 0 || _completed >= _times) return;
    const float passes = t * static_cast<float>(_times);
    auto runPass = [this](float local) {
        // Each pass starts only when it gets its first update, after the previous one has ended
        // and been stopped, so the inner action sees the target as that pass left it.
        if (!_innerRunning) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
        _inner->update(local);
        if (local == 1.0f) {
            _inner->stop();
            _innerRunning = false;
            ++_completed;
        }
    };
    // Passes whose time is up, each ended with its update(1).
    while (_completed + 1 < _times && passes >= static_cast<float>(_completed + 1)) runPass(1.0f);

    float local = t == 1.0f ? 1.0f : passes - static_cast<float>(_completed);
    // Completed passes are not undone when an ease swings back; the present pass is held at its
    // start instead. Only the first pass can see values below 0, and only the last one values
    // above 1.
    if (_completed > 0) local = std::max(local, 0.0f);
    if (_completed + 1 < _times) local = std::min(local, 1.0f);
    runPass(local);
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = _inner->clone();
    return copy ? create(copy, _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed ? create(reversed, _times) : nullptr;
}

// --- RepeatForever --------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log(LOG_ERROR, kTag, "RepeatForever::create: null action");
        return nullptr;
    }
    return createAutoreleased<RepeatForever>([&](RepeatForever& repeat) { return repeat.initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    // No duration is taken from the inner action; isDone() is false however much time has passed.
    return true;
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is used unchecked here and in stop, so a successful init must come first.
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// Inner is deduced as ActionInterval, the declared type of _inner, so this version serves an inner
// action of any type.
void RepeatForever::stepAnyInner(float dt) { stepPasses(_inner, dt); }

void RepeatForever::step(float dt) { stepInline(dt); }

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = _inner->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

// --- Speed ----------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) {
        log(LOG_ERROR, kTag, "Speed::create: null action");
        return nullptr;
    }
    return createAutoreleased<Speed>([&](Speed& wrapper) { return wrapper.initWithAction(action, speed); });
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) return false;
    action->retain();
    if (_inner) _inner->release();
    _inner = action;
    _speed = speed;
    return true;
}

Speed::~Speed() {
    if (_inner) _inner->release();
}

// Speed has no duration of its own; it ends when the inner action says so.
bool Speed::isDone() const { return _inner->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt) { _inner->step(dt * _speed); }

Speed* Speed::clone() const {
    ActionInterval* copy = _inner->clone();
    // Passes on the present speed, including a change made through setSpeed, but not the progress
    // made so far.
    return copy ? create(copy, _speed) : nullptr;
}

Speed* Speed::reverse() const {
    ActionInterval* reversed = _inner->reverse();
    // The direction is turned by the inner action's own reverse, so the speed keeps its sign.
    return reversed ? create(reversed, _speed) : nullptr;
}

} // namespace engine
