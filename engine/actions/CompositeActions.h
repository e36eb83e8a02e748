#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"

namespace engine {

// Runs actions one after another. Each starts when the previous one ends
// (so a By action measures from where the previous one left the target);
// zero-length steps run at their point in time, each exactly once. Step
// lengths are read again each time the sequence starts, so a step whose
// duration changed between passes (a random delay) gets its new length.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <class... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Sequence* create(Actions... actions) {
        return createFromList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // Null entries are refused (false).
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    // ActionInterval's step, calling this class's update directly.
    void step(float dt) override;
    void update(float t) final;
    // Null when a step cannot be cloned (or reversed).
    Sequence* clone() const override;
    Sequence* reverse() const override;

    std::vector<FiniteTimeAction*> getActions() const;

protected:
    friend class Creation;
    Sequence() = default;
    static Sequence* createFromList(const std::vector<FiniteTimeAction*>& list);

private:
    friend class RepeatForever;

    enum class StepState : uint8_t { Idle, Running, Finished };
    // A step whose action is of exactly one of these types has its update
    // called directly (and inlined); any other type, subclasses of these
    // included, through the virtual call.
    enum class StepKind : uint8_t { Other, MoveBy, MoveTo, FadeTo, DelayTime };
    struct Step {
        FiniteTimeAction* action; // retained
        float end;                // in the sequence's time; the next step starts there
        StepState state;
        StepKind kind;
    };
    static StepKind kindOf(const FiniteTimeAction* action);
    // step.action->update(local), called directly for the known kinds.
    static inline void updateStep(const Step& step, float local);
    // What step(dt) and update(t) do, inlined into them and into a
    // RepeatForever stepping this sequence.
    inline void advance(float dt);
    inline void updateAt(float t);
    Step* stepData() { return _count > kInlineSteps ? _heapSteps : _inlineSteps; }
    const Step* stepData() const { return _count > kInlineSteps ? _heapSteps : _inlineSteps; }
    std::span<Step> steps() { return {stepData(), _count}; }
    std::span<const Step> steps() const { return {stepData(), _count}; }
    // A step starts where the one before it ends, the first at 0.
    static float startOf(const Step* steps, uint32_t i) { return i > 0 ? steps[i - 1].end : 0.0f; }
    // Brings step i to its end: started if needed, update(1), stopped.
    void finishStep(uint32_t i);
    // update(t) wherever t falls: finishes the steps before it and resets
    // the ones after it.
    [[gnu::noinline]] void updateAnyStep(float t);
    void releaseSteps();
    // Lays the steps out end to end from their current durations.
    void layOutSteps();

    // The steps lie in the sequence itself, so that an update reads no
    // other object before the running step's action, and a sequence of two
    // takes 96 bytes; longer lists than kInlineSteps take a block of the
    // action pool.
    static constexpr uint32_t kInlineSteps = 2;
    uint32_t _count = 0;
    uint32_t _current = 0; // the step found by the last update
    union {
        Step _inlineSteps[kInlineSteps]; // while _count <= kInlineSteps
        Step* _heapSteps = nullptr;
    };
};

// Runs actions at the same time; it lasts as long as the longest one.
// Shorter actions end (with their update(1)) when their time is up.
class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, nullptr): the list ends at the first null.
    template <class... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Spawn* create(Actions... actions) {
        return createFromList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    friend class Creation;
    Spawn() = default;
    static Spawn* createFromList(const std::vector<FiniteTimeAction*>& list);

private:
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<bool> _ended;                // update(1) delivered
};

// Runs an action `times` times in a row, each pass started afresh.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

protected:
    friend class Creation;
    Repeat() = default;

private:
    FiniteTimeAction* _inner = nullptr; // retained
    unsigned int _times = 0;
    unsigned int _completed = 0;
    bool _innerRunning = false;
};

// Runs an action again and again; never done. Time left over at the end of
// a pass goes into the next one.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    ~RepeatForever() override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    friend class Creation;
    RepeatForever() = default;

private:
    friend class ActionManager;

    // What step(dt) does, inlined into it and into the action manager's
    // loop for a RepeatForever of exactly this class
    // (engine/actions/RepeatForeverStep.h).
    inline void stepInline(float dt);
    // One step of the passes of `inner`, calling Inner's own functions
    // directly when Inner is the inner action's exact type.
    template <class Inner>
    inline void stepPasses(Inner* inner, float dt);
    [[gnu::noinline]] void stepAnyInner(float dt);
    // Passes run within one step before left-over time is dropped.
    static constexpr int kMaxPassesPerStep = 100;

    ActionInterval* _inner = nullptr; // retained
};

// Runs an action faster or slower: its steps get dt × speed.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);

    ~Speed() override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    Speed* clone() const override;
    Speed* reverse() const override;

protected:
    friend class Creation;
    Speed() = default;

private:
    ActionInterval* _inner = nullptr; // retained
    float _speed = 1.0f;
};

} // namespace engine
