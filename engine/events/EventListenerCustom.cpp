#include "engine/events/EventListenerCustom.h"

#include <new>

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new (std::nothrow) EventListenerCustom(eventName, callback);
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerCustom::checkAvailable() { return static_cast<bool>(_onCustomEvent); }

} // namespace engine
