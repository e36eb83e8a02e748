#include "CleanState.h"

#include "MadeState.h"

CleanState* CleanState::create() { return madeState(new (std::nothrow) CleanState()); }
