#include "engine/events/EventListenerTouch.h"

#include <new>

namespace engine {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";
const std::string EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::checkAvailable() { return static_cast<bool>(onTouchBegan); }

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new (std::nothrow) EventListenerTouchAllAtOnce();
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerTouchAllAtOnce::checkAvailable() {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

} // namespace engine
