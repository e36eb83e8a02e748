/*
 * Supplies small actions whose create() fills in the fields through a callback and whose update()
 * does the work at once, ignoring the time passed in. Show and hide act on the node stored at
 * creation; the z order, enabled and tag actions act on _target, the node running them. The random
 * delay instead picks its length at creation and again at each start.
 */
#include "YKActions.h"

#include <algorithm>

#include "engine/base/CreateAutoreleased.h"
#include "framework/base/YKBase.h"
#include "bridge/YKUtils.h"

YKActionShow* YKActionShow::create(engine::Node* node) {
    return engine::createAutoreleased<YKActionShow>([&](YKActionShow& action) {
        action._node = node;
        return true;
    });
}

void YKActionShow::update(float) {
    // An action created with a null node does nothing.
    if (_node) _node->setVisible(true);
}

YKActionHide* YKActionHide::create(engine::Node* node) {
    return engine::createAutoreleased<YKActionHide>([&](YKActionHide& action) {
        action._node = node;
        return true;
    });
}

void YKActionHide::update(float) {
    if (_node) _node->setVisible(false);
}

YKActionSetZOrder* YKActionSetZOrder::create(int z) {
    return engine::createAutoreleased<YKActionSetZOrder>([&](YKActionSetZOrder& action) {
        action._z = z;
        return true;
    });
}

void YKActionSetZOrder::update(float) {
    if (_target) _target->setLocalZOrder(_z);
}

YKActionSetEnabled* YKActionSetEnabled::create(bool enabled, bool recursive) {
    return engine::createAutoreleased<YKActionSetEnabled>([&](YKActionSetEnabled& action) {
        action._enabled = enabled;
        action._recursive = recursive;
        return true;
    });
}

void YKActionSetEnabled::update(float) {
    // The conversion gives null for a node that is not a framework node, which skips the call.
    if (YKBase* base = YKBase::convertToYKBase(_target)) base->setEnabled(_enabled, _recursive);
}

YKActionSetUserTag* YKActionSetUserTag::create(float tag) {
    return engine::createAutoreleased<YKActionSetUserTag>([&](YKActionSetUserTag& action) {
        action._tag = tag;
        return true;
    });
}

void YKActionSetUserTag::update(float) {
    if (YKBase* base = YKBase::convertToYKBase(_target)) base->setUserTag(_tag);
}

YKActionStopEffect* YKActionStopEffect::create(unsigned int effectId) {
    return engine::createAutoreleased<YKActionStopEffect>([&](YKActionStopEffect& action) {
        action._effectId = effectId;
        return true;
    });
}

void YKActionStopEffect::update(float) { YKUtils::stopEffect(static_cast<int>(_effectId)); }

YKActionDelayTimeRandom* YKActionDelayTimeRandom::create(float min, float max) {
    return engine::createAutoreleased<YKActionDelayTimeRandom>([&](YKActionDelayTimeRandom& action) {
        // Ordering the bounds keeps _max - _min from going negative in getNewDuration().
        action._min = std::min(min, max);
        action._max = std::max(min, max);
        // Must follow the two bounds, because getNewDuration() reads them.
        action.initWithDuration(action.getNewDuration());
        return true;
    });
}

float YKActionDelayTimeRandom::getNewDuration() const {
    // Bounds 1 and 1.5 give 5000 steps, and a draw of 1234 gives 1.1234 s. The cast drops the
    // fraction, so bounds closer than 0.0001 give 0 steps.
    const int steps = static_cast<int>((_max - _min) * 10000.0f);
    return _min + static_cast<float>(YKUtils::randomInt(steps)) / 10000.0f;
}

void YKActionDelayTimeRandom::startWithTarget(engine::Node* target) {
    // Replaces the length from creation or the previous start, so a delay run repeatedly on its
    // own varies each time.
    setDuration(getNewDuration());
    engine::DelayTime::startWithTarget(target);
}
