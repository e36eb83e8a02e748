#include "engine/events/EventListenerKeyboard.h"

#include <new>

namespace engine {

const std::string EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerKeyboard::checkAvailable() { return onKeyPressed || onKeyReleased; }

} // namespace engine
