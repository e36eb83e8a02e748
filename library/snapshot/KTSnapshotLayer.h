#pragma once

#include <string>
#include <vector>

#include "framework/nodes/YKLayer.h"

namespace engine {
class Texture2D;
} // namespace engine

class YKButton;
class YKSprite;

// The older, self-drawn screenshot layer: the frame "snapshotBg.png" fitted
// to the window and the picture's proportions, the picture in it, a close
// button (tag 3104) at its corner and a row of share buttons under the
// picture, with an optional camera flash ("snapshotEffect.png"). Hidden
// after init, visible from show until hide, reusable. The back key hides it.
// Main thread only.
class KTSnapshotLayer : public YKLayer {
public:
    // Autoreleased; null when initialisation fails.
    static KTSnapshotLayer* create(const TouchCallback& onClick);
    using YKLayer::init;
    virtual bool init(const TouchCallback& onClick);
    void onEnter() override;

    // A button over the frame at z 2, disabled until the layer shows; tag
    // 3104 makes it the close button. At (x, y) unless both are 0.
    YKButton* addButton(const char* file, int tag, float scale, float x, float y, const char* selectedSuffix1,
                        const char* selectedSuffix2, int touchPriority);

    // Shows the picture in the frame; nothing without a picture.
    void show(engine::Texture2D* texture, bool withEffect);
    void snapShow(engine::Node* node, const engine::Rect& rect, bool withEffect, bool frameSize);
    void snapShow(engine::Node* node, bool withEffect, bool frameSize);
    void snapShow(const std::string& imagePath, bool withEffect);
    // Hides the layer; with notify the callback hears the close button.
    void hide(bool notify);
    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }
    void onButtonClick(engine::Node* node, YKTouchEvent* event);

    void setOnButtonClick(const TouchCallback& callback) { _buttonCallback = callback; }
    void setScaleToWidth(float scale) { _scaleToWidth = scale; }
    void setScaleToHeight(float scale) { _scaleToHeight = scale; }
    YKSprite* getSnapshotSprite() const { return _snapshotSprite; }
    YKSprite* getFrame() const { return _frame; }
    YKSprite* getEffectSprite() const { return _effectSprite; }
    YKButton* getCloseButton() const { return _closeButton; }
    const std::vector<YKButton*>& getButtons() const { return _buttons; }

protected:
    friend class engine::Creation;
    KTSnapshotLayer() = default;

private:
    void placeButtons(const engine::Rect& frame, const engine::Rect& picture, float frameScaleY);

    float _scaleToWidth = 1;
    float _scaleToHeight = 1;
    bool _firstEnter = true;
    YKSprite* _snapshotSprite = nullptr; // children of the layer
    YKSprite* _effectSprite = nullptr;
    YKSprite* _frame = nullptr;
    YKButton* _closeButton = nullptr;
    std::vector<YKButton*> _buttons;
    TouchCallback _buttonCallback;
};
