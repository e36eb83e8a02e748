#include "TRVSprite.h"

#include "engine/base/CreateAutoreleased.h"

TRVSprite* TRVSprite::create(const char* file, bool premultiplied) {
    return engine::createAutoreleased<TRVSprite>(
        [&](TRVSprite& sprite) { return sprite.initWithFile(file, premultiplied); });
}

bool TRVSprite::initWithFile(const char* file, bool premultiplied) {
    if (!YKSprite::initWithFile(file, premultiplied)) return false;
    _fileName = file ? file : "";
    return true;
}

bool TRVSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    // The framework sprite's form, so a background load started before this
    // texture cannot replace it and a grey sprite stays grey.
    return YKSprite::initWithTexture(texture, rect, rotated);
}
