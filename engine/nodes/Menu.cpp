/*
 * Turns touches into menu item callbacks. On entering the scene a menu registers one touch
 * listener; a touch that begins on a usable item is claimed and tracked, and the item under the
 * finger is kept in _selectedItem until the touch ends or is cancelled. Moving the finger hands
 * the selection from item to item, and lifting it unselects the item before activating it. Label
 * items show the selection by scaling and the disabled state by recolouring their label, so they
 * remember the earlier scale and colour to restore them.
 */
#include "engine/nodes/Menu.h"

#include <cstdarg>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 28;

} // namespace

MenuItem* MenuItem::create(const Callback& callback) {
    return createAutoreleased<MenuItem>([&](MenuItem& item) { return item.initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (_enabled && _callback) _callback(this);
}

// Works from position, anchor and unscaled content size; scale and rotation are not counted. A
// 100x40 item at (200, 100) with a middle anchor gives origin (150, 80).
Rect MenuItem::rect() const {
    const Size& s = getContentSize();
    const Vec2& a = getAnchorPoint();
    return Rect(getPositionX() - s.width * a.x, getPositionY() - s.height * a.y, s.width, s.height);
}

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return createAutoreleased<MenuItemLabel>([&](MenuItemLabel& item) { return item.initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    _originalScale = 1.f;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (_label) removeChild(_label, true);
    _label = label;
    if (label) {
        // With a bottom-left anchor at (0, 0) the label exactly fills the item's box, since the
        // item takes over the label's size below. That size is the touch area tested in
        // Menu::itemForTouch.
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(0, 0);
        addChild(label);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::activate() {
    if (!_enabled) return;
    stopAllActions();
    // The scale is put back before the callback runs, after stopping actions that could still be
    // changing it.
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    MenuItem::selected();
    // The scale is read afresh at each press, so an item scaled to 0.5 grows to 0.6 and returns to
    // 0.5. Calls must alternate with unselected(): a second selected() in a row would store the
    // enlarged scale as the original.
    _originalScale = getScale();
    setScale(_originalScale * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    MenuItem::unselected();
    setScale(_originalScale);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change of state. Disabling twice would otherwise back up the disabled
    // colour and lose the label's own. The base call comes last because this test needs the old
    // _enabled.
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

MenuItemFont* MenuItemFont::create(const std::string& text, const Callback& callback) {
    return createAutoreleased<MenuItemFont>([&](MenuItemFont& item) {
        Label* label = Label::createWithSystemFont(text, "", kDefaultFontSize);
        return label && item.initWithLabel(label, callback);
    });
}

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    return createAutoreleased<Menu>([&](Menu& menu) { return menu.initWithArray(items); });
}

Menu* Menu::create(MenuItem* item, ...) {
    Vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    // The arguments are read as MenuItem* up to the first null, so each one must be passed as
    // exactly that pointer type. A null first item gives an empty menu.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.pushBack(i);
    va_end(args);
    return createWithArray(items);
}

bool Menu::init() { return initWithArray(Vector<MenuItem*>()); }

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Centred on the window, like the items it holds.
    Size win = Director::getInstance()->getWinSize();
    // With the anchor ignored for positioning, the menu's own origin lies at the window centre: in
    // a 960x640 window an item at (0, 0) appears at (480, 320).
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++, item->getTag());
    return true;
}

void Menu::addChild(Node* child, int z, int tag) {
    // Non-items, null included, are logged and dropped, never added.
    if (!dynamic_cast<MenuItem*>(child)) {
        log(LOG_ERROR, "Menu", "a menu holds menu items only");
        return;
    }
    Layer::addChild(child, z, tag);
}

void Menu::onEnter() {
    Layer::onEnter();
    // Registers the listener once per menu, however often the menu enters a scene.
    if (_listenerAdded) return;
    _listenerAdded = true;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 location = touch->getLocation();
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The test runs in the item's own space, so its scale and rotation count, and the box
        // starts at zero whatever the anchor. The first child that matches wins.
        Vec2 local = item->convertToNodeSpace(location);
        Rect r(Vec2::ZERO, item->getContentSize());
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // _tracking admits one finger at a time: a second touch is refused until the first ends or is
    // cancelled.
    if (_tracking || !_enabled || !isVisible()) return false;
    // An invisible ancestor hides the menu without changing the menu's own flag, so the whole
    // parent chain is checked.
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    _selectedItem = itemForTouch(touch);
    if (!_selectedItem) return false;
    _tracking = true;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* current = itemForTouch(touch);
    // Leaving early while the finger stays on one item keeps selected() and unselected() paired.
    // Off all items the selection becomes null but tracking goes on, so the finger can slide back
    // onto an item.
    if (current == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    _tracking = false;
    // The callback may remove the item or the whole menu, so the item is retained here, the menu's
    // state is reset first and no menu member is used after activate().
    RefPtr<MenuItem> item(_selectedItem);
    _selectedItem = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*) {
    _tracking = false;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
}

} // namespace engine
