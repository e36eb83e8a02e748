// Saved properties: each save reads the node's value, each restore writes it back.
#include "YKBase.h"

#include "framework/actions/YKActions.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"

// When the mixin is not part of a node, nothing is read and the earlier saved value stays. The
// other saves that read from the node do the same.
void YKBase::saveCurrentPosition() {
    if (engine::Node* node = nodeInstance()) _savedPosition = node->getPosition();
}

// A positive duration runs an action towards the saved value; zero or less writes it at once. The
// scale, rotation and opacity restores follow the same rule.
void YKBase::restoreSavedPosition(float duration) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (duration > 0.0f) {
        node->runAction(engine::MoveTo::create(duration, _savedPosition));
    } else {
        node->setPosition(_savedPosition);
    }
}

// Runs as one sequence: set enabled, wait, move, set enabled again, then call back. Unlike the
// shorter overload it has no direct write, so even a zero duration goes through the action and the
// callback comes last.
void YKBase::restoreSavedPosition(float duration, bool enabledFirst, bool enabledAfter, bool recursive, float delay,
                                  const std::function<void()>& callback) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    node->runAction(engine::Sequence::create(
        YKActionSetEnabled::create(enabledFirst, recursive), engine::DelayTime::create(delay),
        engine::MoveTo::create(duration, _savedPosition), YKActionSetEnabled::create(enabledAfter, recursive),
        engine::CallFunc::create([callback] {
            // Calling an empty std::function throws, so a caller may pass none.
            if (callback) callback();
        }),
        nullptr));
}

void YKBase::saveCurrentScale() {
    engine::Node* node = nodeInstance();
    if (!node) return;
    // Both axes are kept apart, so a node stretched to 2 by 0.5 gets that shape back.
    _savedScaleX = node->getScaleX();
    _savedScaleY = node->getScaleY();
}

void YKBase::restoreSavedScale(float duration) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (duration > 0.0f) {
        node->runAction(engine::ScaleTo::create(duration, _savedScaleX, _savedScaleY));
    } else {
        node->setScaleX(_savedScaleX);
        node->setScaleY(_savedScaleY);
    }
}

void YKBase::saveCurrentZOrder() {
    if (engine::Node* node = nodeInstance()) _savedZOrder = node->getLocalZOrder();
}

void YKBase::restoreSavedZOrder() {
    if (engine::Node* node = nodeInstance()) node->setLocalZOrder(_savedZOrder);
}

void YKBase::saveCurrentGlobalZOrder() {
    // The saved field is whole while the node's value is a float: 2.7 is stored as 2 and restored
    // as 2.0.
    if (engine::Node* node = nodeInstance()) _savedGlobalZOrder = static_cast<int>(node->getGlobalZOrder());
}

void YKBase::restoreSavedGlobalZOrder() {
    if (engine::Node* node = nodeInstance()) node->setGlobalZOrder(static_cast<float>(_savedGlobalZOrder));
}

void YKBase::saveCurrentRotation() {
    if (engine::Node* node = nodeInstance()) _savedRotation = node->getRotation();
}

void YKBase::restoreSavedRotation(float duration) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (duration > 0.0f) {
        node->runAction(engine::RotateTo::create(duration, _savedRotation));
    } else {
        node->setRotation(_savedRotation);
    }
}

namespace {

// Calls fn on the direct children that carry the mixin. Plain nodes are skipped together with what
// lies below them, and going deeper is up to fn. A null node means no calls.
template <class Fn>
void forFrameworkChildren(engine::Node* node, Fn fn) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = YKBase::convertToYKBase(child)) fn(base);
    }
}

} // namespace

// Each mixin stores its own state, so a disabled button among enabled ones is remembered as such.
// The lambda passes true, which carries the save down level by level.
void YKBase::saveCurrentEnabled(bool recursive) {
    _savedEnabled = isEnabled();
    if (recursive) forFrameworkChildren(nodeInstance(), [](YKBase* child) { child->saveCurrentEnabled(true); });
}

void YKBase::restoreSavedEnabled(bool recursive) {
    // Passes false because each child has a saved state of its own; a recursive call would push
    // this node's state onto the children even when only this node is to be restored.
    setEnabled(_savedEnabled, false);
    if (recursive) forFrameworkChildren(nodeInstance(), [](YKBase* child) { child->restoreSavedEnabled(true); });
}

void YKBase::setSavedEnabled(bool enabled, bool recursive) {
    _savedEnabled = enabled;
    if (recursive)
        forFrameworkChildren(nodeInstance(), [enabled](YKBase* child) { child->setSavedEnabled(enabled, false); });
}

void YKBase::saveCurrentVisible() {
    if (engine::Node* node = nodeInstance()) _savedVisible = node->isVisible();
}

void YKBase::restoreSavedVisible() {
    if (engine::Node* node = nodeInstance()) node->setVisible(_savedVisible);
}

void YKBase::saveCurrentOpacity() {
    if (engine::Node* node = nodeInstance()) _savedOpacity = node->getOpacity();
}

void YKBase::restoreSavedOpacity(float duration) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (duration > 0.0f) {
        node->runAction(engine::FadeTo::create(duration, _savedOpacity));
    } else {
        // The direct write goes to this node alone and doesn't use setOpacityAndChildren, so the
        // mixin itself hands nothing to the children.
        node->setOpacity(_savedOpacity);
    }
}

void YKBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // Only this node's state is saved; the states saved earlier in children stay as they are.
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}
