#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// A rectangle of a texture (in pixels, origin top-left), possibly stored
// rotated 90 degrees clockwise, with the trim offset and untrimmed size of the
// original picture. A frame made from a file name loads its texture on first use.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    const Rect& getRectInPixels() const { return _rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }
    const Size& getOriginalSizeInPixels() const { return _originalSize; }

    // Loads the texture from the file name on first call (null if it fails).
    Texture2D* getTexture();
    void setTexture(Texture2D* texture) { _texture = texture; }
    const std::string& getTextureFilename() const { return _textureFilename; }

    SpriteFrame* clone() const;

private:
    friend class Creation;
    SpriteFrame() = default;
    static SpriteFrame* make(Texture2D* texture, const std::string& filename, const Rect& rect, bool rotated,
                             const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> _texture;
    std::string _textureFilename;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
