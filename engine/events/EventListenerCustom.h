/*
 * Ties a callback to an event name, which serves as the listener's ID and is what the dispatcher
 * matches events against.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() override;

private:
    friend class EventDispatcher;
    friend class Creation;
    // The name is copied into the listener, so the caller's string may go.
    EventListenerCustom(const std::string& eventName, const std::function<void(EventCustom*)>& callback)
        : EventListener(Type::CUSTOM, eventName), _onCustomEvent(callback) {}

    std::function<void(EventCustom*)> _onCustomEvent;
};

} // namespace engine
