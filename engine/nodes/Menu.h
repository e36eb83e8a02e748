#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;
class Touch;

// Something a menu can activate.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(const Callback& callback = nullptr);
    virtual bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { _callback = callback; }
    // Runs the callback (when enabled).
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    // The item's box in its parent's space.
    Rect rect() const;

protected:
    friend class Creation;
    MenuItem() = default;
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

// A menu item showing a label; it grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);
    bool initWithLabel(Node* label, const Callback& callback);

    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    // For a Label: changes its text and the item's size.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    friend class Creation;
    MenuItemLabel() = default;

private:
    Node* _label = nullptr; // a child
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _originalScale = 1.f;
};

// A label item in the system font; the default size is 28.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, const Callback& callback = nullptr);

protected:
    friend class Creation;
    MenuItemFont() = default;
};

// A layer of menu items: one-by-one touch listener at scene-graph priority
// that swallows the touches it claims. A touch claims the enabled, visible
// item under it; the item is activated when the touch ends on it.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    // Items end with nullptr.
    static Menu* create(MenuItem* item, ...);

    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    void addChild(Node* child, int z, int tag) override;
    using Layer::addChild;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    void onEnter() override;

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

protected:
    friend class Creation;
    Menu() = default;

private:
    MenuItem* itemForTouch(Touch* touch);

    bool _enabled = true;
    bool _tracking = false;
    bool _listenerAdded = false;
    MenuItem* _selectedItem = nullptr;
};

} // namespace engine
