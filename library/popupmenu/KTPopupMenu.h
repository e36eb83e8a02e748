#pragma once

#include <vector>

#include "library/toolbar/KTToolbar.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

class YKButton;

// A toolbar with one main button that opens and closes a horizontal and a
// vertical row of further buttons. Opened, the row buttons slide out of the
// main button one step apart, towards the middle of the window; closed, they
// slide back under it and hide, except the fixed ones, which stay beside the
// main button. Every click, the main button's included, reaches the
// toolbar's click callback. Optionally a touch anywhere closes the menu.
// Main thread only.
class KTPopupMenu : public KTToolbar {
public:
    // Action tag of the row buttons' movements; a new movement stops the running one.
    static constexpr int ACTION_TAG_MOVE = 9681;

    // Autoreleased; null when initialisation fails.
    static KTPopupMenu* create(const ClickCallback& onClick);

    ~KTPopupMenu() override;
    // Puts both rows into their closed places at once (the opened flag stays).
    void onEnter() override;
    // The main button toggles the menu; then the toolbar's handling.
    void onMenuButtonClick(engine::Node* node, YKTouchEvent* event) override;
    using KTToolbar::init;
    bool init(const ClickCallback& onClick) override;

    // Adds the main button (see KTToolbar::addButton) and takes its tag and scaled size.
    YKButton* setMainButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix1,
                            const char* selectedSuffix2, int z, int touchPriority);
    // Another button becomes the main one; both rows close at once.
    void setMainButtonTag(int tag);

    // Appends a button to a row; the row order is the order of distance from the main button.
    YKButton* addHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                  const char* selectedSuffix2, int touchPriority);
    YKButton* addVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                const char* selectedSuffix2, int touchPriority);
    // Like the above, and the button stays visible beside the main button when closed.
    YKButton* addFixedHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                       const char* selectedSuffix2, int touchPriority);
    YKButton* addFixedVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                     const char* selectedSuffix2, int touchPriority);
    // addFixedVerticalButton; the unused integer is kept for callers.
    YKButton* setVerticalMoreGameButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                        const char* selectedSuffix2, int unused, int touchPriority);

    // Replaces a row's tags, then closes that row at once.
    void setHorizontalButtonTags(const std::vector<int>& tags);
    void setVerticalButtonTags(const std::vector<int>& tags);
    // Row lengths, fixed buttons included.
    int getHorizontalButtonCount() const { return static_cast<int>(_horizontalTags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(_verticalTags.size()); }

    int getButtonSpace() const { return _buttonSpace; }
    void setButtonSpace(int space) { _buttonSpace = space; }
    bool isAutoCloseMenu() const { return _autoCloseMenu; }
    void setAutoCloseMenu(bool autoClose) { _autoCloseMenu = autoClose; }
    bool isOpened() const { return _opened; }

    // notify reports the main button (null event) to the click callback.
    // Without a main button nothing happens.
    void openMenu(bool notify);
    // Acts when open or when immediately is set (then without animation).
    void closeMenu(bool notify, bool immediately);
    void toggleMenu(bool notify);

    // Removes the button with the tag from the menu; an open menu closes
    // first and the button goes when its closing slide is over.
    void removeItem(int tag);
    // The main button shows its "_opened" picture while open, its plain one while closed.
    void refreshMainItem();

protected:
    friend class engine::Creation;
    KTPopupMenu();

private:
    // Distance between neighbouring buttons of each row, signed towards the window's middle.
    struct Steps {
        engine::Vec2 horizontal;
        engine::Vec2 vertical;
    };
    Steps stepsFrom(YKButton* mainButton) const;

    void _openMenu();
    void _closeMenu(bool animated);
    void openRow(const std::vector<int>& tags, const engine::Vec2& step, YKButton* mainButton);
    void closeRow(const std::vector<int>& tags, const std::vector<int>& fixedTags, const engine::Vec2& step,
                  YKButton* mainButton, bool animated);
    void closeRowsAtOnce();
    YKButton* addRowButton(std::vector<int>& row, const char* file, int tag, float scale, const char* selectedSuffix1,
                           const char* selectedSuffix2, int touchPriority);
    void notifyMainClick();

    int _mainTag = TAG_MENU_MAIN;
    engine::Size _mainSize;
    std::vector<int> _horizontalTags;
    std::vector<int> _verticalTags;
    std::vector<int> _fixedHorizontalTags;
    std::vector<int> _fixedVerticalTags;
    bool _opened = false;
    int _buttonSpace = 10;
    bool _autoCloseMenu = false;
};
