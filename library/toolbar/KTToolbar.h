#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/nodes/YKLayer.h"
#include "engine/events/EventKeyboard.h"

class YKButton;

// A layer of framework buttons that reports every click to one callback,
// and the one receiver of the device's back and menu keys. Every toolbar in
// the running scene hears the keys; one debounce time shared by all toolbars
// lets a single press act once, in the front-most toolbar that can act on it.
// A toolbar also drives the music on/off button. Main thread only.
class KTToolbar : public YKLayer {
public:
    using ClickCallback = std::function<void(engine::Node*, YKTouchEvent*)>;
    using BackKeyCallback = std::function<void()>;

    // Button tags with a fixed role.
    static constexpr int TAG_MENU_MAIN = 3101;
    static constexpr int TAG_MUSIC = 3102;
    static constexpr int TAG_BACK = 3103;
    static constexpr int TAG_CLOSE = 3104;
    static constexpr int TAG_BACK_SECOND = 3105;
    // A key press within this many milliseconds of the last accepted one is ignored.
    static constexpr int64_t KEY_DEBOUNCE_MS = 800;
    // Bridge action telling the Java side about the menu key.
    static constexpr int ACTION_MENU_KEY = 16;

    // Autoreleased; null when initialisation fails.
    static KTToolbar* create(const ClickCallback& onClick);
    // A toolbar without buttons whose back key runs onBackKey; autoreleased,
    // not added to any parent.
    static KTToolbar* createBackKey(const BackKeyCallback& onBackKey);
    // Back-key handling on or off for every toolbar.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }
    static bool isBackKeyEnabled() { return s_backKeyEnabled; }

    ~KTToolbar() override;
    // Refreshes the music button so it matches the stored mute flag.
    void onEnter() override;
    // Handles the back and menu keys (see the class comment).
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);
    // Handler of every button; event is null when the back key pressed it.
    virtual void onMenuButtonClick(engine::Node* node, YKTouchEvent* event);
    using YKLayer::init;
    virtual bool init(const ClickCallback& onClick);

    // A swallowing button from the image file, bound to onMenuButtonClick
    // and added at z.
    YKButton* addButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix1,
                        const char* selectedSuffix2, int z, int touchPriority);
    // The direct child with that tag when it is a button, else null.
    YKButton* getButtonByTag(int tag) const;

    // Reloads the music button's image from the mute flag; no-op without one.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }
    // Empty names mean the default images; they show at the next refresh.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);

    // True lets the back key press the back button while it or an ancestor is hidden.
    void setInvisibleBackKey(bool invisible) { _invisibleBackKey = invisible; }
    void setOnBackKey(const BackKeyCallback& callback) { _onBackKey = callback; }

protected:
    friend class engine::Creation;
    KTToolbar() = default;

private:
    void onBackKeyReleased();
    void onMenuKeyReleased();

    std::string _musicOnFile;
    std::string _musicOffFile;
    ClickCallback _onClick;
    BackKeyCallback _onBackKey;
    bool _invisibleBackKey = false;

    inline static bool s_backKeyEnabled = true;
    inline static int64_t s_keyBackClickedTime = 0;
    inline static int64_t s_keyMenuClickedTime = 0;
};
