#pragma once

#include <cstdint>
#include <string>

#include "YKFrameworkNode.h"
#include "engine/base/Rect.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
} // namespace engine

// The framework's sprite: an engine sprite with the YKBase mixin. It
// remembers the file (or sprite-frame name) its picture comes from, so the
// texture can be loaded later, in the background, unloaded to the
// placeholder "base/none.png" and reloaded, and swapped for variants named
// by a file-name suffix (the press and disabled looks). Texture changes keep
// the anchor point, colour, opacity, flips and the grey state. The latest
// texture request wins: a background load that finishes after a newer
// texture was set is dropped.
class YKSprite : public YKFrameworkNode<engine::Sprite> {
public:
    static constexpr const char* PLACEHOLDER_FILE = "base/none.png";

    // All autoreleased, or null when their initialisation fails.
    static YKSprite* create();
    static YKSprite* create(const char* file, bool premultiplied);
    static YKSprite* spriteWithFile(const char* file) { return create(file, true); }
    static YKSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // Remembers name as the file name; null when the cache has no such frame.
    static YKSprite* createWithSpriteFrameName(const char* name);
    // Empty, taking a later file name as a sprite-frame name.
    static YKSprite* createWithSpriteFrame();
    static YKSprite* createWithTexture(engine::Texture2D* texture, const char* file);
    // Shows the placeholder and remembers file for a later loadSpriteTexture.
    static YKSprite* spriteWithoutLoad(const char* file);

    bool initWithSpriteFrame(engine::SpriteFrame* frame) override;
    bool initWithSpriteFrameName(const std::string& name) override;
    using engine::Sprite::initWithFile;
    // premultiplied false decodes the file without premultiplying alpha.
    virtual bool initWithFile(const char* file, bool premultiplied);
    virtual bool initWithFile(const char* file, const engine::Rect& rect, bool premultiplied);
    using engine::Sprite::initWithTexture;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    using engine::Sprite::setTexture;
    void setTexture(engine::Texture2D* texture) override;

    // Applies a loaded texture keeping the look (null: nothing shown
    // changes); release balances the retain of a background load.
    virtual void asyncLoadCallback(engine::Texture2D* texture, bool release);
    // Balances the retain of a failed background load.
    virtual void asyncLoadFailCallback();
    // Shows the placeholder; the sprite counts as not loaded.
    virtual void loadLazySpriteTexture();

    // Loads the remembered file unless loaded already.
    void loadSpriteTexture(bool async) override;
    // Remembers file and loads it (premultiplied false only applies to
    // synchronous loads).
    virtual void loadSpriteTexture(const char* file, bool async, bool premultiplied);
    void loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) override;
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override;
    // Shows the placeholder, keeping the anchor point and the file name.
    void unloadSpriteTexture() override;
    bool isSpriteLoaded() const { return _loaded; }
    const char* getSpriteFileName() const { return _fileName.c_str(); }
    void setSpriteFileName(const char* file) { _fileName = file ? file : ""; }
    bool isSpriteFrameName() const { return _frameName; }

    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectInNode() override;

    // Also swaps to (from) the disabled variant when one is set.
    void setEnabled(bool enabled, bool recursive = false) override;
    YKBase* clone(bool withTouch, bool plainNodes) override;

    int getYKInstanceType() const override { return TYPE_SPRITE; }

protected:
    friend class engine::Creation;
    YKSprite() = default;
    // For subclasses that draw their picture themselves (the image view).
    void setSpriteLoaded(bool loaded) { _loaded = loaded; }

private:
    // Loads the remembered image file, at once or in the background.
    void loadImageFile(bool async);

    std::string _fileName;
    bool _loaded = true;
    bool _frameName = false;
    // Counts texture changes and background requests; a background result
    // applies only while it is still the latest.
    uint64_t _textureGeneration = 0;
};
