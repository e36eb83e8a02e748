// The layout timeline: binding to nodes, end of play, trimming, durations
// and position key-frame edits.
#include "YKActionTimeline.h"

#include <cstdint>
#include <vector>

#include "engine/base/CreateAutoreleased.h"
#include "framework/base/YKBase.h"
#include "YKLayerJson.h"

using engine::timeline::Frame;
using engine::timeline::PositionFrame;
using engine::timeline::Timeline;

YKActionTimeline* YKActionTimeline::create() {
    return engine::createAutoreleased<YKActionTimeline>([](YKActionTimeline& action) { return action.init(); });
}

// The copy starts unbound: its timelines get their nodes when it is started itself.
YKActionTimeline* YKActionTimeline::clone() const {
    YKActionTimeline* copy = create();
    if (copy) copyTimelineDataTo(copy);
    return copy;
}

// Being paused is not enough: the time must also have reached the end frame. With end frame 30 and
// an interval of 0.02 s, a stopped action is done from 0.6 s on, while one paused at 0.3 s stays
// alive.
bool YKActionTimeline::isDone() const {
    return !isPlaying() && getCurrentTime() >= static_cast<float>(getEndFrame()) * getFrameInterval();
}

int YKActionTimeline::nodeActionTag(engine::Node* node) {
    if (auto* base = dynamic_cast<YKBase*>(node)) return base->getAnimationActionTag();
    // The pointer value itself is the number and is never dereferenced. Null user data gives 0,
    // which the callers take as no tag.
    return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
}

void YKActionTimeline::walkAnimatedNodes(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        visit(child);
        // A nested layout plays its own timeline, so its inner nodes must not be bound to this one
        // through an equal tag.
        if (!dynamic_cast<YKLayerJson*>(child)) walkAnimatedNodes(child, visit);
    }
}

void YKActionTimeline::startWithTarget(engine::Node* target) {
    engine::timeline::ActionTimeline::startWithTarget(target);
    // With a target set, action tags play no part and the node tree is not walked.
    if (_animationTarget) {
        for (Timeline* timeline : getTimelines()) timeline->setNode(_animationTarget);
        return;
    }
    walkAnimatedNodes(target, [this](engine::Node* node) {
        const int tag = nodeActionTag(node);
        if (tag == 0) return;
        // One tag can have several timelines, such as one for position and one for scale, and all
        // of them get the node.
        for (Timeline* timeline : getTimelinesByActionTag(tag)) timeline->setNode(node);
    });
}

// Binding comes first so that the frame has nodes to act on. The action is not handed to an action
// manager here.
void YKActionTimeline::gotoFrame(engine::Node* node, int frameIndex) {
    startWithTarget(node);
    gotoFrameAndPause(frameIndex);
}

float YKActionTimeline::getAnimationDuration(const std::string& name) const {
    int frames = getDuration();
    if (!name.empty()) {
        if (!IsAnimationInfoExists(name)) return 0.0f;
        const engine::timeline::AnimationInfo info = getAnimationInfo(name);
        // For an animation from frame 10 to 40 this is 30 frames: 0.5 s at speed 1 and 0.25 s at
        // speed 2.
        frames = info.endIndex - info.startIndex;
    }
    return static_cast<float>(frames) / (60.0f * getTimeSpeed());
}

void YKActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool trimFrames) {
    if (!IsAnimationInfoExists(name)) return;
    const engine::timeline::AnimationInfo info = getAnimationInfo(name);
    // Timelines are collected first and removed after the loop, because removing them while
    // iterating would change the list being walked. The trimmed key frames below are handled the
    // same way.
    std::vector<Timeline*> outside;
    for (Timeline* timeline : getTimelines()) {
        const engine::Vector<Frame*>& frames = timeline->getFrames();
        // A timeline without key frames is kept, and front and back must not be called on it.
        if (frames.empty()) continue;
        const int first = frames.front()->getFrameIndex();
        const int last = frames.back()->getFrameIndex();
        // Looks only at the first and last key frame, so the frames must be in index order. For
        // the range 20 to 40, a timeline ending at 15 goes, while one with key frames at 0 and 50
        // stays, since it spans the range.
        if (last < info.startIndex || first > info.endIndex) {
            outside.push_back(timeline);
            continue;
        }
        if (!trimFrames) continue;
        std::vector<Frame*> trimmed;
        for (Frame* frame : frames) {
            // Key frames exactly on the start or end index are kept.
            if (frame->getFrameIndex() < info.startIndex || frame->getFrameIndex() > info.endIndex) {
                trimmed.push_back(frame);
            }
        }
        for (Frame* frame : trimmed) timeline->removeFrame(frame);
    }
    for (Timeline* timeline : outside) removeTimeline(timeline);
}

// Stops everything running on a matching node, including actions that have nothing to do with this
// timeline. The passed node itself is not touched.
void YKActionTimeline::stopAllNodeAction(engine::Node* node) {
    walkAnimatedNodes(node, [this](engine::Node* each) {
        const int tag = nodeActionTag(each);
        if (tag != 0 && !getTimelinesByActionTag(tag).empty()) each->stopAllActions();
    });
}

// --- position key-frame edits ------------------------------------------------

void YKActionTimeline::forEachPositionFrame(const std::function<void(Timeline*, PositionFrame*, int)>& edit) {
    for (Timeline* timeline : getTimelines()) {
        // The count restarts for each timeline and skips frames of other kinds, so an index means
        // the n-th position frame and not a frame index.
        int n = 0;
        for (Frame* frame : timeline->getFrames()) {
            if (auto* position = dynamic_cast<PositionFrame*>(frame)) edit(timeline, position, n++);
        }
    }
}

void YKActionTimeline::setPositionFrameOffset(const engine::Vec2& offset) {
    forEachPositionFrame(
        [&](Timeline*, PositionFrame* frame, int) { frame->setPosition(frame->getPosition() + offset); });
}

// Timelines get their nodes on start, so before that no frame matches. Offsets add up when this is
// called again.
void YKActionTimeline::setPositionFrameOffset(const std::string& nodeName, const engine::Vec2& offset) {
    forEachPositionFrame([&](Timeline* timeline, PositionFrame* frame, int) {
        engine::Node* node = timeline->getNode();
        if (node && node->getName() == nodeName) frame->setPosition(frame->getPosition() + offset);
    });
}

// Reads the position at the time of the call and adds it each time, so a second call shifts the
// frames again.
void YKActionTimeline::setPositionFrameRelative(engine::Node* node) {
    if (!node) return;
    setPositionFrameOffset(node->getPosition());
}

void YKActionTimeline::setFirstKeyframePosition() {
    for (Timeline* timeline : getTimelines()) {
        engine::Node* node = timeline->getNode();
        // Unbound timelines have no position to take over, so this has an effect only after
        // binding.
        if (!node) continue;
        for (Frame* frame : timeline->getFrames()) {
            if (auto* position = dynamic_cast<PositionFrame*>(frame)) {
                position->setPosition(node->getPosition());
                break;
            }
        }
    }
}

// Needs no bound node, and changes every timeline that has a position frame. The last one is the
// last in stored order.
void YKActionTimeline::setLastKeyframePosition(const engine::Vec2& position) {
    for (Timeline* timeline : getTimelines()) {
        PositionFrame* last = nullptr;
        for (Frame* frame : timeline->getFrames()) {
            if (auto* each = dynamic_cast<PositionFrame*>(frame)) last = each;
        }
        if (last) last->setPosition(position);
    }
}

// A timeline with n or fewer position frames is left unchanged, as is everything for a negative n.
void YKActionTimeline::setKeyframePosition(int n, const engine::Vec2& position) {
    forEachPositionFrame([&](Timeline*, PositionFrame* frame, int index) {
        if (index == n) frame->setPosition(position);
    });
}
