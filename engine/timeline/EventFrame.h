#pragma once

#include <string>

#include "engine/timeline/Frame.h"

namespace engine::timeline {

// A named event: reaching it while the action plays, with the frame inside
// the playing range, calls the action's frame-event listener with this frame.
class EventFrame : public Frame {
public:
    static EventFrame* create();
    EventFrame* clone() const override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setEvent(const std::string& event) { _event = event; }
    const std::string& getEvent() const { return _event; }

private:
    std::string _event;
};

} // namespace engine::timeline
