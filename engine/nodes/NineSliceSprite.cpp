/*
 * Draws a picture stretched to the node's size while its corners keep their proportions to the
 * picture, by cutting it into a 3x3 grid of quads. Every init path ends in initWithTexture, which
 * stores the texture region and calls rebuild. Changes of size, insets or scale-9 mode call
 * rebuild again, which recomputes the quads and finishes with updateColor. draw only submits the
 * quads already built, so anything that alters the geometry must go through rebuild first. A node
 * without a texture is valid and draws nothing.
 */
#include "engine/nodes/NineSliceSprite.h"

#include <algorithm>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Shaders.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace {

GLProgram* grayProgram() {
    // Built on the first request and then shared by all nodes; the static reference keeps it
    // alive.
    static RefPtr<GLProgram> program =
        GLProgram::createWithByteArrays(shaders::textureColorNoMvpVert, shaders::textureColorGrayFrag);
    return program.get();
}

} // namespace

NineSliceSprite* NineSliceSprite::create() {
    return createAutoreleased<NineSliceSprite>([](NineSliceSprite& node) { return node.init(); });
}
NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    return createAutoreleased<NineSliceSprite>(
        [&](NineSliceSprite& node) { return node.initWithFile(file, capInsets); });
}
NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<NineSliceSprite>(
        [&](NineSliceSprite& node) { return node.initWithSpriteFrame(frame, capInsets); });
}
NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createAutoreleased<NineSliceSprite>([&](NineSliceSprite& node) {
        // The lookup result needs no check here, as initWithSpriteFrame logs and rejects a null
        // frame.
        return node.initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
    });
}

bool NineSliceSprite::init() { return initWithTexture(nullptr, Rect::ZERO, false, Rect::ZERO); }

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false; // the cache has logged why
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false, capInsets);
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) {
        log(LOG_ERROR, "NineSliceSprite", "no sprite frame");
        return false;
    }
    return initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

bool NineSliceSprite::initWithSprite(Sprite* sprite, const Rect& capInsets) {
    if (!sprite || !sprite->getTexture()) {
        log(LOG_ERROR, "NineSliceSprite", "no sprite or sprite without texture");
        return false;
    }
    return initWithTexture(sprite->getTexture(), sprite->getTextureRect(), sprite->isTextureRectRotated(), capInsets);
}

bool NineSliceSprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    // The size of the upright picture, also for a rotated region; uvAt does the turning.
    _originalSize = rect.size;
    // The blend function must match the vertex colours: updateColor multiplies the colour by the
    // opacity under the same condition, with no texture counting as premultiplied.
    _blendFunc = !texture || texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setState(State::NORMAL);
    _capInsets = capInsets;
    // The base version is called so that the quads are not built here and then again by rebuild()
    // below.
    Node::setContentSize(_originalSize);
    rebuild();
    return true;
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    rebuild();
}

void NineSliceSprite::setContentSize(const Size& size) {
    // The quads hold absolute coordinates in node space, so a new size needs new quads and not
    // just a transform.
    Node::setContentSize(size);
    rebuild();
}

void NineSliceSprite::setScale9Enabled(bool enabled) {
    _scale9Enabled = enabled;
    rebuild();
}

void NineSliceSprite::setState(State state) {
    _state = state;
    GLProgram* program = state == State::GRAY
                             ? grayProgram()
                             : ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP);
    // Without a program the node keeps the one it had. The state changes only the shader, so the
    // quads stay as they are.
    if (program) setGLProgram(program);
}

// Maps a point of the upright picture, in pixels from its top left, to texture coordinates. In a
// rotated region the picture's x runs down the texture and its y runs from right to left. For a
// 30x40 picture at (10, 20) in a 100x100 texture, point (0, 0) maps to (0.5, 0.2) and (30, 40) to
// (0.1, 0.5). Needs a texture, which rebuild() checks before calling.
Tex2F NineSliceSprite::uvAt(float x, float y) const {
    float w = float(_texture->getPixelsWide()), h = float(_texture->getPixelsHigh());
    if (_rotated) return {(_rect.origin.x + (_rect.size.height - y)) / w, (_rect.origin.y + x) / h};
    return {(_rect.origin.x + x) / w, (_rect.origin.y + y) / h};
}

