#pragma once

#include "BlockState.h"

// A cell showing another texture (its change file name) while the lines a
// drop would complete are previewed.
class BlockChangeColorState : public BlockState {
public:
    // Autoreleased and initialised; null on failure.
    static BlockChangeColorState* create();

    void execute() override;
    int getBlockStateType() const override { return TYPE_CHANGE_COLOR; }
};
