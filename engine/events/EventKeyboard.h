#pragma once

#include "engine/events/Event.h"

namespace engine {

// A device key going down or up.
class EventKeyboard : public Event {
public:
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        KEY_BACK = 6, // the device's back key is the escape key
        KEY_MENU = 18,
    };

    EventKeyboard(KeyCode keyCode, bool isPressed) : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _isPressed; }

private:
    KeyCode _keyCode;
    bool _isPressed;
};

} // namespace engine
