#pragma once

#include "engine/base/Ref.h"

// A reference-counted state object with a per-frame step. Entering schedules
// the step on the engine scheduler and runs execute(); exiting unschedules it
// and resets the elapsed time. The cell states and the game-flow states
// derive from it. Main thread only.
class StateBase : public engine::Ref {
public:
    StateBase() = default;
    ~StateBase() override;

    virtual bool initState();
    virtual void enterState();
    virtual void exitState();
    virtual void execute();
    virtual void stepFrame(float dt);

    float getElapsedTime() const { return _elapsedTime; }

protected:
    float _elapsedTime = 0.0f;

private:
    bool _stepScheduled = false;
};
