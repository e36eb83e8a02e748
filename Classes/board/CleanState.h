#pragma once

#include "BlockState.h"

// A cleared cell: its flight away from the board starts with beginClean.
class CleanState : public BlockState {
public:
    // Autoreleased and initialised; null on failure.
    static CleanState* create();

    void execute() override {}
    int getBlockStateType() const override { return TYPE_CLEAN; }
};
