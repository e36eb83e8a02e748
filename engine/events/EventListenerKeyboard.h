#pragma once

#include <functional>
#include <string>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace engine {

// Hears device keys. Every keyboard listener hears every key; none swallows.
class EventListenerKeyboard : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerKeyboard* create();

    bool checkAvailable() override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    friend class Creation;
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, &LISTENER_ID) {}
};

} // namespace engine
