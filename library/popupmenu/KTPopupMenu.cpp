/*
 * Lays out and animates one main button and two rows of further buttons. The rows are kept as
 * lists of tags and looked up as buttons on each use, so a tag without a button is skipped.
 * Opening and closing both take their distances from stepsFrom, hand the row work to openRow and
 * closeRow, and finish with refreshMainItem, which reads _opened; the flag therefore has to change
 * first. Slides carry one common action tag, so a new movement replaces a running one. The public
 * methods wrap these steps and decide whether the click callback hears of them.
 */
#include "KTPopupMenu.h"

#include <algorithm>

#include "framework/button/YKButton.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"

namespace {

// Shorter than the delay below, so a removed button ends its slide (0.2 of 0.5 seconds) before it
// goes.
constexpr float kSlideSeconds = 0.2f;
// A removed button of an open menu goes once its closing slide is over.
constexpr float kRemoveDelaySeconds = 0.5f;

// Erases one entry only: a tag listed twice keeps its later entry, and an unlisted tag changes
// nothing.
void eraseFirst(std::vector<int>& tags, int tag) {
    auto it = std::find(tags.begin(), tags.end(), tag);
    if (it != tags.end()) tags.erase(it);
}

} // namespace

KTPopupMenu* KTPopupMenu::create(const ClickCallback& onClick) {
    return engine::createAutoreleased<KTPopupMenu>([&](KTPopupMenu& menu) { return menu.init(onClick); });
}

// The back key may press a back button that sits hidden in a closed row.
KTPopupMenu::KTPopupMenu() { setInvisibleBackKey(true); }

KTPopupMenu::~KTPopupMenu() = default;

bool KTPopupMenu::init(const ClickCallback& onClick) {
    if (!KTToolbar::init(onClick)) return false;
    // The menu sees every touch in the window and never takes one away from
    // the nodes below it.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setCustomizeTouchRect(engine::Rect(0, 0, win.width, win.height), false);
    setOnTouchAble([this](engine::Node*, YKTouchEvent*) {
        // closeMenu returns early on a closed menu here, because immediately is false, so such a
        // touch reports nothing to the click callback.
        if (_autoCloseMenu) closeMenu(true, false);
        return false;
    });
    return true;
}

// With a main button present the menu enters closed, _opened included; without one the rows stay
// as they are.
void KTPopupMenu::onEnter() {
    KTToolbar::onEnter();
    closeRowsAtOnce();
}

YKButton* KTPopupMenu::setMainButton(const char* file, float x, float y, int tag, float scale,
                                     const char* selectedSuffix1, const char* selectedSuffix2, int z,
                                     int touchPriority) {
    // Set before the button is created, so the new tag stays in force even when addButton fails.
    _mainTag = tag;
    YKButton* button = addButton(file, x, y, tag, scale, selectedSuffix1, selectedSuffix2, z, touchPriority);
    if (!button) return nullptr;
    // The size is measured here only, with the scale of this moment. A button 100 wide at scale
    // 0.5 counts as 50, which with the default space of 10 makes a step of 60. setMainButtonTag
    // and later scaling leave the value as it is.
    const engine::Size size = button->getContentSize();
    _mainSize = engine::Size(size.width * button->getScaleX(), size.height * button->getScaleY());
    return button;
}

void KTPopupMenu::setMainButtonTag(int tag) {
    _mainTag = tag;
    closeRowsAtOnce();
}

YKButton* KTPopupMenu::addRowButton(std::vector<int>& row, const char* file, int tag, float scale,
                                    const char* selectedSuffix1, const char* selectedSuffix2, int touchPriority) {
    // The tag is listed even when the button can't be created; it then counts in the row length
    // but takes no place. The position 0, 0 below is provisional until the next opening or closing
    // of the rows, entering the scene included.
    row.push_back(tag);
    return addButton(file, 0, 0, tag, scale, selectedSuffix1, selectedSuffix2, 0, touchPriority);
}

YKButton* KTPopupMenu::addHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                           const char* selectedSuffix2, int touchPriority) {
    return addRowButton(_horizontalTags, file, tag, scale, selectedSuffix1, selectedSuffix2, touchPriority);
}

YKButton* KTPopupMenu::addVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                         const char* selectedSuffix2, int touchPriority) {
    return addRowButton(_verticalTags, file, tag, scale, selectedSuffix1, selectedSuffix2, touchPriority);
}

