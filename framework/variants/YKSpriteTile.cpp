// The repeat-tiled framework sprite.
#include "YKSpriteTile.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/Texture2D.h"

namespace {
constexpr uint32_t GL_LINEAR_FILTER = 0x2601; // GL_LINEAR
constexpr uint32_t GL_REPEAT_WRAP = 0x2901;   // GL_REPEAT
} // namespace

YKSpriteTile* YKSpriteTile::create(const char* file, const engine::Rect& rect) {
    return engine::createAutoreleased<YKSpriteTile>([&](YKSpriteTile& sprite) {
        // The texture is checked as well as the load because the next statement dereferences it;
        // returning false here makes create give null.
        if (!sprite.initWithFile(file, rect, true) || !sprite.getTexture()) return false;
        // Past the image's edge, repeat wrapping samples from its start again.
        sprite.getTexture()->setTexParameters({GL_LINEAR_FILTER, GL_LINEAR_FILTER, GL_REPEAT_WRAP, GL_REPEAT_WRAP});
        return true;
    });
}
