#pragma once

#include <functional>
#include <string>

#include "library/dialog/KTModalDialog.h"
#include "engine/base/CreateAutoreleased.h"

class YKLayerJsonEx;

// The base of the game's dialogs: a modal dialog whose content is a game
// layout, centred on the window and scaled to the screen height, with the
// conventional "close" and "confirm" buttons. A click on either makes the
// button not click-able, runs its callback and closes the dialog. The
// back key does not close these dialogs unless a subclass turns it on.
class FBModalDialog : public KTModalDialog {
public:
    using ButtonCallback = std::function<void(FBModalDialog*)>;

    static constexpr const char* CLOSE_BUTTON = "close";
    static constexpr const char* CONFIRM_BUTTON = "confirm";
    static constexpr const char* BUTTON_SOUND = "Common:button";
    // The game's dialogs sit above everything of the scene they open on.
    static constexpr int DIALOG_Z = 9999;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    using KTModalDialog::show;
    void show(KTModalDialogAnimationType type) override;

    virtual YKLayerJsonEx* getLayerJson() const { return _layerJson; }
    // Replaces the stored pointer only.
    virtual void setLayerJson(YKLayerJsonEx* layer) { _layerJson = layer; }
    // Wires the "close" (given tag 3104) and "confirm" buttons; either may be missing.
    virtual void initButtonEvent();
    virtual void onClickClose(engine::Node* node, YKTouchEvent* event);
    virtual void onClickConfirm(engine::Node* node, YKTouchEvent* event);
    // Closes with the opening animation, then purges the engine's caches.
    virtual void closeMySelf();
    using KTModalDialog::init;
    // Loads the layout, wires the buttons and turns the back-key close off.
    virtual bool init(const std::string& path);
    virtual bool initFromJsonFile(const std::string& path);

    void setOnConfirmCallBack(const ButtonCallback& callback) { _confirmCallback = callback; }
    void setOnCloseCallBack(const ButtonCallback& callback) { _closeButtonCallback = callback; }
    void doEventClickConfirm();
    void doEventClickClose();

protected:
    FBModalDialog() = default;

    // A new dialog loaded from its layout: autoreleased and hidden, or null
    // when the layout cannot be loaded.
    template <class Dialog>
    static Dialog* loaded(const std::string& layout) {
        return engine::createAutoreleased<Dialog>([&](Dialog& dialog) { return dialog.init(layout); });
    }
    // Adds the dialog to the parent at z 9999 and opens it with the zoom;
    // null, and nothing shown, when either is missing.
    template <class Dialog>
    static Dialog* opened(Dialog* dialog, engine::Node* parent) {
        if (!dialog || !parent) return nullptr;
        addAndZoomIn(dialog, parent);
        return dialog;
    }

    int _dialogValue = 0; // free for subclasses; nothing here reads it

private:
    static void addAndZoomIn(FBModalDialog* dialog, engine::Node* parent);

    YKLayerJsonEx* _layerJson = nullptr; // the content node, owned by the scene graph
    ButtonCallback _confirmCallback;
    ButtonCallback _closeButtonCallback;
};