void NineSliceSprite::rebuild() {
    // Reset before the checks, so a node with no texture or an empty size ends up with nothing to
    // draw instead of stale quads.
    _quadCount = 0;
    const Size& size = getContentSize();
    float ow = _originalSize.width, oh = _originalSize.height;
    if (!_texture || ow <= 0 || oh <= 0 || size.width <= 0 || size.height <= 0) return;
    // Source columns and rows, in picture pixels (rows from the top).
    Rect insets = _capInsets;
    // Insets that are empty or reach outside the picture are replaced by its middle third: a 90x60
    // picture gets (30, 20, 30, 20). The stored _capInsets stay unchanged.
    if (insets.size.width <= 0 || insets.size.height <= 0 || insets.getMaxX() > ow || insets.getMaxY() > oh ||
        insets.origin.x < 0 || insets.origin.y < 0) {
        insets = Rect(ow / 3, oh / 3, ow / 3, oh / 3);
    }
    float srcX[4] = {0, insets.getMinX(), insets.getMaxX(), ow};
    float srcY[4] = {0, insets.getMinY(), insets.getMaxY(), oh};
    // Destination edges; corners shrink together when the size is too small for them.
    float left = srcX[1], right = ow - srcX[2], top = srcY[1], bottom = oh - srcY[2];
    // With side columns of 30 and 30 and a width of 40, the factor is 2/3, so each side becomes
    // about 20 wide and the middle vanishes. The divisor cannot be zero, as the sum is then larger
    // than a positive size.
    float kx = left + right > size.width ? size.width / (left + right) : 1.f;
    float ky = top + bottom > size.height ? size.height / (top + bottom) : 1.f;
    float dstX[4] = {0, left * kx, size.width - right * kx, size.width};
    float dstYTop[4] = {0, top * ky, size.height - bottom * ky, size.height}; // from the top
    // Plain stretching reuses the grid: with the inner edges at 0, the last column and row span
    // the whole picture, and the loop below emits that single quad.
    if (!_scale9Enabled) {
        srcX[1] = srcX[2] = 0;
        dstX[1] = dstX[2] = 0;
        srcY[1] = srcY[2] = 0;
        dstYTop[1] = dstYTop[2] = 0;
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!_scale9Enabled && (row < 2 || col < 2)) continue;
            float x0 = dstX[col], x1 = dstX[col + 1];
            // Rows are counted from the top but node space has y up, so they are flipped: at
            // height 100, a top row of 0 to 20 covers y from 100 down to 80.
            float yTop = size.height - dstYTop[row], yBottom = size.height - dstYTop[row + 1];
            // Collapsed cells are skipped, so _quadCount runs from 0 to 9 and the filled quads
            // stay contiguous.
            if (x1 <= x0 || yTop <= yBottom) continue;
            V3F_C4B_T2F_Quad& q = _quads[_quadCount++];
            q.bl.vertices = {x0, yBottom, 0};
            q.br.vertices = {x1, yBottom, 0};
            q.tl.vertices = {x0, yTop, 0};
            q.tr.vertices = {x1, yTop, 0};
            q.tl.texCoords = uvAt(srcX[col], srcY[row]);
            q.tr.texCoords = uvAt(srcX[col + 1], srcY[row]);
            q.bl.texCoords = uvAt(srcX[col], srcY[row + 1]);
            q.br.texCoords = uvAt(srcX[col + 1], srcY[row + 1]);
        }
    }
    // Quads that have just come into use carry no current colour yet, so it is written after the
    // count is final.
    updateColor();
}

void NineSliceSprite::updateColor() {
    const Color3B& c = getDisplayedColor();
    uint8_t o = getDisplayedOpacity();
    bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
    // The product is computed as int before the narrowing, so it cannot overflow: red 200 at
    // opacity 128 gives 25600 / 255 = 100.
    Color4B color = premultiplied ? Color4B(uint8_t(c.r * o / 255), uint8_t(c.g * o / 255), uint8_t(c.b * o / 255), o)
                                  : Color4B(c.r, c.g, c.b, o);
    for (size_t i = 0; i < _quadCount; ++i)
        _quads[i].tl.colors = _quads[i].tr.colors = _quads[i].bl.colors = _quads[i].br.colors = color;
}

void NineSliceSprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || !_texture || _quadCount == 0) return;
    // The command is a member because the renderer receives its address, which must outlive this
    // call. It is filled anew on each draw with the current transform, blend function and quad
    // count.
    _quadCommand.init(getGlobalZOrder(), _texture.get(), getProgramState(), _blendFunc, _quads, _quadCount, transform);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
