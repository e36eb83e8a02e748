#include "engine/timeline/EventFrame.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/timeline/ActionTimeline.h"

namespace engine::timeline {

EventFrame* EventFrame::create() { return createAutoreleased<EventFrame>(noInit); }

EventFrame* EventFrame::clone() const {
    auto* copy = create();
    copy->cloneProperty(this);
    copy->_event = _event;
    return copy;
}

void EventFrame::onEnter(Frame*, int currentFrameIndex) {
    ActionTimeline* action = getActionTimeline();
    // Only a play that reaches the frame is an event: not a jump while
    // paused, not an event still ahead, not one left over from before the
    // playing range (entered again when a pass starts).
    if (!action || !action->isPlaying() || currentFrameIndex < _frameIndex) return;
    if (_frameIndex < action->getStartFrame() || _frameIndex > action->getEndFrame()) return;
    action->emitFrameEvent(this);
}

} // namespace engine::timeline
