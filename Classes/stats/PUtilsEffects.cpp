// Canned animations for game nodes: scale pulses, bounces, breathing,
// wobbles, floating, hops, blinking tips, fades and moves.
#include "PUtils.h"

#include "Classes/services/GameSound.h"
#include "framework/base/YKBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPulseStep = 0.15f;
constexpr float kDefaultPulseScale = 1.1f;
constexpr float kBounceTail = 0.667f;
constexpr float kBounceBeats = 4.667f;
constexpr float kBubbleSeconds = 1.0f;
constexpr float kBubbleSquash = 0.95f;
constexpr float kWaveStep = 0.2f;
constexpr float kWaveDegrees = 10.0f;
constexpr float kFloatSeconds = 1.0f;
constexpr float kFloatHeight = 15.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kDefaultJumpHeight = 60.0f;
constexpr int kJumpsPerHop = 2;
constexpr float kBlinkFade = 0.3f;
constexpr int kBlinksPerCycle = 4;
constexpr const char* kBlinkSound = "P006:009";
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kEraseSeconds = 0.5f;
constexpr float kEraseScale = 0.1f;
constexpr float kEraseRise = 100.0f;
constexpr float kMoveSeconds = 0.5f;

// The six 0.15 s steps to saved scale x factor and back, three times.
engine::Sequence* pulseSteps(const YKBase* base, float factor) {
    const float sx = base->getSavedScaleX();
    const float sy = base->getSavedScaleY();
    engine::Vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < 3; ++i) {
        steps.pushBack(engine::ScaleTo::create(kPulseStep, sx * factor, sy * factor));
        steps.pushBack(engine::ScaleTo::create(kPulseStep, sx, sy));
    }
    return engine::Sequence::create(steps);
}

void runTagged(engine::Node* node, engine::Action* action, int tag) {
    action->setTag(tag);
    node->runAction(action);
}

// Puts a framework node back at its saved position unless that is (0, 0).
void restoreSavedPositionIfSet(engine::Node* node) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (base && base->getSavedPosition() != engine::Vec2()) node->setPosition(base->getSavedPosition());
}

} // namespace

void PUtils::playNodeScaleAniWithMaxScale(engine::Node* node, int times, float pause, float maxScale) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    node->stopActionByTag(kScalePulseTag);
    if (times < 1) return;
    auto* once = engine::Sequence::create(pulseSteps(base, maxScale), engine::DelayTime::create(pause));
    runTagged(node, engine::Repeat::create(once, static_cast<unsigned>(times)), kScalePulseTag);
}

void PUtils::playNodeScaleAni(engine::Node* node, int times, float pause) {
    playNodeScaleAniWithMaxScale(node, times, pause, kDefaultPulseScale);
}

void PUtils::playNodeScaleAniForever(engine::Node* node, float delay) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    node->stopActionByTag(kScalePulseTag);
    auto* once = engine::Sequence::create(engine::DelayTime::create(delay), pulseSteps(base, kDefaultPulseScale));
    runTagged(node, engine::RepeatForever::create(once), kScalePulseTag);
}

void PUtils::playNodeScaleAniForeverFirst(engine::Node* node, float pause) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    node->stopActionByTag(kScalePulseTag);
    auto* once = engine::Sequence::create(pulseSteps(base, kDefaultPulseScale), engine::DelayTime::create(pause));
    runTagged(node, engine::RepeatForever::create(once), kScalePulseTag);
}

void PUtils::stopNodeScaleAction(engine::Node* node) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    node->stopActionByTag(kScalePulseTag);
    node->setScale(base->getSavedScaleX(), base->getSavedScaleY());
}

float PUtils::playItemBounceEffect(engine::Node* node, float step) { return playItemBounceEffect(node, 1, step); }

float PUtils::playItemBounceEffect(engine::Node* node, int times, float step) {
    const float duration = static_cast<float>(times) * step * kBounceBeats;
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return duration;
    node->stopActionByTag(kBounceTag);
    if (times < 1) return duration;
    const float sx = base->getSavedScaleX();
    const float sy = base->getSavedScaleY();
    auto* once = engine::Sequence::create(
        engine::ScaleTo::create(step, sx * 1.2f, sy * 1.2f), engine::ScaleTo::create(step, sx * 0.8f, sy * 0.8f),
        engine::ScaleTo::create(step, sx * 1.1f, sy * 1.1f), engine::ScaleTo::create(step, sx * 0.9f, sy * 0.9f),
        engine::ScaleTo::create(step * kBounceTail, sx, sy));
    runTagged(node, engine::Repeat::create(once, static_cast<unsigned>(times)), kBounceTag);
    return duration;
}

void PUtils::playBubbleEffect(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    auto* once = engine::Sequence::create(engine::ScaleTo::create(kBubbleSeconds, kBubbleSquash, 1.0f),
                                          engine::ScaleTo::create(kBubbleSeconds, 1.0f, kBubbleSquash));
    node->runAction(engine::RepeatForever::create(once));
}

