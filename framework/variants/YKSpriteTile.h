#pragma once

#include "framework/nodes/YKSprite.h"

// A framework sprite that fills a rectangle by repeating its texture: a
// rectangle larger than the image shows the image repeated. On GL ES 2 the
// image's sides must be powers of two for repeat wrapping.
class YKSpriteTile : public YKSprite {
public:
    // Autoreleased, showing rect of the file (premultiplied alpha) with the
    // texture set to linear filtering and repeat wrapping; null when the
    // file cannot be loaded.
    static YKSpriteTile* create(const char* file, const engine::Rect& rect);

protected:
    friend class engine::Creation;
    YKSpriteTile() = default;
};
