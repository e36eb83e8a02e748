/*
 * Gives a cell back its own look: execute reloads the owner's default file, and does nothing while
 * no owner is set.
 */
#include "BlockNormalState.h"

#include "BlockSprite.h"
#include "engine/base/CreateAutoreleased.h"

BlockNormalState* BlockNormalState::create() {
    return engine::createAutoreleased<BlockNormalState>([](BlockNormalState& state) { return state.initState(); });
}

void BlockNormalState::execute() {
    if (BlockSprite* owner = getOwner()) {
        owner->resetTextureFromDefaultFile();
    }
}
