/*
 * Creates keyboard listeners, which share one ID.
 */
#include "engine/events/EventListenerKeyboard.h"

#include "engine/base/CreateAutoreleased.h"

namespace engine {

const std::string EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(noInit); }

// Either callback is enough; the dispatcher skips the empty one.
bool EventListenerKeyboard::checkAvailable() { return onKeyPressed || onKeyReleased; }

} // namespace engine
