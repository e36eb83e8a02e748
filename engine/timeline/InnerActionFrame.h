#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/timeline/Frame.h"

namespace engine::timeline {

// Plays the timeline of a nested layout from a key frame of the outer one.
//
// On enter it finds the nested ActionTimeline (getInnerActionTimeline) and
// either pauses it at the single frame or plays a range on it, looping or
// not. The range is start..end frame index, or, with enter-with-name, the
// range the animation name stands for (resolvePlayRange).
class InnerActionFrame : public Frame {
public:
    enum InnerActionType : int { LoopAction = 0, NoLoopAction = 1, SingleFrame = 2 };

    // The animation name that stands for the whole nested timeline.
    static constexpr const char* kAllAnimationName = "-- ALL --";

    static InnerActionFrame* create();
    InnerActionFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    // The nested timeline to drive: by default the ActionTimeline running on
    // the frame's node under the inner action tag; null when there is none.
    virtual ActionTimeline* getInnerActionTimeline() const;
    // The range to play on inner: with enter-with-name, kAllAnimationName
    // gives 0 and inner's duration and a known animation its info's range;
    // otherwise (or for an unknown name) the start and end frame indexes.
    void resolvePlayRange(const ActionTimeline& inner, int& start, int& end) const;

    void setInnerActionType(int type) { _innerActionType = type; }
    int getInnerActionType() const { return _innerActionType; }
    void setSingleFrameIndex(int index) { _singleFrameIndex = index; }
    int getSingleFrameIndex() const { return _singleFrameIndex; }
    void setStartFrameIndex(int index) { _startFrameIndex = index; }
    int getStartFrameIndex() const { return _startFrameIndex; }
    void setEndFrameIndex(int index) { _endFrameIndex = index; }
    int getEndFrameIndex() const { return _endFrameIndex; }
    void setEnterWithName(bool withName) { _enterWithName = withName; }
    bool isEnterWithName() const { return _enterWithName; }
    void setAnimationName(const std::string& name) { _animationName = name; }
    const std::string& getAnimationName() const { return _animationName; }
    // Tag of the nested ActionTimeline on the frame's node (default: an action's default tag).
    void setInnerActionTag(int tag) { _innerActionTag = tag; }
    int getInnerActionTag() const { return _innerActionTag; }

protected:
    friend class engine::Creation;
    InnerActionFrame() = default;
    // Copies the inner-action fields and the base frame properties into copy.
    void cloneInnerProperty(InnerActionFrame* copy) const;

private:
    int _innerActionType = LoopAction;
    int _singleFrameIndex = 0;
    int _startFrameIndex = 0;
    int _endFrameIndex = 0;
    bool _enterWithName = false;
    std::string _animationName;
    int _innerActionTag = -1;
};

} // namespace engine::timeline
