// Playing and stopping the named animations of 1.x layouts.
#include "YKJsonAnimation.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

void YKJsonAnimation::add(engine::Node* node, engine::Action* action) {
    if (!node || !action) return;
    _nodes.emplace_back(node);
    _actions.emplace_back(action);
}

void YKJsonAnimation::playAnimation(bool stopOthers) {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        engine::Node* node = _nodes[i].get();
        engine::Action* action = _actions[i].get();
        if (stopOthers) {
            node->stopAllActions();
        } else {
            node->stopActionByTag(action->getTag());
        }
        // The same action may still run under another of its tag's runs.
        node->stopAction(action);
        node->runAction(action);
    }
}

void YKJsonAnimation::stopAnimation() {
    for (size_t i = 0; i < _nodes.size(); ++i) _nodes[i]->stopActionByTag(_actions[i]->getTag());
}

bool YKJsonAnimation::isAnimationPlaying() const {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i]->getNumberOfRunningActionsByTag(_actions[i]->getTag()) > 0) return true;
    }
    return false;
}
