#pragma once

#include "BlockState.h"

// A cleared cell: its flight away from the board starts with beginClean.
class CleanState : public BlockState {
public:
    // Autoreleased and initialised; null on failure.
    static CleanState* create();

    void execute() override {}
    // The flight of the owner (once): thrown on a parabola, its tile freed at
    // once; the announcing cell dispatches "checkCanPutBlockLayer" 0.3 s later.
    void beginClean() override;
    int getBlockStateType() const override { return TYPE_CLEAN; }
};
