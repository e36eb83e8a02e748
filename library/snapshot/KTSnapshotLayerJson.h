#pragma once

#include <string>

#include "library/dialog/KTModalDialog.h"

namespace engine {
class Texture2D;
} // namespace engine

class YKLayerJson;
class YKSprite;

// A modal dialog that shows a screenshot inside a frame drawn by a layout
// file: the picture fills the layout's "pic" area, "mainLayer" is stretched
// to the picture's proportions (the "close" button and the "button..." share
// buttons are scaled back so they keep their look), and the frame "bg" is
// shrunk to fit the visible area. The timelines "aniFlash", then "aniShow"
// open it and "aniClose" closes it; the mask darkens over "aniShow" and
// lightens over "aniClose". A missing or empty timeline finishes its step at
// once. Main thread only.
class KTSnapshotLayerJson : public KTModalDialog {
public:
    // Opens the layout over the texture at z in parent (the running scene
    // when null) and shows it; the dialog removes itself after closing.
    // Null (one log line) when the layout, its "pic", "mainLayer" or "bg"
    // is missing, the texture is missing or empty, or there is no scene.
    static KTSnapshotLayerJson* snapShow(const std::string& layoutFile, engine::Texture2D* texture,
                                         engine::Node* parent = nullptr, int z = 0);
    // The same over the picture file, kept as the last screenshot.
    static KTSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& imagePath,
                                         engine::Node* parent = nullptr, int z = 0);

    void doEventClosed() override;
    void doCloseHide() override {}
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    void doShowMaskLayer() override {}
    void doHideMaskLayer() override;
    using KTModalDialog::init;
    virtual bool init(const std::string& layoutFile, engine::Texture2D* texture);

    // Every "button..." node clicks into callback, with its first child's box
    // in its touch area; the "close" node also reaches it, with a null event,
    // when the dialog closes.
    void setOnButtonClick(const TouchCallback& callback);
    // Sets the text of the layout's label of that key; nothing without one.
    void setButtonLabelString(const std::string& labelKey, const std::string& text);

    YKLayerJson* getLayerJson() const { return _layerJson; }
    YKSprite* getPictureSprite() const { return _pictureSprite; }

    static constexpr const char* ANI_FLASH = "aniFlash";
    static constexpr const char* ANI_SHOW = "aniShow";
    static constexpr const char* ANI_CLOSE = "aniClose";

protected:
    friend class engine::Creation;
    KTSnapshotLayerJson() = default;

private:
    // Plays the named timeline once and then runs next; next runs at once
    // when the layout has no such timeline or it has no length.
    void playStep(const char* name, const std::function<void()>& next);
    // The share buttons: every node whose key starts with "button".
    template <typename Visit>
    void forEachButton(Visit visit) const;
    bool placePicture(engine::Texture2D* texture);
    void fitIntoVisibleArea();

    YKLayerJson* _layerJson = nullptr;
    YKSprite* _pictureSprite = nullptr;
    TouchCallback _buttonCallback;
};
