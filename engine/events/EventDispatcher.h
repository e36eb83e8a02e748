#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class SceneGraphOrder;
class Touch;

// Delivers touches, keys and custom events to registered listeners, main
// thread only. Order for every kind of event: negative fixed priorities
// ascending, then listeners on nodes front-most first (higher global z, then
// later in draw order of the running scene), then positive fixed ascending.
// During a dispatch, additions wait for the next event and removals act at
// once; a listener and its node are retained around each callback.
// Registering, removing and pausing cost the same at any number of
// listeners (each node links to its own listeners), and the scene's order is
// walked again only after it changed.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener hears events while node is running and is removed at the
    // node's clean-up. False (and a log line) for a null, incomplete or
    // already registered listener, or a null node.
    bool addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for scene-graph listeners and is refused.
    bool addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Registers a new custom listener at fixed priority 1 and returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Moves a fixed-priority listener to another non-zero priority.
    bool setPriority(EventListener* listener, int fixedPriority);

    void dispatchEvent(Event* event);
    // Synchronous; data is handed through untouched as EventCustom::getUserData.
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

    // Removes every listener still on node from the dispatcher it is
    // registered with, so that none keeps the address of a node that goes;
    // the node's destructor calls it.
    static void removeListenersOfDestroyedNode(Node* node);

    // While disabled nothing is dispatched.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

private:
    bool addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    // Appends to or takes out of the list of the listener's node.
    static void linkToNode(EventListener* listener, Node* node);
    static void unlinkFromNode(EventListener* listener);
    // Drops the places of removed listeners once they are more than half of
    // the list. Called before the list grows and before it is walked for an
    // event, not by a removal, which only clears its place: the listeners
    // kept are then fewer, and those of a walk are read by it anyway.
    void compactListeners();
    // The listeners of one kind in dispatch order, retained, taken when an
    // event starts.
    struct Snapshot {
        std::vector<RefPtr<EventListener>> listeners;
        unsigned long addedBefore = 0; // listeners added later wait for the next event
    };
    Snapshot sortedListeners(EventListener::Type type, const EventListener::ListenerID& listenerID);
    // The running scene's draw order, walked again only after the scene or
    // the graph changed.
    const SceneGraphOrder& sceneGraphOrder();
    void dispatchTouchEvent(EventTouch* event);
    // Offers each touch to the one-by-one listeners; returns the touches no
    // swallowing listener took.
    std::vector<Touch*> dispatchTouchesOneByOne(const Snapshot& listeners, EventTouch* event);
    // Hands the touches left over to the all-at-once listeners.
    void dispatchTouchesAllAtOnce(const Snapshot& listeners, EventTouch* event, const std::vector<Touch*>& touches);
    // Calls back each listener of the snapshot still registered, enabled and
    // not paused, with it and its node retained, until the callback says stop.
    void forEachListener(const Snapshot& snapshot, Event* event, const std::function<bool(EventListener*)>& callback);
    void forgetClaimedTouch(Touch* touch);
    // Calls fn for each of this dispatcher's listeners on node and, when
    // recursive, on its descendants (protected children included). fn must
    // not unregister.
    template <class Fn>
    void forListenersOfTree(Node* node, bool recursive, const Fn& fn);

    // Retained, in order of addition; null where a listener was removed.
    std::vector<EventListener*> _listeners;
    size_t _removedCount = 0;
    unsigned long _nextAddOrder = 1;
    bool _isEnabled = true;

    std::unique_ptr<SceneGraphOrder> _order;
    const Node* _orderRoot = nullptr;
    uint64_t _orderVersion = 0;
};

} // namespace engine
