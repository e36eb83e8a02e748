// The framework sprite: creation, initialisers, geometry, enabled look, clone.
#include "YKSprite.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/Image.h"

// Builds framework sprites from a file, a sprite frame, a ready texture or nothing yet, and
// records beside the picture its name, whether it came from a frame and whether it was loaded. The
// factories pass an initialiser to createAutoreleased and add the name afterwards where the
// initialiser does not know it. Replacing the texture moves _textureGeneration on. Enabling and
// disabling switch the picture by suffix, and a clone takes over the texture first, then the
// records, then the look.
YKSprite* YKSprite::create() {
    return engine::createAutoreleased<YKSprite>([](YKSprite& s) { return s.init(); });
}

YKSprite* YKSprite::create(const char* file, bool premultiplied) {
    return engine::createAutoreleased<YKSprite>([&](YKSprite& s) { return s.initWithFile(file, premultiplied); });
}

YKSprite* YKSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return engine::createAutoreleased<YKSprite>([&](YKSprite& s) { return s.initWithSpriteFrame(frame); });
}

YKSprite* YKSprite::createWithSpriteFrameName(const char* name) {
    // A null name is handled like an unknown one: it is logged and gives null.
    engine::SpriteFrame* frame = name ? engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
    if (!frame) {
        engine::log(engine::LOG_ERROR, "YKSprite", "no sprite frame named %s", name ? name : "(null)");
        return nullptr;
    }
    YKSprite* sprite = createWithSpriteFrame(frame);
    if (sprite) sprite->setSpriteFileName(name);
    return sprite;
}

YKSprite* YKSprite::createWithSpriteFrame() {
    YKSprite* sprite = create();
    // Sets the same flag as initWithSpriteFrame, though the sprite has no frame yet and _loaded is
    // not set here.
    if (sprite) sprite->_frameName = true;
    return sprite;
}

YKSprite* YKSprite::createWithTexture(engine::Texture2D* texture, const char* file) {
    YKSprite* sprite = engine::createAutoreleased<YKSprite>([&](YKSprite& s) { return s.initWithTexture(texture); });
    // The file name is only recorded; the picture is the texture passed in.
    if (sprite && file) sprite->setSpriteFileName(file);
    return sprite;
}

YKSprite* YKSprite::spriteWithoutLoad(const char* file) {
    YKSprite* sprite = create();
    if (!sprite) return nullptr;
    if (file) sprite->setSpriteFileName(file);
    // The name has to be stored first, because this call takes no argument and can only work from
    // the sprite's own state.
    sprite->loadLazySpriteTexture();
    return sprite;
}

bool YKSprite::initWithFile(const char* file, bool premultiplied) {
    // Set before the attempt, so it stays true even when the load fails.
    _loaded = true;
    setSpriteFileName(file);
    if (premultiplied) return engine::Sprite::initWithFile(_fileName);
    // The scope object must be a named local: it lives until the return expression has finished
    // and so covers the load, while a temporary would end on this line.
    engine::PremultiplyOffScope straightAlpha;
    return engine::Sprite::initWithFile(_fileName);
}

bool YKSprite::initWithFile(const char* file, const engine::Rect& rect, bool premultiplied) {
    _loaded = true;
    setSpriteFileName(file);
    if (premultiplied) return engine::Sprite::initWithFile(_fileName, rect);
    engine::PremultiplyOffScope straightAlpha;
    return engine::Sprite::initWithFile(_fileName, rect);
}

bool YKSprite::initWithSpriteFrame(engine::SpriteFrame* frame) {
    _loaded = true;
    _frameName = true;
    return engine::Sprite::initWithSpriteFrame(frame);
}

bool YKSprite::initWithSpriteFrameName(const std::string& name) {
    // Recorded before the lookup, so the name is kept even when no such frame exists.
    _fileName = name;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log(engine::LOG_ERROR, "YKSprite", "no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool YKSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    // Counted before the engine call, so a failed initialisation moves the number on as well.
    ++_textureGeneration;
    if (!engine::Sprite::initWithTexture(texture, rect, rotated)) return false;
    // The engine gives a new texture the standard program; a grey sprite stays grey.
    if (isGrayEnabled()) {
        // Without a grey program the sprite keeps the one the engine gave it, and initialisation
        // still succeeds.
        if (engine::GLProgram* gray = grayProgram()) setGLProgram(gray);
    }
    return true;
}

void YKSprite::setTexture(engine::Texture2D* texture) {
    ++_textureGeneration;
    engine::Sprite::setTexture(texture);
}

engine::Rect YKSprite::getContentRectInNode() {
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height);
}

engine::Rect YKSprite::getContentRectInWorld() {
    return engine::RectApplyAffineTransform(getContentRectInNode(), getNodeToWorldAffineTransform());
}

engine::Size YKSprite::getContentScaleSize() {
    // Uses the sprite's own scale only, unlike the layer's world-based size: 100 by 50 at scales 2
    // and 0.5 gives 200 by 25, whatever the parents' scale.
    return engine::Size(getContentSize().width * getScaleX(), getContentSize().height * getScaleY());
}

void YKSprite::setEnabled(bool enabled, bool recursive) {
    YKBase::setEnabled(enabled, recursive);
    const char* suffix = getDisabledSpriteSuffix();
    // Without a suffix the enabled state has still changed above; only the picture stays as it is.
    if (!suffix) return;
    if (enabled) {
        loadSpriteTextureRemoveSuffix(suffix, false);
    } else {
        loadSpriteTextureAddSuffix(suffix, getDisabledSpriteText().c_str(), false);
    }
}

YKBase* YKSprite::clone(bool withTouch, bool plainNodes) {
    YKSprite* copy = create();
    if (!copy) return nullptr;
    // The copy shares the texture instead of loading the file again; a sprite without a texture
    // gives an empty copy.
    if (engine::Texture2D* texture = getTexture()) copy->initWithTexture(texture);
    copy->_fileName = _fileName;
    copy->_frameName = _frameName;
    // Copied after the texture step, so a sprite whose picture is not loaded yet yields a clone in
    // the same state.
    copy->_loaded = _loaded;
    copyProperties(this, copy, withTouch);
    // The look is applied once the texture is in place, so that initialising with the texture
    // cannot overwrite it.
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    // Copied separately because the protected node is not among the children, and only when
    // present, so that the clone does not gain an empty one.
    if (_protectedNode) cloneSubNodes(_protectedNode.get(), copy->getProtectedNode(), withTouch, plainNodes);
    cloneSubNodes(this, copy, withTouch, plainNodes);
    return copy;
}
