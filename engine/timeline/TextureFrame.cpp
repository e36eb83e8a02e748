/*
 * Switches a Sprite's picture when the key frame is entered, trying the sprite frame cache first
 * and the texture cache second. Both onEnter parameters are ignored, as a picture has no values in
 * between.
 */
#include "engine/timeline/TextureFrame.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"

namespace engine::timeline {

TextureFrame* TextureFrame::create() { return createAutoreleased<TextureFrame>(noInit); }

TextureFrame* TextureFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_textureName = _textureName;
    return copy;
}

void TextureFrame::onEnter(Frame*, int) {
    auto* sprite = dynamic_cast<Sprite*>(_node);
    // The cast also gives null for a null _node. The empty test must precede front(), which is
    // undefined on an empty string.
    if (!sprite || _textureName.empty()) return;
    if (_textureName.front() != '/') {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(_textureName)) {
            sprite->setSpriteFrame(frame);
            return;
        }
    }
    // Only a picture that loads replaces the current one.
    if (TextureCache::getInstance()->addImage(_textureName)) sprite->setTexture(_textureName);
}

} // namespace engine::timeline
