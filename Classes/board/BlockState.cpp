/*
 * Holds what the cell states share: swapping the owner's texture, marking a clean as begun and
 * retiring the owner afterwards.
 */
#include "BlockState.h"

#include "BlockSprite.h"

namespace {

constexpr float kRemoveDelaySeconds = 5.0f;

} // namespace

void BlockState::resetPuzzleSpriteFile(const std::string& file) {
    if (_owner && file != _owner->getSpriteFileName()) {
        _owner->loadSpriteTexture(file.c_str(), false, true);
    }
}

void BlockState::afterCleanEnd() {
    if (!_owner) {
        return;
    }
    _isBeginFuse = false;
    // Hidden now, the owner stays in its parent until the delayed removal.
    _owner->setVisible(false);
    _owner->runActionDelayRemoveSelf(kRemoveDelaySeconds);
}

void BlockState::beginClean() { _isBeginFuse = true; }
