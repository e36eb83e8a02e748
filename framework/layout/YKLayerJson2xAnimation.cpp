// The 2.x layout layer's animation operations: every play runs a clone of
// the layer's timeline.
#include "YKLayerJson2x.h"

#include "YKActionTimeline.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"

// Plays the layer's animations by running copies, so the layer's own timeline stays whole for the
// next play. The play methods that go through startPlay first stop running animations if asked,
// then get a tagged clone, hand it to runPlay and choose the frames last. The relative variant
// does these steps itself on a given node. The shared tag is what lets a later stop find the
// clones again. Without a timeline or a clone, a play returns null and its callback does not run.
YKActionTimeline* YKLayerJson2x::startPlay(bool stopOthers) {
    if (!_timeline) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        _timeline->stopAllNodeAction(this);
    }
    YKActionTimeline* clone = _timeline->clone();
    if (clone) clone->setTag(ACTION_TIMELINE_TAG);
    return clone;
}

// The clone must not be null; callers test it first. The callback runs here, before the caller
// picks the frames, so it can set up the clone before playback is positioned.
void YKLayerJson2x::runPlay(YKActionTimeline* clone, engine::Node* target, const AnimationCallback& callback) {
    if (target) {
        clone->setAnimationTarget(target);
        target->runAction(clone);
    } else {
        runAction(clone);
    }
    if (callback) callback(clone);
}

YKActionTimeline* YKLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop,
                                               engine::Node* target, const AnimationCallback& callback) {
    if (!_timeline) return nullptr;
    // An empty name means the whole timeline from frame 0, not a failure.
    if (name.empty()) return playAllAnimation(stopOthers, loop, target, callback);
    YKActionTimeline* clone = startPlay(stopOthers);
    if (!clone) return nullptr;
    runPlay(clone, target, callback);
    clone->play(name, loop);
    return clone;
}

YKActionTimeline* YKLayerJson2x::playAllAnimation(bool stopOthers, bool loop, engine::Node* target,
                                                  const AnimationCallback& callback) {
    YKActionTimeline* clone = startPlay(stopOthers);
    if (!clone) return nullptr;
    runPlay(clone, target, callback);
    clone->gotoFrameAndPlay(0, loop);
    return clone;
}

YKActionTimeline* YKLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers, bool loop,
                                                   engine::Node* target, const AnimationCallback& callback) {
    // The explicit false selects the overload with six arguments; without it the call would go to
    // the trimming version.
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, false);
}

YKActionTimeline* YKLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         engine::Node* target, const AnimationCallback& callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, true);
}

YKActionTimeline* YKLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         engine::Node* target, const AnimationCallback& callback,
                                                         bool trimFrames) {
    YKActionTimeline* clone = startPlay(stopOthers);
    if (!clone) return nullptr;
    // Only the clone loses its other animations, and it does so before it starts to run.
    clone->removeOtherAnimationTimeline(name, trimFrames);
    runPlay(clone, target, callback);
    clone->play(name, loop);
    return clone;
}

YKActionTimeline* YKLayerJson2x::playAnimationRelative(engine::Node* node, const std::string& name, bool stopOthers,
                                                       bool loop, const AnimationCallback& callback) {
    if (!_timeline || !node) return nullptr;
    // Stops every action on this node, whatever its tag, and leaves the layer's other animations
    // running, unlike the stop in startPlay.
    if (stopOthers) node->stopAllActions();
    YKActionTimeline* clone = _timeline->clone();
    if (!clone) return nullptr;
    clone->setTag(ACTION_TIMELINE_TAG);
    // With an empty name the clone keeps all its animations and plays from frame 0 below.
    if (!name.empty()) clone->removeOtherAnimationTimeline(name, true);
    clone->setAnimationTarget(node);
    clone->setPositionFrameRelative(node);
    node->runAction(clone);
    if (callback) callback(clone);
    if (name.empty()) {
        clone->gotoFrameAndPlay(0, loop);
    } else {
        clone->play(name, loop);
    }
    return clone;
}

void YKLayerJson2x::stopAllAnimation() {
    // Matches by tag and by target, so it reaches the clones that run on this layer itself.
    engine::Director::getInstance()->getActionManager()->removeAllActionsByTag(ACTION_TIMELINE_TAG, this);
}

float YKLayerJson2x::getAnimationDuration(const std::string& name) {
    return _timeline ? _timeline->getAnimationDuration(name) : 0.0f;
}