YKButton* KTPopupMenu::addFixedHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                                const char* selectedSuffix2, int touchPriority) {
    // A fixed button is in two lists: its place among the row tags gives the open position, its
    // place among the fixed tags the closed one. In a row 1, 2, 3 where only 2 is fixed, button 2
    // stands two steps out when open and one step out when closed.
    _fixedHorizontalTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, selectedSuffix1, selectedSuffix2, touchPriority);
}

YKButton* KTPopupMenu::addFixedVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                              const char* selectedSuffix2, int touchPriority) {
    _fixedVerticalTags.push_back(tag);
    return addVerticalButton(file, tag, scale, selectedSuffix1, selectedSuffix2, touchPriority);
}

YKButton* KTPopupMenu::setVerticalMoreGameButton(const char* file, int tag, float scale, const char* selectedSuffix1,
                                                 const char* selectedSuffix2, int /*unused*/, int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, selectedSuffix1, selectedSuffix2, touchPriority);
}

// The fixed tags are not touched, so a tag marked fixed earlier is still fixed if the new list
// holds it. Buttons whose tags drop out are no longer moved or hidden with the row. The closing
// covers both rows.
void KTPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
    _horizontalTags = tags;
    closeRowsAtOnce();
}

void KTPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
    _verticalTags = tags;
    closeRowsAtOnce();
}

void KTPopupMenu::notifyMainClick() {
    // Without a main button there is nothing to report.
    if (YKButton* mainButton = getButtonByTag(_mainTag)) {
        // The click callback may remove the main button; this reference holds it until the call
        // returns.
        engine::RefPtr<YKButton> keep(mainButton);
        // Names the base version on purpose: the override in this class would toggle the menu
        // again.
        KTToolbar::onMenuButtonClick(mainButton, nullptr);
    }
}

void KTPopupMenu::openMenu(bool notify) {
    if (_opened || !getButtonByTag(_mainTag)) return;
    _openMenu();
    if (notify) notifyMainClick();
}

void KTPopupMenu::closeMenu(bool notify, bool immediately) {
    // With immediately set, a closed menu is laid out again too, and reported if notify is set.
    if (!_opened && !immediately) return;
    _closeMenu(!immediately);
    if (notify) notifyMainClick();
}

void KTPopupMenu::toggleMenu(bool notify) {
    if (!getButtonByTag(_mainTag)) return;
    if (_opened) {
        _closeMenu(true);
    } else {
        _openMenu();
    }
    if (notify) notifyMainClick();
}

void KTPopupMenu::onMenuButtonClick(engine::Node* node, YKTouchEvent* event) {
    // The click callback may remove the menu; keep it alive to the end.
    engine::RefPtr<KTPopupMenu> keepAlive(this);
    // No notification here, because the toolbar call below already reports the click. Toggling
    // first lets the callback see the new state in isOpened.
    if (node && node->getTag() == _mainTag) toggleMenu(false);
    KTToolbar::onMenuButtonClick(node, event);
}

void KTPopupMenu::removeItem(int tag) {
    YKButton* button = getButtonByTag(tag);
    if (!button) return;
    // The click callback of the closing may remove the menu or the button.
    engine::RefPtr<KTPopupMenu> keepAlive(this);
    engine::RefPtr<YKButton> keepButton(button);
    if (_opened) {
        // Must come before the tags are erased, since closeRow finds the button through them to
        // slide it in.
        closeMenu(true, false);
        button->runActionDelayRemoveSelf(kRemoveDelaySeconds);
    } else {
        button->removeFromParentAndCleanup(true);
    }
    eraseFirst(_horizontalTags, tag);
    eraseFirst(_verticalTags, tag);
    eraseFirst(_fixedHorizontalTags, tag);
    eraseFirst(_fixedVerticalTags, tag);
}

// The picture follows _opened. A main node that isn't of the sprite type is left alone.
void KTPopupMenu::refreshMainItem() {
    engine::Node* mainNode = getChildByTag(_mainTag);
    if (YKBase::nodeYKInstanceType(mainNode) != YKBase::TYPE_SPRITE) return;
    YKBase* main = YKBase::convertToYKBase(mainNode);
    if (_opened) {
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    } else {
        main->loadSpriteTextureRemoveSuffix("_", false);
    }
}

// The button needs a parent. Its world position only picks the direction, away from the nearer
// window edge; the length is button size plus space. In a window 960 wide, a main button 80 wide
// at x 800 with space 10 gives a horizontal step of -90; at x 480 or less it would be 90.
KTPopupMenu::Steps KTPopupMenu::stepsFrom(YKButton* mainButton) const {
    const engine::Vec2 world = mainButton->getParent()->convertToWorldSpace(mainButton->getPosition());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    float dx = static_cast<float>(_buttonSpace) + _mainSize.width;
    float dy = static_cast<float>(_buttonSpace) + _mainSize.height;
    if (world.x > win.width / 2) dx = -dx;
    if (world.y > win.height / 2) dy = -dy;
    return Steps{engine::Vec2(dx, 0), engine::Vec2(0, dy)};
}

