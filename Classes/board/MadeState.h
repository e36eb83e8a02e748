#pragma once

#include <new>

// The two-phase creation of a state: constructed (null when allocation
// failed), initialised, autoreleased; deleted and null when initState fails.
template <class State>
State* madeState(State* state) {
    if (!state) {
        return nullptr;
    }
    if (!state->initState()) {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}
