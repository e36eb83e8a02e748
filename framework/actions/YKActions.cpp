#include "YKActions.h"

#include <algorithm>

#include "framework/base/YKBase.h"
#include "bridge/YKUtils.h"

namespace {

template <class A>
A* autoreleased(A* action) {
    action->autorelease();
    return action;
}

} // namespace

YKActionShow* YKActionShow::create(engine::Node* node) {
    auto* action = new YKActionShow;
    action->_node = node;
    return autoreleased(action);
}

void YKActionShow::update(float) {
    if (_node) _node->setVisible(true);
}

YKActionHide* YKActionHide::create(engine::Node* node) {
    auto* action = new YKActionHide;
    action->_node = node;
    return autoreleased(action);
}

void YKActionHide::update(float) {
    if (_node) _node->setVisible(false);
}

YKActionSetZOrder* YKActionSetZOrder::create(int z) {
    auto* action = new YKActionSetZOrder;
    action->_z = z;
    return autoreleased(action);
}

void YKActionSetZOrder::update(float) {
    if (_target) _target->setLocalZOrder(_z);
}

YKActionSetEnabled* YKActionSetEnabled::create(bool enabled, bool recursive) {
    auto* action = new YKActionSetEnabled;
    action->_enabled = enabled;
    action->_recursive = recursive;
    return autoreleased(action);
}

void YKActionSetEnabled::update(float) {
    if (YKBase* base = YKBase::convertToYKBase(_target)) base->setEnabled(_enabled, _recursive);
}

YKActionSetUserTag* YKActionSetUserTag::create(float tag) {
    auto* action = new YKActionSetUserTag;
    action->_tag = tag;
    return autoreleased(action);
}

void YKActionSetUserTag::update(float) {
    if (YKBase* base = YKBase::convertToYKBase(_target)) base->setUserTag(_tag);
}

YKActionStopEffect* YKActionStopEffect::create(unsigned int effectId) {
    auto* action = new YKActionStopEffect;
    action->_effectId = effectId;
    return autoreleased(action);
}

void YKActionStopEffect::update(float) { YKUtils::stopEffect(static_cast<int>(_effectId)); }

YKActionDelayTimeRandom* YKActionDelayTimeRandom::create(float min, float max) {
    auto* action = new YKActionDelayTimeRandom;
    action->_min = std::min(min, max);
    action->_max = std::max(min, max);
    action->initWithDuration(action->getNewDuration());
    return autoreleased(action);
}

float YKActionDelayTimeRandom::getNewDuration() const {
    const int steps = static_cast<int>((_max - _min) * 10000.0f);
    return _min + static_cast<float>(YKUtils::randomInt(steps)) / 10000.0f;
}

void YKActionDelayTimeRandom::startWithTarget(engine::Node* target) {
    setDuration(getNewDuration());
    engine::DelayTime::startWithTarget(target);
}