void KTPopupMenu::_openMenu() {
    YKButton* mainButton = getButtonByTag(_mainTag);
    if (_opened || !mainButton) return;
    _opened = true;
    const Steps steps = stepsFrom(mainButton);
    openRow(_horizontalTags, steps.horizontal, mainButton);
    openRow(_verticalTags, steps.vertical, mainButton);
    refreshMainItem();
}

void KTPopupMenu::openRow(const std::vector<int>& tags, const engine::Vec2& step, YKButton* mainButton) {
    engine::Vec2 place = mainButton->getPosition();
    for (int tag : tags) {
        // Only buttons that exist advance the place. From x 100 with step 90 and the second of
        // three buttons missing, the others land at 190 and 280.
        YKButton* button = getButtonByTag(tag);
        if (!button) continue; // missing buttons take no place
        place += step;
        // Besides the movement this drops the Hide at the end of a running closing slide, which
        // would otherwise make the button vanish after the menu opened.
        button->stopAllActionsByTag(ACTION_TAG_MOVE);
        auto* slide = engine::Sequence::create(
            engine::Show::create(), engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, place)), nullptr);
        slide->setTag(ACTION_TAG_MOVE);
        button->runAction(slide);
    }
}

void KTPopupMenu::_closeMenu(bool animated) {
    // Cleared even without a main button, in which case the rows keep their places.
    _opened = false;
    if (YKButton* mainButton = getButtonByTag(_mainTag)) {
        const Steps steps = stepsFrom(mainButton);
        closeRow(_horizontalTags, _fixedHorizontalTags, steps.horizontal, mainButton, animated);
        closeRow(_verticalTags, _fixedVerticalTags, steps.vertical, mainButton, animated);
    }
    refreshMainItem();
}

void KTPopupMenu::closeRowsAtOnce() {
    YKButton* mainButton = getButtonByTag(_mainTag);
    // Unlike _closeMenu, this leaves _opened as it was when there is no main button.
    if (!mainButton) return;
    // Closed rows mean a closed menu: the next tap opens it again.
    _opened = false;
    const Steps steps = stepsFrom(mainButton);
    closeRow(_horizontalTags, _fixedHorizontalTags, steps.horizontal, mainButton, false);
    closeRow(_verticalTags, _fixedVerticalTags, steps.vertical, mainButton, false);
    refreshMainItem();
}

void KTPopupMenu::closeRow(const std::vector<int>& tags, const std::vector<int>& fixedTags, const engine::Vec2& step,
                           YKButton* mainButton, bool animated) {
    const engine::Vec2 mainPosition = mainButton->getPosition();
    const int mainZ = mainButton->getLocalZOrder();
    for (size_t i = 0; i < tags.size(); ++i) {
        YKButton* button = getButtonByTag(tags[i]);
        if (!button) continue;
        // The closed place counts positions in the fixed list, not buttons found, so a missing
        // fixed button leaves its gap. The first fixed tag stands one step out, the second two.
        auto fixedAt = std::find(fixedTags.begin(), fixedTags.end(), tags[i]);
        const bool fixed = fixedAt != fixedTags.end();
        const engine::Vec2 place =
            fixed ? mainPosition + step * static_cast<float>(fixedAt - fixedTags.begin() + 1) : mainPosition;
        // A running slide would otherwise carry on to its old target.
        button->stopAllActionsByTag(ACTION_TAG_MOVE);
        if (animated) {
            // The cast gives both branches one type. Fixed buttons slide without the Hide, as they
            // stay in view.
            engine::Action* slide = fixed ? static_cast<engine::Action*>(engine::MoveTo::create(kSlideSeconds, place))
                                          : engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, place),
                                                                     engine::Hide::create(), nullptr);
            slide->setTag(ACTION_TAG_MOVE);
            button->runAction(slide);
        } else {
            if (!fixed) button->setVisible(false);
            button->setPosition(place);
            // Later buttons lie deeper: below a main button at z 5 the first gets 4, the second 3.
            // Both rows count from the same value, and animated closing leaves the order alone.
            button->setLocalZOrder(mainZ - 1 - static_cast<int>(i));
        }
    }
}
