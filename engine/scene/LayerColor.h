#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (straight alpha, blended
// SRC_ALPHA / ONE_MINUS_SRC_ALPHA by default). Window-sized unless given a size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void setContentSize(const Size& size) override;
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    LayerColor() = default;
    void updateColor() override;

    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    V3F_C4B_T2F_Quad _quad;
    QuadCommand _quadCommand;
};

// A layer shaded from a start colour and opacity to an end colour and
// opacity along a vector (default (0, -1): start at the top).
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    using LayerColor::initWithColor;
    virtual bool initWithColor(const Color4B& start, const Color4B& end);
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color3B& color);
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& color);
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(uint8_t opacity);
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity);
    uint8_t getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& vector);
    const Vec2& getVector() const { return _vector; }
    // With it on (the default) the colours stretch over the whole layer
    // for diagonal vectors too.
    void setCompressedInterpolation(bool compress);
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

protected:
    friend class Creation;
    LayerGradient() = default;
    void updateColor() override;

private:
    Color3B _endColor;
    uint8_t _startOpacity = 255;
    uint8_t _endOpacity = 255;
    Vec2 _vector{0, -1};
    bool _compressedInterpolation = true;
};

} // namespace engine
