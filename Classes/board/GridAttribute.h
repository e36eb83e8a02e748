#pragma once

#include "engine/base/Ref.h"

class BlockSprite;

// What fills one board cell: the cell sprite placed on it, or null. The
// sprite belongs to the scene; no reference is held.
class GridAttribute : public engine::Ref {
public:
    static GridAttribute* create();

    virtual BlockSprite* getGridBlock() const { return _gridBlock; }
    virtual void setGridBlock(BlockSprite* block) { _gridBlock = block; }

private:
    BlockSprite* _gridBlock = nullptr;
};
