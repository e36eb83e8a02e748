/*
 * Keeps a four-corner quad in step with a texture, a rectangle in it, a trim offset, flips and
 * colour, and hands that quad to the renderer. Changes of rectangle, frame or flip pass through
 * the three-argument setTextureRect(), which recomputes texture coordinates and vertices, while
 * colour changes go through updateColor(). Nothing is recomputed at draw time, so code that alters
 * one of these inputs directly must also rerun the matching update. Sprite frames supply texture,
 * rectangle, rotation, offset and untrimmed size together.
 */
#include "engine/nodes/Sprite.h"

#include <utility>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
Sprite* Sprite::create() {
    return createAutoreleased<Sprite>([](Sprite& sprite) { return sprite.init(); });
}
Sprite* Sprite::create(const std::string& filename) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createAutoreleased<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrameName(name); });
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    if (!texture) return false; // the cache has logged why
    Rect rect(Vec2::ZERO, texture->getContentSize());
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    if (!texture) return false; // the cache has logged why
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

// Flips and offset are reset by plain assignment because the setTextureRect() call at the end
// rebuilds the quad from them. That call must stay last: it reads the texture, the flips and the
// offset.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    _flippedX = _flippedY = false;
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    // Without a texture setTextureCoords() returns early, so old coordinates would survive a
    // second initialisation if the quad were not zeroed.
    _quad = V3F_C4B_T2F_Quad{};
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setColor(Color3B::WHITE);
    setOpacity(255);
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    // Clearing the pointer makes setTexture() take its full path even for the texture already
    // shown. A null texture returns early there, which is why the blend function and opacity flag
    // get their defaults here.
    _texture = nullptr;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _opacityModifyRGB = true;
    setTexture(texture);
    setTextureRect(texture ? rect : Rect::ZERO, rotated, texture ? rect.size : Size::ZERO);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log(LOG_ERROR, "Sprite", "no sprite frame");
        return false;
    }
    RefPtr<SpriteFrame> keep(frame);
    // This pass sets the defaults, with the trimmed size as content size. setSpriteFrame() then
    // applies the frame's offset and original size, which initWithTexture() would have wiped had
    // it come second.
    bool ok = initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    setSpriteFrame(frame);
    // A frame whose texture could not be obtained makes this fail, although the sprite has been
    // reset by then.
    return ok && _texture;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (_texture.get() == texture) return;
    _texture = texture;
    // Replaces any blend function set by hand, so a custom one has to be set again after a change
    // of texture.
    updateBlendFunc();
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    // An empty name or a failed load ends up as a null texture and a 0x0 sprite, not as the
    // previous picture.
    setTexture(texture);
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureRect(rect);
}

void Sprite::updateBlendFunc() {
    // A missing texture counts as premultiplied, matching the defaults in initWithTexture().
    bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    _opacityModifyRGB = premultiplied;
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The order matters: setTextureCoords() reads the rotation flag, and updatePoly() reads the
// content size and _rect. The rectangle keeps the picture's upright width and height even when it
// is stored rotated.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    updatePoly();
}

void Sprite::setVertexRect(const Rect& rect) { _rect = rect; }

void Sprite::setTextureCoords(const Rect& rect) {
    if (!_texture) return;
    float atlasW = float(_texture->getPixelsWide());
    float atlasH = float(_texture->getPixelsHigh());
    float left, right, top, bottom;
    if (_rectRotated) {
        // A rotated picture occupies height by width in the atlas. A 30x50 rectangle at (10, 20)
        // in a 100x100 atlas spans u 0.1 to 0.6 and v 0.2 to 0.5, and the picture's bottom-left
        // corner takes (0.1, 0.2).
        left = rect.origin.x / atlasW;
        right = (rect.origin.x + rect.size.height) / atlasW;
        top = rect.origin.y / atlasH;
        bottom = (rect.origin.y + rect.size.width) / atlasH;
        // The picture's x axis runs down the atlas here, so a horizontal flip swaps v and a
        // vertical one swaps u.
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
    } else {
        left = rect.origin.x / atlasW;
        right = (rect.origin.x + rect.size.width) / atlasW;
        top = rect.origin.y / atlasH;
        bottom = (rect.origin.y + rect.size.height) / atlasH;
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        // Texture v grows downwards while vertex y grows upwards, so the lower corners take the
        // larger v.
        _quad.bl.texCoords = {left, bottom};
        _quad.br.texCoords = {right, bottom};
        _quad.tl.texCoords = {left, top};
        _quad.tr.texCoords = {right, top};
    }
}

// Centres the trimmed rectangle in the content and shifts it by the offset. For 100x80 content, a
// 60x40 rectangle and offset (5, -10), the quad starts at (25, 10) and ends at (85, 50). Flipped
// in x, the offset becomes -5 and the quad spans 15 to 75, the mirror image within the content.
void Sprite::updatePoly() {
    Vec2 relative = _unflippedOffsetPositionFromCenter;
    if (_flippedX) relative.x = -relative.x;
    if (_flippedY) relative.y = -relative.y;
    const Size& size = getContentSize();
    _offsetPosition.x = relative.x + (size.width - _rect.size.width) / 2;
    _offsetPosition.y = relative.y + (size.height - _rect.size.height) / 2;
    float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = {x1, y1, 0};
    _quad.br.vertices = {x2, y1, 0};
    _quad.tl.vertices = {x1, y2, 0};
    _quad.tr.vertices = {x2, y2, 0};
    updateColor();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The rectangle and size are passed on by reference, so the frame has to stay alive until
    // setTextureRect() is done.
    RefPtr<SpriteFrame> keep(frame);
    // Stored before setTextureRect(), whose updatePoly() step reads it.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    Texture2D* texture = frame->getTexture();
    if (texture != _texture.get()) setTexture(texture);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // An unknown name leaves the sprite as it was.
    if (frame) setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The offset is passed unflipped and flips are not recorded, so the frame describes the
    // picture as stored.
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Rotation and original size are not compared. The rectangle is tested first because
    // getTexture() may load a file.
    return frame && frame->getRect().equals(_rect) && frame->getTexture() == _texture.get() &&
           frame->getOffset().fuzzyEquals(_unflippedOffsetPositionFromCenter, 1e-4f);
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    // Passes the current values back in, since a flip changes the texture coordinates and, for
    // trimmed pictures, the vertex positions too.
    setTextureRect(_rect, _rectRotated, getContentSize());
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    setTextureRect(_rect, _rectRotated, getContentSize());
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (_opacityModifyRGB == modify) return;
    _opacityModifyRGB = modify;
    updateColor();
}

void Sprite::updateColor() {
    const Color3B& c = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    Color4B color(c.r, c.g, c.b, opacity);
    if (_opacityModifyRGB) {
        // The product is computed as int, so it does not wrap at 255; 200 at opacity 128 gives
        // 25600 / 255 = 100, rounded down.
        color.r = uint8_t(c.r * opacity / 255);
        color.g = uint8_t(c.g * opacity / 255);
        color.b = uint8_t(c.b * opacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // An empty rectangle queues no command, which covers the 0x0 sprite without a texture.
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0 || !renderer) return;
    _quadCommand.init(getGlobalZOrder(), _texture.get(), getProgramState(), _blendFunc, &_quad, 1, transform);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
