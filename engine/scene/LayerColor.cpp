/*
 * Draws a rectangle in one colour, or in a gradient between two, as a single quad over the shared
 * white texture. setContentSize() writes the quad's corners, updateColor() its corner colours, and
 * draw() submits the result with the node's transform. The gradient keeps its start colour as the
 * node's own colour and has its own updateColor() to mix in the end colour, leaving the rest to
 * the plain layer.
 */
#include "engine/scene/LayerColor.h"

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/WhiteTexture.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>([](LayerColor& layer) { return layer.init(); });
}
LayerColor* LayerColor::create(const Color4B& color) {
    return createAutoreleased<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}
LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // The corner colours are not multiplied by their alpha, so blending has to do it.
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    _quad.bl.texCoords = {0, 1};
    _quad.br.texCoords = {1, 1};
    _quad.tl.texCoords = {0, 0};
    _quad.tr.texCoords = {1, 0};
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::TEXTURE_COLOR_NO_MVP));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Layer::init() has already sized the node to the window, so the requested size must come
    // after it.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    _quad.bl.vertices = {0, 0, 0};
    _quad.br.vertices = {size.width, 0, 0};
    _quad.tl.vertices = {0, size.height, 0};
    _quad.tr.vertices = {size.width, size.height, 0};
}

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::updateColor() {
    const Color3B& c = getDisplayedColor();
    Color4B color(c.r, c.g, c.b, getDisplayedOpacity());
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    const Size& size = getContentSize();
    if (!renderer || size.width <= 0 || size.height <= 0) return;
    // The command gets the address of _quad, and the renderer that of the command, so both are
    // members that outlive this call.
    _quadCommand.init(getGlobalZOrder(), whiteTexture(), getProgramState(), _blendFunc, &_quad, 1, transform);
    renderer->addCommand(&_quadCommand);
}

LayerGradient* LayerGradient::create() {
    return createAutoreleased<LayerGradient>([](LayerGradient& layer) { return layer.init(); });
}
LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return createAutoreleased<LayerGradient>([&](LayerGradient& layer) { return layer.initWithColor(start, end); });
}
LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    return createAutoreleased<LayerGradient>(
        [&](LayerGradient& layer) { return layer.initWithColor(start, end, vector); });
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Vec2(0, -1));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    // These fields are set before the base initialiser so that a colour update during it sees
    // them. The base gets alpha 255 because the start alpha is applied from _startOpacity; passing
    // it here as well would count it twice.
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _vector = vector;
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

void LayerGradient::setStartColor(const Color3B& color) { setColor(color); }

void LayerGradient::setEndColor(const Color3B& color) {
    _endColor = color;
    updateColor();
}

void LayerGradient::setStartOpacity(uint8_t opacity) {
    _startOpacity = opacity;
    updateColor();
}

void LayerGradient::setEndOpacity(uint8_t opacity) {
    _endOpacity = opacity;
    updateColor();
}

void LayerGradient::setVector(const Vec2& vector) {
    _vector = vector;
    updateColor();
}

void LayerGradient::setCompressedInterpolation(bool compress) {
    _compressedInterpolation = compress;
    updateColor();
}

// Gives each corner a mix of start (t = 1) and end (t = 0) by its position along _vector. With (0,
// -1) and no compression, the top corners get t = (1.414 + 1) / 2.828 = 0.85 and the bottom ones
// 0.15. A zero vector has no direction, so the old corner colours stay.
void LayerGradient::updateColor() {
    float h = _vector.length();
    if (h == 0) return;
    const float c = std::sqrt(2.0f);
    Vec2 u(_vector.x / h, _vector.y / h);
    // Scales u so that |x| + |y| is the square root of 2, which takes the extreme corners to t = 0
    // and 1: (0, -1) becomes (0, -1.414), giving 1 at the top and 0 at the bottom. A 45-degree
    // vector already reaches them and is unchanged.
    if (_compressedInterpolation) {
        float h2 = 1 / (std::fabs(u.x) + std::fabs(u.y));
        u = u * (h2 * c);
    }
    float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B& s = getDisplayedColor();
    // The node's opacity scales both end alphas: _startOpacity 200 with displayed opacity 51 gives
    // 200 * 0.2 / 255 = 0.157.
    Color4F S(s.r / 255.f, s.g / 255.f, s.b / 255.f, _startOpacity * opacity / 255.f);
    Color4F E(_endColor.r / 255.f, _endColor.g / 255.f, _endColor.b / 255.f, _endOpacity * opacity / 255.f);
    auto mix = [&](float t) {
        return Color4B(
            Color4F(E.r + (S.r - E.r) * t, E.g + (S.g - E.g) * t, E.b + (S.b - E.b) * t, E.a + (S.a - E.a) * t));
    };
    _quad.bl.colors = mix((c + u.x + u.y) / (2.0f * c));
    _quad.br.colors = mix((c - u.x + u.y) / (2.0f * c));
    _quad.tl.colors = mix((c + u.x - u.y) / (2.0f * c));
    _quad.tr.colors = mix((c - u.x - u.y) / (2.0f * c));
}

} // namespace engine
