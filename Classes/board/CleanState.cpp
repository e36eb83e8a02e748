/*
 * Makes the state whose beginClean throws a cleared cell off the board.
 */
#include "CleanState.h"

#include "engine/base/CreateAutoreleased.h"

CleanState* CleanState::create() {
    return engine::createAutoreleased<CleanState>([](CleanState& state) { return state.initState(); });
}
