#include "engine/actions/InstantActions.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

namespace {
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
} // namespace

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const { return create(_position); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* action = new CallFunc();
    action->_function = std::move(fn);
    return autoreleased(action);
}
void CallFunc::update(float) {
    if (_function) _function();
}
CallFunc* CallFunc::clone() const { return create(_function); }
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* action = new CallFuncN();
    action->_function = std::move(fn);
    return autoreleased(action);
}
void CallFuncN::update(float) {
    if (_function) _function(_target);
}
CallFuncN* CallFuncN::clone() const { return create(_function); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleased(action);
}
void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return clone(); }

} // namespace engine
