// The button's click, press and idle animations and its touch hooks.
#include "YKButton.h"
#include "bridge/YKUtils.h"

#include "engine/actions/Actions.h"

namespace {

using engine::FiniteTimeAction;
using engine::ScaleTo;

// Scale steps of 0.1 s each: to s × f, back to s, for each factor in turn.
engine::Sequence* pulse(float s, std::initializer_list<float> factors, FiniteTimeAction* last = nullptr) {
    // With s = 2 and the factors 1.2 and 1.1 the scale runs 2.4, 2, 2.2, 2 in 0.4 s. Each factor
    // ends back on s, so last starts at the saved scale.
    engine::Vector<FiniteTimeAction*> steps;
    for (float f : factors) {
        steps.pushBack(ScaleTo::create(0.1f, s * f));
        steps.pushBack(ScaleTo::create(0.1f, s));
    }
    if (last) steps.pushBack(last);
    return engine::Sequence::create(steps);
}

} // namespace

void YKButton::stopByTag(int tag) {
    if (getActionByTag(tag)) stopActionByTag(tag);
}

// The action tag doubles as the running flag. The idle animation is stopped because it scales the
// same node and would fight the pulse; the callback at the end of the pulse starts it again. A
// jump is stopped too, but not resumed.
bool YKButton::playClickAniScale() {
    if (getActionByTag(TAG_CLICK_PULSE)) return false;
    stopByTag(TAG_IDLE);
    stopByTag(TAG_JUMP);
    engine::Action* action =
        pulse(getSavedScale(), {1.2f, 1.15f, 1.1f}, engine::CallFunc::create([this] { playNormalAni(); }));
    action->setTag(TAG_CLICK_PULSE);
    runAction(action);
    return true;
}

// The idle action is stopped before the type is looked at, so type 0 simply ends it. Targets come
// from the saved scale, not the current one, so repeated restarts do not drift.
void YKButton::playNormalAni() {
    stopActionByTag(TAG_IDLE);
    const float s = getSavedScale();
    engine::ActionInterval* cycle = nullptr;
    switch (_normalAniType) {
    case 1:
        // Five seconds of rest plus six steps of 0.1 s make a cycle of 5.6 s.
        cycle = engine::Sequence::create(engine::DelayTime::create(5.0f), pulse(s, {1.2f, 1.15f, 1.1f}), nullptr);
        break;
    case 2: cycle = engine::Sequence::create(ScaleTo::create(1.0f, s * 0.8f), ScaleTo::create(1.0f, s), nullptr); break;
    case 3:
        // Width and height take turns at 95 percent: for s = 1 the scale reaches (0.95, 1) after
        // one second and (1, 0.95) after the next.
        cycle =
            engine::Sequence::create(ScaleTo::create(1.0f, s * 0.95f, s), ScaleTo::create(1.0f, s, s * 0.95f), nullptr);
        break;
    default: return;
    }
    engine::Action* forever = engine::RepeatForever::create(cycle);
    forever->setTag(TAG_IDLE);
    runAction(forever);
}

void YKButton::playJumpAni() {
    stopByTag(TAG_IDLE);
    // The offsets +5, -5, -5 and +5 add up to zero, so a completed hop ends where it began and the
    // endless repeat does not creep. Three hops of 1.2 s and the 3 s pause give a cycle of 6.6 s.
    auto* hop = engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Vec2(0, 5)), engine::MoveBy::create(0.3f, engine::Vec2(0, -5)),
        engine::MoveBy::create(0.3f, engine::Vec2(0, -5)), engine::MoveBy::create(0.3f, engine::Vec2(0, 5)), nullptr);
    auto* cycle = engine::Sequence::create(engine::Repeat::create(hop, 3), engine::DelayTime::create(3.0f), nullptr);
    engine::Action* forever = engine::RepeatForever::create(cycle);
    forever->setTag(TAG_JUMP);
    runAction(forever);
}

void YKButton::runSquash() {
    const float s = getSavedScale();
    // For s = 1 the button becomes 1.1 wide and 0.8 high, and keeps that shape until another scale
    // action changes it.
    engine::Action* squash = ScaleTo::create(0.1f, s * 1.1f, s * 0.8f);
    squash->setTag(TAG_SQUASH);
    runAction(squash);
}

void YKButton::doEventClick(engine::Node* node, YKTouchEvent* event) {
    if (_clickAniType == 1 && !playClickAniScale()) return; // a click during the pulse is swallowed
    if (!_clickSoundName.empty()) YKUtils::playEffect(_clickSoundName, false, 1.0f);
    YKSpriteImageView::doEventClick(node, event);
}

bool YKButton::doEventTouchAble(engine::Node* node, YKTouchEvent* event) {
    if (_clickAniType == 2) {
        stopByTag(TAG_IDLE);
        stopByTag(TAG_BOUNCE);
        _pressed = true;
        runSquash();
    }
    return YKSpriteImageView::doEventTouchAble(node, event);
}

bool YKButton::doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) {
    if (_clickAniType != 2) return YKSpriteImageView::doEventWillMoveTo(node, event);
    // A call without an event or a touch counts as outside.
    const bool inside = event && event->touch && containsTouchLocation(event->touch);
    const float s = getSavedScale();
    // Comparing with _pressed makes each branch run once per crossing of the edge; further moves
    // on the same side start no new action.
    if (!inside && _pressed) {
        _pressed = false;
        stopByTag(TAG_BOUNCE);
        engine::Action* bounce = engine::Sequence::create(
            ScaleTo::create(0.1f, s * 1.2f), ScaleTo::create(0.1f, s, s), ScaleTo::create(0.1f, s * 1.12f),
            ScaleTo::create(0.1f, s), ScaleTo::create(0.1f, s * 1.05f), ScaleTo::create(0.1f, s), nullptr);
        bounce->setTag(TAG_BOUNCE);
        runAction(bounce);
    } else if (inside && !_pressed) {
        _pressed = true;
        stopByTag(TAG_BOUNCE);
        runSquash();
    }
    YKSpriteImageView::doEventWillMoveTo(node, event);
    return false; // a squashing button never moves
}

void YKButton::doEventTouchEnded(engine::Node* node, YKTouchEvent* event) {
    if (_clickAniType == 2 && _pressed) {
        const float s = getSavedScale();
        stopByTag(TAG_BOUNCE);
        // The six steps take 0.54 s and end on s, so the idle animation restarts from the saved
        // scale.
        engine::Action* bounce = engine::Sequence::create(
            ScaleTo::create(0.07f, s * 1.2f), ScaleTo::create(0.1f, s, s), ScaleTo::create(0.08f, s * 1.1f),
            ScaleTo::create(0.1f, s), ScaleTo::create(0.09f, s * 1.05f), ScaleTo::create(0.1f, s),
            engine::CallFunc::create([this] { playNormalAni(); }), nullptr);
        bounce->setTag(TAG_BOUNCE);
        runAction(bounce);
    }
    YKSpriteImageView::doEventTouchEnded(node, event);
}
