/*
 * Running the state swaps the cell's texture by passing its change file name to
 * resetPuzzleSpriteFile.
 */
#include "BlockChangeColorState.h"

#include "engine/base/CreateAutoreleased.h"

BlockChangeColorState* BlockChangeColorState::create() {
    return engine::createAutoreleased<BlockChangeColorState>(
        [](BlockChangeColorState& state) { return state.initState(); });
}

void BlockChangeColorState::execute() { resetPuzzleSpriteFile(getChangeFileName()); }
