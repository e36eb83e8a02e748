// The key frame that plays a nested layout's timeline.
#include "YKInnerActionFrame.h"

#include "YKActionTimeline.h"
#include "YKLayerJson.h"
#include "engine/base/CreateAutoreleased.h"

YKInnerActionFrame* YKInnerActionFrame::create() {
    return engine::createAutoreleased<YKInnerActionFrame>(engine::noInit);
}

YKInnerActionFrame* YKInnerActionFrame::clone() const {
    YKInnerActionFrame* copy = create();
    copy->setInnerActionType(getInnerActionType());
    copy->setSingleFrameIndex(getSingleFrameIndex());
    // A range is given either by name or by frame indices, so only the pair in use is copied.
    if (isEnterWithName()) {
        copy->setEnterWithName(true);
        copy->setAnimationName(getAnimationName());
    } else {
        copy->setStartFrameIndex(getStartFrameIndex());
        copy->setEndFrameIndex(getEndFrameIndex());
    }
    copy->cloneProperty(this);
    return copy;
}

void YKInnerActionFrame::onEnter(engine::timeline::Frame*, int currentFrameIndex) {
    auto* nested = dynamic_cast<YKLayerJson*>(_node);
    // Starts only on this frame's exact index; entering at a later frame plays nothing.
    if (!nested || currentFrameIndex != _frameIndex) return;
    YKActionTimeline* prototype = nested->getActionTimeline();
    if (!prototype) return;

    // Ends the play begun by an earlier entry, so that two clones do not move the same nodes.
    if (_running) nested->stopAction(_running.get());
    YKActionTimeline* play = prototype->clone();
    if (!play) return;
    _running = play;
    // Running comes before choosing a frame, because starting the clone is what binds it to the
    // nested nodes.
    nested->runAction(play);

    if (getInnerActionType() == SingleFrame) {
        play->gotoFrameAndPause(getSingleFrameIndex());
        return;
    }
    int start = 0;
    int end = 0;
    resolvePlayRange(*play, start, end);
    if (engine::timeline::ActionTimeline* outer = getActionTimeline()) {
        const int remaining = outer->getDuration() - _frameIndex;
        // Cuts the range to what is left of the outer timeline. With duration 100 and this frame
        // at 80, 20 frames remain, so a range of 10 to 50 ends at 30.
        if (remaining + start - end < 0) end = start + remaining;
    }
    play->gotoFrameAndPlay(start, end, getInnerActionType() == LoopAction);
}
