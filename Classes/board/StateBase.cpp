/*
 * Ties a per-frame step to the time between entering and leaving a state. The flag records a
 * pending step, so exit and destructor unschedule only when needed.
 */
#include "StateBase.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

} // namespace

// A state destroyed while still entered must not leave its step behind.
StateBase::~StateBase() {
    if (_stepScheduled) {
        scheduler()->unscheduleUpdate(this);
    }
}

bool StateBase::initState() { return true; }

void StateBase::enterState() {
    scheduler()->scheduleUpdateCallback([this](float dt) { stepFrame(dt); }, this, 0, false);
    // Set before execute(), so a state that exits itself there is unscheduled properly.
    _stepScheduled = true;
    execute();
}

void StateBase::exitState() {
    _elapsedTime = 0.0f;
    if (_stepScheduled) {
        scheduler()->unscheduleUpdate(this);
        _stepScheduled = false;
    }
}

void StateBase::execute() {}

void StateBase::stepFrame(float dt) { _elapsedTime += dt; }
