#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A textured quad. Every initialiser ends in the virtual
// initWithTexture(texture, rect, rotated), which resets the texture rectangle,
// content size, anchor (centre), colour, opacity, flips, blend function and
// program, and keeps children, position and scale. A sprite without a texture
// is 0x0 and draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Changes the texture only (the rectangle stays); the blend function and
    // opacity-modifies-RGB follow the texture's premultiplied flag.
    virtual void setTexture(Texture2D* texture);
    // Loads the file and shows all of it.
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }

    // Rectangle of the texture in pixels (origin top-left).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Position of the drawn rectangle inside the content (trim offset).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // With it on, vertex colours are multiplied by the opacity (for
    // premultiplied textures).
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    Sprite() = default;

    void updateColor() override;
    void updateBlendFunc();
    void setTextureCoords(const Rect& rect);
    void setVertexRect(const Rect& rect);
    void updatePoly();

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffsetPositionFromCenter;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = true;
    V3F_C4B_T2F_Quad _quad;
    QuadCommand _quadCommand;
};

} // namespace engine
