/*
 * Lets a key frame of an outer timeline control a nested one. onEnter finds the nested action,
 * works out the range and makes one goto call on it; after that the nested action advances through
 * its own step(), and nothing is tweened here.
 */
#include "engine/timeline/InnerActionFrame.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"

namespace engine::timeline {

InnerActionFrame* InnerActionFrame::create() { return createAutoreleased<InnerActionFrame>(noInit); }

InnerActionFrame* InnerActionFrame::clone() const {
    auto* copy = create();
    cloneInnerProperty(copy);
    return copy;
}

void InnerActionFrame::cloneInnerProperty(InnerActionFrame* copy) const {
    copy->cloneProperty(this);
    copy->_innerActionType = _innerActionType;
    copy->_singleFrameIndex = _singleFrameIndex;
    copy->_startFrameIndex = _startFrameIndex;
    copy->_endFrameIndex = _endFrameIndex;
    copy->_enterWithName = _enterWithName;
    copy->_animationName = _animationName;
    copy->_innerActionTag = _innerActionTag;
}

ActionTimeline* InnerActionFrame::getInnerActionTimeline() const {
    // An action of another kind under this tag also gives null, and onEnter then does nothing.
    return _node ? dynamic_cast<ActionTimeline*>(_node->getActionByTag(_innerActionTag)) : nullptr;
}

void InnerActionFrame::resolvePlayRange(const ActionTimeline& inner, int& start, int& end) const {
    // Set first so that they remain the result when the name is unknown.
    start = _startFrameIndex;
    end = _endFrameIndex;
    if (!_enterWithName) return;
    if (_animationName == kAllAnimationName) {
        start = 0;
        end = inner.getDuration();
    } else if (inner.IsAnimationInfoExists(_animationName)) {
        AnimationInfo info = inner.getAnimationInfo(_animationName);
        start = info.startIndex;
        end = info.endIndex;
    }
}

void InnerActionFrame::onEnter(Frame*, int currentFrameIndex) {
    if (currentFrameIndex < _frameIndex) return; // not reached yet
    ActionTimeline* inner = getInnerActionTimeline();
    if (!inner) return;
    if (_innerActionType == SingleFrame) {
        inner->gotoFrameAndPause(_singleFrameIndex);
        return;
    }
    int start = 0;
    int end = 0;
    resolvePlayRange(*inner, start, end);
    // A type other than LoopAction plays once here. The goto clamps the range to the nested
    // duration, so stale indexes are cut rather than played.
    inner->gotoFrameAndPlay(start, end, start, _innerActionType == LoopAction);
}

} // namespace engine::timeline
