#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class EventDispatcher;
class Node;

// Base of all listeners. A listener is registered with one dispatcher at a
// time, either on a node (scene-graph priority) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };
    using ListenerID = std::string;

    // Listeners live in a pool of their own (see engine/base/BlockPool.h).
    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, size_t size) noexcept;

    // False when the callbacks the listener needs are missing; the dispatcher
    // then refuses it.
    virtual bool checkAvailable() = 0;

    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return *_listenerID; }
    bool isRegistered() const { return _isRegistered; }
    // Paused while its node is off stage.
    bool isPaused() const { return _paused; }
    // The node for scene-graph priority, else null.
    Node* getAssociatedNode() const { return _node; }
    // 0 for scene-graph priority.
    int getFixedPriority() const { return _fixedPriority; }

protected:
    // `listenerID` outlives the listener (the kinds' own static IDs).
    EventListener(Type type, const ListenerID* listenerID) : _type(type), _listenerID(listenerID) {}
    // The listener keeps ownID as its ID.
    EventListener(Type type, ListenerID ownID) : _type(type), _ownID(std::move(ownID)), _listenerID(&_ownID) {}

private:
    friend class EventDispatcher;

    Type _type;
    ListenerID _ownID;
    const ListenerID* _listenerID;
    bool _isEnabled = true;
    bool _isRegistered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long _addOrder = 0;
    size_t _slot = 0; // its place in the dispatcher's list
    // The dispatcher it is registered with, else null.
    EventDispatcher* _dispatcher = nullptr;
    // The listeners on one node, in order of addition, are linked through
    // these from the node's first one; the first one's _prevOnNode is the
    // last one.
    EventListener* _prevOnNode = nullptr;
    EventListener* _nextOnNode = nullptr;
};

} // namespace engine
