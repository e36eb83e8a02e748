// The framework sprite's texture life: lazy, synchronous and background
// loads, the placeholder, and variants named by a file-name suffix.
#include "YKSprite.h"
#include "bridge/YKUtils.h"

#include "engine/base/Log.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"

namespace {

// The parts of a sprite's look that a texture change keeps.
struct Look {
    explicit Look(const engine::Sprite* s)
        : anchor(s->getAnchorPoint()),
          opacity(s->getOpacity()),
          color(s->getColor()),
          flippedX(s->isFlippedX()),
          flippedY(s->isFlippedY()) {}
    void restore(engine::Sprite* s) const {
        s->setAnchorPoint(anchor);
        s->setOpacity(opacity);
        s->setColor(color);
        s->setFlippedX(flippedX);
        s->setFlippedY(flippedY);
    }
    engine::Vec2 anchor;
    uint8_t opacity;
    engine::Color3B color;
    bool flippedX;
    bool flippedY;
};

} // namespace

void YKSprite::asyncLoadCallback(engine::Texture2D* texture, bool release) {
    if (texture) {
        const Look look(this);
        initWithTexture(texture);
        look.restore(this);
    }
    if (release) this->release();
}

void YKSprite::asyncLoadFailCallback() { release(); }

void YKSprite::loadLazySpriteTexture() {
    engine::Sprite::initWithFile(PLACEHOLDER_FILE);
    _loaded = false;
}

void YKSprite::unloadSpriteTexture() {
    if (!_loaded) return;
    const engine::Vec2 anchor = getAnchorPoint();
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

void YKSprite::loadSpriteTexture(bool async) {
    if (_loaded) return;
    _loaded = true;
    if (!_frameName) {
        loadImageFile(async);
        return;
    }
    const Look look(this);
    // A failed load is not a loaded picture: the sprite keeps what it showed.
    if (!initWithSpriteFrameName(_fileName)) _loaded = false;
    look.restore(this);
}

void YKSprite::loadImageFile(bool async) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (!async) {
        engine::Texture2D* texture = cache->addImage(_fileName);
        if (!texture) _loaded = false;
        asyncLoadCallback(texture, false);
        return;
    }
    // Kept alive until one of the callbacks has run; only the latest
    // request may change the picture.
    retain();
    const uint64_t request = ++_textureGeneration;
    cache->addImageAsync(
        _fileName,
        [this, request](engine::Texture2D* texture) {
            asyncLoadCallback(request == _textureGeneration ? texture : nullptr, true);
        },
        [this, request](const std::string& path) {
            engine::log(engine::LOG_ERROR, "YKSprite", "cannot load %s", path.c_str());
            if (request == _textureGeneration) _loaded = false;
            asyncLoadFailCallback();
        });
}

void YKSprite::loadSpriteTexture(const char* file, bool async, bool premultiplied) {
    setSpriteFileName(file);
    _loaded = false;
    if (async || premultiplied) {
        loadSpriteTexture(async);
        return;
    }
    engine::PremultiplyOffScope straightAlpha;
    loadSpriteTexture(false);
}

void YKSprite::loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) {
    if (!suffix || !text) return;
    if (std::string(suffix) == "|") {
        loadSpriteTexture(text, async, true);
        return;
    }
    if (_fileName.empty()) return;
    const std::string name = YKUtils::addFileSuffix(_fileName, suffix, text);
    if (name != _fileName) loadSpriteTexture(name.c_str(), async, true);
}

void YKSprite::loadSpriteTextureRemoveSuffix(const char* suffix, bool async) {
    if (!suffix) return;
    if (std::string(suffix) == "|") {
        // Without a normal file there is nothing to go back to.
        if (!getNormalFileName().empty()) loadSpriteTexture(getNormalFileName().c_str(), async, true);
        return;
    }
    if (_fileName.empty()) return;
    const std::string name = YKUtils::removeFileSuffix(_fileName, suffix);
    if (name != _fileName) loadSpriteTexture(name.c_str(), async, true);
}
