// The image view: a framework sprite drawing a nine-slice picture.
#include "YKSpriteImageView.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/Image.h"

YKSpriteImageView* YKSpriteImageView::create() {
    return engine::createAutoreleased<YKSpriteImageView>([](YKSpriteImageView& v) { return v.init(); });
}

YKSpriteImageView* YKSpriteImageView::create(const char* file, bool premultiplied) {
    return engine::createAutoreleased<YKSpriteImageView>(
        [&](YKSpriteImageView& v) { return v.initWithFile(file, premultiplied); });
}

// Colour and opacity cascade because the visible picture is a child in the protected node: without
// this, tinting or fading the view would not reach it.
bool YKSpriteImageView::init() {
    if (!engine::Sprite::init()) return false;
    initScale9Sprite();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// May be called again at any time: the previous picture leaves the protected node first, so two
// never overlap. The new one takes over the stored insets and scale-9 setting. If creation fails
// the pointer stays null, which the other methods check for.
void YKSpriteImageView::initScale9Sprite() {
    if (_scale9Sprite) _scale9Sprite->removeFromParentAndCleanup(true);
    _scale9Sprite = engine::NineSliceSprite::create();
    if (!_scale9Sprite) return;
    // With the anchor at the lower left corner the picture covers the node from its origin, and
    // refreshScale9Sprite only has to set size or scale.
    _scale9Sprite->setAnchorPoint(engine::Vec2::ZERO);
    _scale9Sprite->setScale9Enabled(_scale9Enabled);
    _scale9Sprite->setCapInsets(_capInsets);
    _scale9Sprite->setCascadeColorEnabled(true);
    _scale9Sprite->setCascadeOpacityEnabled(true);
    getProtectedNode()->addChild(_scale9Sprite.get());
}

// False for a null or empty name, for a missing nine-slice sprite and for a failed load. With a
// rect, only that part of the file becomes the picture.
bool YKSpriteImageView::initScale9FromFile(const char* file, const engine::Rect* rect, bool premultiplied) {
    if (!_scale9Sprite || !file || !*file) return false;
    auto load = [&] {
        if (!rect) return _scale9Sprite->initWithFile(file, _capInsets);
        engine::Sprite* picture = engine::Sprite::create(file, *rect);
        return picture && _scale9Sprite->initWithSprite(picture, _capInsets);
    };
    bool ok = false;
    if (premultiplied) {
        ok = load();
    } else {
        // The scope object switches premultiplication off for this one load and ends with the
        // block, so later loads are not affected.
        engine::PremultiplyOffScope straightAlpha;
        ok = load();
    }
    // Initialising the engine's nine-slice sprite resets its anchor and grey state.
    _scale9Sprite->setAnchorPoint(engine::Vec2::ZERO);
    _scale9Sprite->setState(isGrayEnabled() ? engine::NineSliceSprite::State::GRAY
                                            : engine::NineSliceSprite::State::NORMAL);
    return ok;
}

// The result of the load is not passed on: once init succeeds, the view records the file name and
// counts as loaded even if the picture could not be read.
bool YKSpriteImageView::initWithFile(const char* file, bool premultiplied) {
    if (!init()) return false;
    initScale9FromFile(file, nullptr, premultiplied);
    return loadTextureAfter(file);
}

bool YKSpriteImageView::initWithFile(const char* file, const engine::Rect& rect, bool premultiplied) {
    if (!init()) return false;
    initScale9FromFile(file, &rect, premultiplied);
    return loadTextureAfter(file);
}

bool YKSpriteImageView::loadTextureAfter(const char* file) {
    setSpriteLoaded(true);
    setSpriteFileName(file);
    // A kept size wins over the picture's own: with 100 by 40 kept, a 200 by 80 picture is drawn
    // at half scale when scale-9 is off. Otherwise the node takes the picture's size through the
    // base setter, which leaves the kept size unset.
    if (_keepContentSize && !_keptContentSize.equals(engine::Size::ZERO)) {
        setContentSize(_keptContentSize);
    } else if (_scale9Sprite) {
        engine::Node::setContentSize(_scale9Sprite->getContentSize());
        refreshScale9Sprite();
    }
    if (_scale9Sprite) {
        // Only the picture's own tint is reset here; the view's colour and opacity still reach it
        // by cascading.
        _scale9Sprite->setColor(engine::Color3B::WHITE);
        _scale9Sprite->setOpacity(255);
    }
    return true;
}

void YKSpriteImageView::loadSpriteTexture(bool) {
    if (isSpriteLoaded()) return;
    initScale9Sprite();
    // The name is copied because loadTextureAfter hands it back to setSpriteFileName, and the
    // characters must stay valid during that call.
    const std::string file = getSpriteFileName();
    initScale9FromFile(file.c_str(), nullptr, true);
    loadTextureAfter(file.c_str());
}

// Shows the placeholder without going through loadTextureAfter, which would replace the stored
// file name. The name stays in place for loadSpriteTexture, which runs in full because the view is
// marked as not loaded.
void YKSpriteImageView::loadLazySpriteTexture() {
    if (!_scale9Sprite) initScale9Sprite();
    if (_scale9Sprite) {
        initScale9FromFile(PLACEHOLDER_FILE, nullptr, true);
        engine::Node::setContentSize(_scale9Sprite->getContentSize());
        refreshScale9Sprite();
    }
    setSpriteLoaded(false);
}

void YKSpriteImageView::setContentSize(const engine::Size& size) {
    // Size zero means that nothing is kept yet. With keep on, a first call with 100 by 40 is
    // stored and a second with 300 by 300 only refits the picture; with keep off, the latest size
    // is stored each time.
    if (!_keepContentSize || _keptContentSize.equals(engine::Size::ZERO)) {
        _keptContentSize = size;
        engine::Node::setContentSize(size);
    }
    refreshScale9Sprite();
}

void YKSpriteImageView::refreshScale9Sprite() {
    if (!_scale9Sprite) return;
    const engine::Size& size = getContentSize();
    // With scale-9 on the picture gets the real size at scale 1, so the cap insets are not
    // stretched by a node scale.
    if (_scale9Enabled) {
        _scale9Sprite->setScale(1.0f);
        _scale9Sprite->setContentSize(size);
        return;
    }
    // With scale-9 off the picture keeps its original size and is scaled as a whole: 50 by 50 in a
    // 200 by 100 node gives scales of 4 and 2. The check below avoids dividing by zero for an
    // empty picture.
    const engine::Size& picture = _scale9Sprite->getOriginalSize();
    _scale9Sprite->setContentSize(picture);
    if (picture.width > 0 && picture.height > 0) {
        _scale9Sprite->setScaleX(size.width / picture.width);
        _scale9Sprite->setScaleY(size.height / picture.height);
    }
}

void YKSpriteImageView::setScale9Enabled(bool enabled) {
    _scale9Enabled = enabled;
    if (_scale9Sprite) _scale9Sprite->setScale9Enabled(enabled);
    // The two modes fit the picture differently, one by size and one by scale, so switching needs
    // a new fit.
    refreshScale9Sprite();
}

void YKSpriteImageView::setCapInsets(const engine::Rect& insets) {
    // Stored as well as applied, because every later load and every new nine-slice sprite reads
    // the insets from here.
    _capInsets = insets;
    if (_scale9Sprite) _scale9Sprite->setCapInsets(insets);
}

void YKSpriteImageView::setBlendFunc(const engine::BlendFunc& blend) {
    if (_scale9Sprite) _scale9Sprite->setBlendFunc(blend);
}

const engine::BlendFunc& YKSpriteImageView::getBlendFunc() const {
    return _scale9Sprite ? _scale9Sprite->getBlendFunc() : engine::Sprite::getBlendFunc();
}

void YKSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    if (_scale9Sprite) {
        _scale9Sprite->setState(gray ? engine::NineSliceSprite::State::GRAY : engine::NineSliceSprite::State::NORMAL);
    }
    YKBase::setGrayEnabled(gray, recursive);
}

YKBase* YKSpriteImageView::clone(bool withTouch, bool plainNodes) {
    YKSpriteImageView* copy = create();
    if (!copy) return nullptr;
    const std::string file = getSpriteFileName();
    // Three cases: a view without a file copies only the kept size, a loaded one loads the same
    // file again, and one still waiting passes on the name so that the copy can load it later
    // through loadSpriteTexture.
    if (file.empty()) {
        copy->_keptContentSize = _keptContentSize;
    } else if (isSpriteLoaded()) {
        copy->initWithFile(file.c_str(), true);
        copy->setContentSize(_keptContentSize);
    } else {
        copy->setSpriteFileName(file.c_str());
        copy->setSpriteLoaded(false);
        copy->_keptContentSize = _keptContentSize;
    }
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->keepContentSize(_keepContentSize);
    copy->setCapInsets(_capInsets);
    copy->setScale9Enabled(_scale9Enabled);
    cloneSubNodes(this, copy, withTouch, plainNodes);
    return copy;
}
