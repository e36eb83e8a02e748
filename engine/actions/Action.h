#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/actions/ActionPool.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
struct ActionElement;

// Something a node does over time, run by the ActionManager.
//
// Life of a run: startWithTarget(node), then step(dt) once per frame until
// isDone(), then stop(). The same object may be run again after it stopped
// (or was removed): startWithTarget resets its progress.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Actions live in the action pool (see ActionPool.h).
    static void* operator new(size_t size) { return action_pool::allocate(size); }
    static void* operator new(size_t size, const std::nothrow_t&) noexcept {
        try {
            return action_pool::allocate(size);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    static void operator delete(void* block, size_t size) noexcept { action_pool::deallocate(block, size); }

    // A fresh, unstarted copy, autoreleased; null for actions that cannot be copied.
    virtual Action* clone() const;
    // The action that undoes this one, autoreleased; null when there is none.
    virtual Action* reverse() const;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once the run ends or is abandoned; the action forgets its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies the state at normalised time t (0 = start, 1 = end).
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    // The node the action was started on (wrappers may redirect _target).
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    Action() = default;

    // Ordered to leave no gaps (the tag fills the space after Ref's count):
    // an interval action's own fields then start at byte 56, so that small
    // ones (a fade, a repeat) fit one cache line, a move 80 bytes, and the
    // frame's walk over a node's actions reads fewer lines.
    int _tag = INVALID_TAG;
    Node* _originalTarget = nullptr;
    Node* _target = nullptr;

private:
    friend class ActionManager;
    // The ActionManager's places of this action. While it runs on one target
    // whose element is known, _runElement is that element and _runPlace the
    // action's slot in it; otherwise _runElement is null and _runPlace the
    // number of slots holding the action (0 when it does not run).
    ActionElement* _runElement = nullptr;
    uint32_t _runPlace = 0;
    uint32_t runCount() const { return _runElement ? 1 : _runPlace; }
    void setRunCount(uint32_t count) {
        _runElement = nullptr;
        _runPlace = count;
    }
    void setRunSlot(ActionElement* element, uint32_t index) {
        _runElement = element;
        _runPlace = index;
    }

protected:
    unsigned int _flags = 0;
};

// An action with a length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

// An action spread over its duration. step() accumulates elapsed time and
// calls update(t) with t = elapsed / duration clamped to [0, 1]; the last
// step of a run calls update(1) exactly once, even when dt overshoots.
class ActionInterval : public FiniteTimeAction {
public:
    // A negative duration counts as 0 (the action ends at its first step).
    bool initWithDuration(float duration);

    float getElapsed() const { return _elapsed; }

    bool isDone() const override { return reachedEnd(); }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;

    // Relative slack when comparing the accumulated elapsed time with the
    // duration, so that n steps of duration / n end the run on the n-th step
    // despite rounding.
    static constexpr float kEndTolerance = 1e-5f;

    bool reachedEnd() const { return _elapsed >= _duration * (1.0f - kEndTolerance); }
    // Normalised time for the current elapsed time: exactly 1 once the end is reached.
    float progress() const {
        if (reachedEnd()) return 1.0f;
        return _elapsed > 0.0f ? _elapsed / _duration : 0.0f;
    }

    float _elapsed = 0.0f;
};

// An action that happens at one point in time. Its first step calls
// update(1) once and it is done; subclasses override update(). The base
// clone and reverse are null, so a composite holding such an action
// clones (or reverses) to null unless the subclass provides its own.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;

    bool _done = false;
};

} // namespace engine
