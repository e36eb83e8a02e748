/*
 * Creates the two kinds of touch listener, each with a shared ID, and checks that their callbacks
 * suffice.
 */
#include "engine/events/EventListenerTouch.h"

#include "engine/base/CreateAutoreleased.h"

namespace engine {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";
const std::string EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>(noInit);
}

// Without onTouchBegan no touch could be claimed, and the other callbacks would never run.
bool EventListenerTouchOneByOne::checkAvailable() { return static_cast<bool>(onTouchBegan); }

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAutoreleased<EventListenerTouchAllAtOnce>(noInit);
}

bool EventListenerTouchAllAtOnce::checkAvailable() {
    // Any one will do, since there is no claim to make first.
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

} // namespace engine
