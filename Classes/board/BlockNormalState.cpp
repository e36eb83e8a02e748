#include "BlockNormalState.h"

#include "BlockSprite.h"
#include "MadeState.h"

BlockNormalState* BlockNormalState::create() { return madeState(new (std::nothrow) BlockNormalState()); }

void BlockNormalState::execute() {
    if (BlockSprite* owner = getOwner()) {
        owner->resetTextureFromDefaultFile();
    }
}
