#pragma once

#include "engine/base/RefPtr.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/InnerActionFrame.h"

// A key frame that plays the timeline of a nested layout: when the outer
// timeline reaches the frame's index exactly, a clone of the nested layer's
// timeline runs on the nested layer, paused at one frame or playing a range
// (looping or not) that does not outlast the outer timeline. The clone this
// frame started last is stopped first, so a looping outer timeline does not
// pile up nested plays.
class YKInnerActionFrame : public engine::timeline::InnerActionFrame {
public:
    static YKInnerActionFrame* create();
    YKInnerActionFrame* clone() const override;
    void onEnter(engine::timeline::Frame* nextFrame, int currentFrameIndex) override;

protected:
    friend class engine::Creation;
    YKInnerActionFrame() = default;

private:
    engine::RefPtr<engine::timeline::ActionTimeline> _running;
};
