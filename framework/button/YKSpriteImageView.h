#pragma once

#include "framework/nodes/YKSprite.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/nodes/NineSliceSprite.h"

// A framework sprite whose picture is drawn by a nine-slice sprite held in
// its protected node, so that it can be stretched with cap insets (scale-9
// on) or scaled as a whole (scale-9 off). With keep content size on, the
// first content size it is given sticks: later pictures and sizes only
// rescale the picture. The engine sprite underneath stays without texture.
// Main thread only.
class YKSpriteImageView : public YKSprite {
public:
    // Autoreleased, or null when initialisation fails.
    static YKSpriteImageView* create();
    static YKSpriteImageView* create(const char* file, bool premultiplied);

    bool init() override;
    // Replaces the nine-slice picture by a fresh, empty one.
    void initScale9Sprite();
    using YKSprite::initWithFile;
    bool initWithFile(const char* file, bool premultiplied) override;
    bool initWithFile(const char* file, const engine::Rect& rect, bool premultiplied) override;
    // Takes the picture just loaded from file: file name, size, colour.
    virtual bool loadTextureAfter(const char* file);

    // The image view loads at once; async is ignored.
    void loadSpriteTexture(bool async) override;
    using YKSprite::loadSpriteTexture;
    void loadLazySpriteTexture() override;
    // The image view has no background loads.
    void asyncLoadCallback(engine::Texture2D* texture, bool release) override {}

    void setContentSize(const engine::Size& size) override;
    // Fits the nine-slice picture to the node's content size.
    void refreshScale9Sprite();
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return _capInsets; }
    void keepContentSize(bool keep) { _keepContentSize = keep; }
    bool isKeepContentSize() const { return _keepContentSize; }
    const engine::Size& getKeptContentSize() const { return _keptContentSize; }
    // The picture's blend function (the engine sprite itself draws nothing).
    void setBlendFunc(const engine::BlendFunc& blend);
    const engine::BlendFunc& getBlendFunc() const;

    void setGrayEnabled(bool gray, bool recursive = false) override;
    // A plain image view with the same picture, size and settings.
    YKBase* clone(bool withTouch, bool plainNodes) override;

    engine::NineSliceSprite* getScale9Sprite() const { return _scale9Sprite.get(); }

protected:
    friend class engine::Creation;
    YKSpriteImageView() = default;

    // Loads file (and rect, when given) into the nine-slice picture.
    bool initScale9FromFile(const char* file, const engine::Rect* rect, bool premultiplied);

private:
    engine::RefPtr<engine::NineSliceSprite> _scale9Sprite;
    bool _scale9Enabled = false;
    engine::Rect _capInsets;
    bool _keepContentSize = false;
    engine::Size _keptContentSize;
};
