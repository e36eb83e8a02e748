/*
 * Actions that do their whole work in a single update call and ignore the time passed to it. Those
 * that change a node do nothing without a target. The create functions store the settings, and
 * clone passes the same settings to create again.
 */
#include "engine/actions/InstantActions.h"

#include <utility>

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(noInit); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAutoreleased<Hide>(noInit); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(noInit); }
void ToggleVisibility::update(float) {
    // Reads the visibility at the moment it runs, so running it twice restores the first state.
    if (_target) _target->setVisible(!_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>([&](Place& action) {
        action._position = position;
        return true;
    });
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const { return create(_position); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAutoreleased<CallFunc>([&](CallFunc& action) {
        // fn is this call's own copy, so it can be moved instead of copied again.
        action._function = std::move(fn);
        return true;
    });
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an empty one makes the action do nothing.
    if (_function) _function();
}
CallFunc* CallFunc::clone() const { return create(_function); }
CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return createAutoreleased<CallFuncN>([&](CallFuncN& action) {
        action._function = std::move(fn);
        return true;
    });
}
void CallFuncN::update(float) {
    // Unlike the node actions above, this runs without a target too, and the function then
    // receives null.
    if (_function) _function(_target);
}
CallFuncN* CallFuncN::clone() const { return create(_function); }
CallFuncN* CallFuncN::reverse() const { return clone(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>([&](RemoveSelf& action) {
        action._cleanup = cleanup;
        return true;
    });
}
void RemoveSelf::update(float) {
    // Keep this as the last step, since clean-up also ends this action's own run.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
// The reverse removes the node as well; it does not put it back.
RemoveSelf* RemoveSelf::reverse() const { return clone(); }

} // namespace engine