void PUtils::playBubbleEffectWithCurrentScale(engine::Node* node) {
    if (!node) return;
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->stopAllActions();
    auto* once = engine::Sequence::create(engine::ScaleTo::create(kBubbleSeconds, sx * kBubbleSquash, sy),
                                          engine::ScaleTo::create(kBubbleSeconds, sx, sy * kBubbleSquash));
    node->runAction(engine::RepeatForever::create(once));
}

engine::Action* PUtils::playNodeWaveEffect(engine::Node* node, int times) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return nullptr;
    if (engine::Action* running = node->getActionByTag(kWaveTag)) return running;
    node->stopAllActions();
    // The return to the saved rotation comes first in the same sequence, so
    // that it and the wobble never drive the rotation at the same time.
    engine::Vector<engine::FiniteTimeAction*> steps;
    steps.pushBack(engine::RotateTo::create(kWaveStep, base->getSavedRotation()));
    if (times > 0) {
        auto* wobble = engine::Sequence::create(
            engine::RotateBy::create(kWaveStep, kWaveDegrees), engine::RotateBy::create(kWaveStep, -kWaveDegrees),
            engine::RotateBy::create(kWaveStep, -kWaveDegrees), engine::RotateBy::create(kWaveStep, kWaveDegrees));
        steps.pushBack(engine::Repeat::create(wobble, static_cast<unsigned>(times)));
    }
    engine::Action* action = engine::Sequence::create(steps);
    runTagged(node, action, kWaveTag);
    return action;
}

void PUtils::playSuspenEffect(engine::Node* node) {
    if (!node) return;
    node->stopActionByTag(kFloatTag);
    restoreSavedPositionIfSet(node);
    auto* once = engine::Sequence::create(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.0f, kFloatHeight)),
                                          engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.0f, -kFloatHeight)));
    runTagged(node, engine::RepeatForever::create(once), kFloatTag);
}

void PUtils::playSuspenEffect(engine::Node* node, float delay) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFuncN::create([](engine::Node* n) { playSuspenEffect(n); })));
}

void PUtils::playNodeJumpEffectWithHeight(engine::Node* node, int times, float height) {
    if (!node || node->getActionByTag(kJumpTag)) return;
    restoreSavedPositionIfSet(node);
    node->stopAllActions();
    if (times < 1) return;
    auto* hop = engine::JumpBy::create(kJumpSeconds, engine::Vec2(), height, kJumpsPerHop);
    runTagged(node, engine::Repeat::create(hop, static_cast<unsigned>(times)), kJumpTag);
}

void PUtils::playNodeJumpEffect(engine::Node* node, int times) {
    playNodeJumpEffectWithHeight(node, times, kDefaultJumpHeight);
}

void PUtils::playNodeCircleTipForever(engine::Node* node, float pause, float hold, bool withSound) {
    if (!node) return;
    node->setOpacity(0);
    engine::Vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < kBlinksPerCycle; ++i) {
        if (withSound) steps.pushBack(engine::CallFunc::create([] { GameSound::sound.play(kBlinkSound); }));
        steps.pushBack(engine::FadeIn::create(kBlinkFade));
        steps.pushBack(engine::DelayTime::create(hold));
        steps.pushBack(engine::FadeOut::create(kBlinkFade));
        steps.pushBack(engine::DelayTime::create(i + 1 < kBlinksPerCycle ? hold : pause));
    }
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

void PUtils::fadeAndRemoveSelf(engine::Node* node, float delay) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFadeOutSeconds),
                                             engine::RemoveSelf::create()));
}

float PUtils::ereasePhotLikeIphone(engine::Node* node) {
    if (!node) return kEraseSeconds;
    if (YKBase* base = YKBase::convertToYKBase(node)) base->setEnabled(false, true);
    auto* shrink = engine::Spawn::create(engine::ScaleTo::create(kEraseSeconds, kEraseScale),
                                         engine::MoveBy::create(kEraseSeconds, engine::Vec2(0.0f, kEraseRise)));
    node->runAction(engine::Sequence::create(engine::EaseExpoIn::create(shrink), engine::Hide::create()));
    return kEraseSeconds;
}

void PUtils::delayPlayFunc(engine::Node* node, engine::FiniteTimeAction* call, float delay) {
    if (!node || !call) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), call));
}

void PUtils::runActionMoveToWithCallBack(engine::Node* node, const engine::Vec2& world,
                                         const std::function<void(engine::Node*)>& callback, bool enabled,
                                         bool stopOthers) {
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    base->setEnabled(enabled, true);
    if (stopOthers) node->stopAllActions();
    engine::Node* parent = node->getParent();
    const engine::Vec2 target = parent ? parent->convertToNodeSpace(world) : world;
    node->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, target),
                                             engine::CallFuncN::create([](engine::Node* n) {
                                                 if (YKBase* b = YKBase::convertToYKBase(n)) b->setEnabled(true, true);
                                             })));
    if (callback) {
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(kMoveSeconds), engine::CallFuncN::create(callback)));
    }
}

void PUtils::runActionMoveTo(engine::Node* node, const engine::Vec2& world, bool enabled, bool stopOthers) {
    runActionMoveToWithCallBack(node, world, nullptr, enabled, stopOthers);
}
