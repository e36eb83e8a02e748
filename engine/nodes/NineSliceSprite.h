#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

// A picture cut into nine quads by cap insets (a rectangle inside the
// picture, origin top-left, marking the stretchable centre; zero insets mean
// thirds). Corners keep their size, edges stretch along one axis, the centre
// along both; with slicing disabled the picture is one stretched quad.
// Colour and opacity cascade.
class NineSliceSprite : public Node {
public:
    enum class State { NORMAL, GRAY };

    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    // Takes the sprite's texture, rectangle and rotation.
    virtual bool initWithSprite(Sprite* sprite, const Rect& capInsets);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The size of the picture before stretching.
    const Size& getOriginalSize() const { return _originalSize; }
    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    // GRAY draws through a grey program.
    void setState(State state);
    State getState() const { return _state; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    Texture2D* getTexture() const { return _texture.get(); }
    size_t getQuadCount() const { return _quadCount; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    NineSliceSprite() = default;
    void updateColor() override;

private:
    void rebuild();
    Tex2F uvAt(float x, float y) const; // x, y from the picture's top-left

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Rect _capInsets;
    Size _originalSize;
    bool _scale9Enabled = true;
    State _state = State::NORMAL;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    V3F_C4B_T2F_Quad _quads[9];
    size_t _quadCount = 0;
    QuadCommand _quadCommand;
};

} // namespace engine
