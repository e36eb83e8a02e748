#pragma once

#include <string>

#include "YKSpriteImageView.h"
#include "engine/base/Color.h"
#include "engine/nodes/Label.h"

// The framework's button: an image view with a centred title label, an
// optional click sound, a click animation and an idle animation. Every
// animation scales relative to the X scale saved when the button's scene
// finished entering, and runs under its own action tag. Main thread only.
class YKButton : public YKSpriteImageView {
public:
    // 1: pulse on click; 2: squash while pressed, bounce on release; other: none.
    using ClickAniType = int;
    // 1: periodic pulse; 2: breathing; 3: wobble; other: none.
    using NormalAniType = int;

    static constexpr int TAG_CLICK_PULSE = 6387;
    static constexpr int TAG_IDLE = 6388;
    static constexpr int TAG_JUMP = 6389;
    static constexpr int TAG_SQUASH = 6390;
    static constexpr int TAG_BOUNCE = 6391;

    // Autoreleased, or null when initialisation fails.
    static YKButton* create();
    static YKButton* create(const char* file);

    // Defaults copied into every button made afterwards.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const char* name) { s_defaultClickSoundName = name ? name : ""; }

    // --- title --------------------------------------------------------
    // Makes the (hidden, empty) title label when there is none.
    void checkLabelControl();
    // Shows text, or hides the label for null or "".
    void setTitle(const char* text);
    // Only when there is no label yet: a TTF (or system-font) label.
    void setTitle(const char* text, const char* fontFile, float size, const engine::Color3B& color);
    void setTitleSystemFont(const char* text, const char* fontName, float size, const engine::Color3B& color);
    engine::Label* getTitleControl() const { return _titleLabel; }
    void setTitleFont(const char* fontFile);
    void setTitleColor(const engine::Color3B& color);
    void setTitleFontSize(float size);

    // --- animations ---------------------------------------------------
    void setClickAniType(ClickAniType type);
    void setNormalAniType(NormalAniType type);
    virtual ClickAniType getClickAniType() { return _clickAniType; }
    virtual NormalAniType getNormalAniType() { return _normalAniType; }
    virtual const std::string& getClickSoundName() { return _clickSoundName; }
    virtual void setClickSoundName(const std::string& name) { _clickSoundName = name; }
    // The click pulse; false (nothing done) while one is running.
    bool playClickAniScale();
    // Restarts the idle animation of the idle type.
    void playNormalAni();
    void playJumpAni();
    bool isPressed() const { return _pressed; }

    // --- hooks ----------------------------------------------------------
    void onEnterTransitionDidFinish() override;
    void doEventClick(engine::Node* node, YKTouchEvent* event) override;
    bool doEventTouchAble(engine::Node* node, YKTouchEvent* event) override;
    bool doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) override;
    void doEventTouchEnded(engine::Node* node, YKTouchEvent* event) override;

protected:
    friend class engine::Creation;
    YKButton();

private:
    inline static ClickAniType s_defaultClickAniType = 0;
    inline static NormalAniType s_defaultNormalAniType = 0;
    inline static std::string s_defaultClickSoundName;

    // Adds a freshly made label to the protected node, centred, at z 1.
    void attachTitle(engine::Label* label);
    void runSquash();
    void stopByTag(int tag);

    engine::Label* _titleLabel = nullptr; // held by the protected node
    ClickAniType _clickAniType = 0;
    NormalAniType _normalAniType = 0;
    std::string _clickSoundName;
    bool _pressed = false;
};
