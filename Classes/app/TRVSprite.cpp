#include "TRVSprite.h"

#include <new>

TRVSprite* TRVSprite::create(const char* file, bool premultiplied) {
    auto* sprite = new (std::nothrow) TRVSprite();
    if (!sprite) return nullptr;
    if (!sprite->initWithFile(file, premultiplied)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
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
