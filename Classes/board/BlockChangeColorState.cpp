#include "BlockChangeColorState.h"

#include "MadeState.h"

BlockChangeColorState* BlockChangeColorState::create() { return madeState(new (std::nothrow) BlockChangeColorState()); }

void BlockChangeColorState::execute() { resetPuzzleSpriteFile(getChangeFileName()); }
