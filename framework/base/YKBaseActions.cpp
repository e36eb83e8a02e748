// Canned fade, move, delay and repeat actions.
#include "YKBase.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"

namespace {

// A layer that does not cascade opacity does not fade itself; its children do.
bool isNonCascadingLayer(const YKBase* base, engine::Node* node) {
    return base->getYKInstanceType() == YKBase::TYPE_LAYER && !node->isCascadeOpacityEnabled();
}

// Fades node to the opacity that `opacity` names (see runActionFadeTo);
// `saved` stands for -2.
void fadeNodeTo(engine::Node* node, float duration, int opacity, uint8_t saved, float delay, bool show,
                bool stopOthers) {
    if (stopOthers) node->stopAllActions();
    uint8_t target = static_cast<uint8_t>(opacity & 0xFF);
    if (opacity == -1) target = node->getOpacity();
    if (opacity == -2) target = saved;
    if (opacity < 0) node->setOpacity(0);
    engine::FiniteTimeAction* showStep =
        show ? static_cast<engine::FiniteTimeAction*>(engine::Show::create()) : engine::DelayTime::create(0.0f);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), showStep,
                                             engine::FadeTo::create(duration, target), nullptr));
}

void fadeNodeOut(engine::Node* node, float duration, float delay, bool hide, bool stopOthers) {
    if (stopOthers) node->stopAllActions();
    if (hide) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration),
                                                 engine::Hide::create(), nullptr));
    } else {
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration), nullptr));
    }
}

engine::Sequence* delayThenCall(float delay, const std::function<void()>& callback) {
    return engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([callback] {
                                        if (callback) callback();
                                    }),
                                    nullptr);
}

} // namespace

void YKBase::runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopOthers) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (isNonCascadingLayer(this, node)) {
        if (show && !node->isVisible()) {
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(), nullptr));
        }
    } else {
        fadeNodeTo(node, duration, opacity, _savedOpacity, delay, show, stopOthers);
    }
    if (node->isCascadeOpacityEnabled()) return;
    const bool childShow = show && depth > 0;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) {
            base->runActionFadeTo(duration, opacity, delay, childShow, depth - 1, stopOthers);
        } else {
            // A plain child has no saved opacity: it fades in to full.
            fadeNodeTo(child, duration, opacity, 255, delay, childShow, stopOthers);
        }
    }
}

void YKBase::runActionFadeIn(float duration, float delay, bool show, int depth, bool stopOthers) {
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, delay, show, depth, stopOthers);
}

void YKBase::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopOthers) {
    runActionFadeTo(duration, -1, delay, show, depth, stopOthers);
}

void YKBase::runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopOthers) {
    runActionFadeTo(duration, -2, delay, show, depth, stopOthers);
}

void YKBase::runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopOthers) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (isNonCascadingLayer(this, node)) {
        if (hide) {
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(delay + duration), engine::Hide::create(), nullptr));
        }
    } else {
        fadeNodeOut(node, duration, delay, hide, stopOthers);
    }
    if (node->isCascadeOpacityEnabled()) return;
    const bool childHide = hide && depth > 0;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) {
            base->runActionFadeOut(duration, delay, childHide, depth - 1, stopOthers);
        } else if (child->isVisible()) {
            fadeNodeOut(child, duration, delay, hide, stopOthers);
        }
    }
}

void YKBase::runActionMoveTo(float duration, const engine::Vec2& position, float delay) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (delay > 0.0f) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::MoveTo::create(duration, position), nullptr));
    } else {
        node->runAction(engine::MoveTo::create(duration, position));
    }
}

void YKBase::runActionMoveIn(float duration, const engine::Vec2& offset, float delay) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    const engine::Vec2 home = node->getPosition();
    node->setPosition(home + offset);
    node->setVisible(false);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::MoveTo::create(duration, home), nullptr));
}

void YKBase::runActionMoveOut(float duration, const engine::Vec2& offset, float delay) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    const engine::Vec2 home = node->getPosition();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::MoveTo::create(duration, home + offset), engine::Hide::create(),
                                             engine::MoveTo::create(0.0f, home), nullptr));
}

void YKBase::runActionDelayRemoveSelf(float delay) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create(true), nullptr));
}

void YKBase::runActionDelay(float delay, const std::function<void()>& callback) {
    if (engine::Node* node = nodeInstance()) node->runAction(delayThenCall(delay, callback));
}

void YKBase::runActionRepeat(float delay, unsigned int times, const std::function<void()>& callback) {
    if (engine::Node* node = nodeInstance())
        node->runAction(engine::Repeat::create(delayThenCall(delay, callback), times));
}

void YKBase::runActionRepeatForever(float delay, const std::function<void()>& callback) {
    if (engine::Node* node = nodeInstance())
        node->runAction(engine::RepeatForever::create(delayThenCall(delay, callback)));
}
