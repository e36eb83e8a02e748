/*
 * Describes a picture inside a texture and hands out that texture, fetching it from the texture
 * cache when only a file name was given. The creation functions all funnel into make(), so a frame
 * starts with either a texture or a file name; clone() may carry both.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::make(Texture2D* texture, const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize) {
    // The callback fills the new object and returns true, so it never reports a failure, not even
    // for a null texture.
    return createAutoreleased<SpriteFrame>([&](SpriteFrame& frame) {
        frame._texture = texture;
        frame._textureFilename = filename;
        frame._rect = rect;
        frame._rotated = rotated;
        frame._offset = offset;
        frame._originalSize = originalSize;
        return true;
    });
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return make(nullptr, filename, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return make(texture, "", rect, rotated, offset, originalSize);
}

Texture2D* SpriteFrame::getTexture() {
    // A failed load leaves _texture null, so the next call tries again. Frames made from a texture
    // have no file name and never load.
    if (!_texture && !_textureFilename.empty()) _texture = TextureCache::getInstance()->addImage(_textureFilename);
    return _texture.get();
}

SpriteFrame* SpriteFrame::clone() const {
    // Copies the members as they are without triggering a load: the texture is shared, and a clone
    // of an unloaded frame loads through its own getTexture().
    return make(_texture.get(), _textureFilename, _rect, _rotated, _offset, _originalSize);
}

} // namespace engine
