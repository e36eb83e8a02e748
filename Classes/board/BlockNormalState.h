#pragma once

#include "BlockState.h"

// A cell showing its own texture: entering reloads the owner's default file.
class BlockNormalState : public BlockState {
public:
    // Autoreleased and initialised; null on failure.
    static BlockNormalState* create();

    void execute() override;
    int getBlockStateType() const override { return TYPE_NORMAL; }
};
