// The repeat-tiled framework sprite.
#include "YKSpriteTile.h"

#include <new>

#include "engine/renderer/Texture2D.h"

namespace {
constexpr uint32_t GL_LINEAR_FILTER = 0x2601; // GL_LINEAR
constexpr uint32_t GL_REPEAT_WRAP = 0x2901;   // GL_REPEAT
} // namespace

YKSpriteTile* YKSpriteTile::create(const char* file, const engine::Rect& rect) {
    auto* sprite = new (std::nothrow) YKSpriteTile();
    if (!sprite) return nullptr;
    if (!sprite->initWithFile(file, rect, true) || !sprite->getTexture()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    sprite->getTexture()->setTexParameters({GL_LINEAR_FILTER, GL_LINEAR_FILTER, GL_REPEAT_WRAP, GL_REPEAT_WRAP});
    return sprite;
}
