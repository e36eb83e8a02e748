#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of everything the dispatcher delivers. Events usually live on the
// stack of whoever dispatches them.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    Node* _currentTarget = nullptr;
};

} // namespace engine
