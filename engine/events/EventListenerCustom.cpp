/*
 * Creates custom listeners and reports whether they have a callback.
 */
#include "engine/events/EventListenerCustom.h"

#include "engine/base/CreateAutoreleased.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    return createAutoreleased<EventListenerCustom>(noInit, eventName, callback);
}

// The dispatcher calls _onCustomEvent without testing it, so an empty one must be refused here.
bool EventListenerCustom::checkAvailable() { return static_cast<bool>(_onCustomEvent); }

} // namespace engine
