#pragma once

#include <cstdint>
#include <functional>

#include "framework/nodes/YKLayer.h"

namespace engine {
class LayerColor;
} // namespace engine

class KTToolbar;

// How a dialog opens and closes. Other values animate nothing in the base
// class; subclasses may give them a meaning.
enum KTModalDialogAnimationType {
    KTModalDialogAnimationPop = 1,  // the content overshoots and undershoots its size
    KTModalDialogAnimationZoom = 2, // the content grows with an ease-back curve
};

// The base of every dialog: one content node (a framework node, usually a
// layout layer) over a full-window black mask. The dialog swallows every
// touch outside the content while visible, opens and closes the content
// with a canned animation and closes on the device's back key through a
// back-key toolbar of its own, so the top dialog closes first. Main thread only.
class KTModalDialog : public YKLayer {
public:
    using DialogCallback = std::function<void(KTModalDialog*)>;

    // close(CLOSE_AS_OPENED): close with the type the dialog was opened with.
    static constexpr int CLOSE_AS_OPENED = -1;

    // Autoreleased and hidden; the caller adds it to a parent before show.
    // Null when initialisation fails (a null content among others).
    static KTModalDialog* create(YKBase* content, bool autoRemove);

    ~KTModalDialog() override;
    void onEnterTransitionDidFinish() override;

    // Runs the close callback.
    virtual void doEventClosed();
    // Back key and tap outside: presses the content's back (3103) or close
    // (3104) button when it has a click callback, else closes the dialog.
    virtual void invokeOrClose();
    // Hides the dialog after the close animation; removes it when auto-removing.
    virtual void doCloseHide();
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    // Marks the dialog shown and runs the shown callback.
    virtual void onDialogShown();
    virtual void doShowMaskLayer();
    virtual void doHideMaskLayer();
    using YKLayer::init;
    virtual bool init(YKBase* content, bool autoRemove);
    // Claims a touch outside the content while visible and enabled, and any
    // touch while closing.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void show(KTModalDialogAnimationType type) { show(static_cast<int>(type)); }
    // Ignored while the dialog is visible.
    virtual void show(int type);
    // Ignored while the content is disabled (not open, or already closing).
    virtual void close(int type);

    bool isShowing() const { return isVisible(); }
    bool isShown() const { return isVisible() && _shown; }
    engine::Node* getContentNode() const { return _content ? _content->nodeInstance() : nullptr; }
    engine::LayerColor* getMaskLayer() const { return _mask; }
    KTToolbar* getBackKeyToolbar() const { return _backKeyToolbar; }

    // Take effect at the next fade.
    void setMaskOpacity(uint8_t opacity) { _maskOpacity = opacity; }
    void setMaskDuration(float seconds) { _maskDuration = seconds; }

    void setOnDialogShown(const DialogCallback& callback) { _shownCallback = callback; }
    void setOnDialogClose(const DialogCallback& callback) { _closeCallback = callback; }
    // Fires on a click outside the content.
    void setOnClickOutside(const TouchCallback& callback);
    void setClickOutsideClose(bool close);
    // True gives the dialog its back-key toolbar, false takes it away.
    void setKeyEscapeClose(bool close);

protected:
    friend class engine::Creation;
    KTModalDialog() = default;

    YKBase* _content = nullptr; // a child of the dialog
    uint8_t _maskOpacity = 150;
    float _maskDuration = 0.5f;
    bool _autoRemove = false;
    bool _shown = false;
    KTToolbar* _backKeyToolbar = nullptr; // a child of the dialog, or null
    engine::LayerColor* _mask = nullptr;  // a child of the dialog
    int _shownAnimationType = 0;
    DialogCallback _closeCallback;
    DialogCallback _shownCallback;

private:
    void stretchMaskOverWindow();
};
