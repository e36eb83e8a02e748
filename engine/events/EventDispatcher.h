#pragma once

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
class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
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

    // While disabled nothing is dispatched.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

private:
    bool addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    // The listeners of one kind in dispatch order, retained, taken when an
    // event starts; `order` is walked on first need.
    struct Snapshot {
        std::vector<RefPtr<EventListener>> listeners;
        unsigned long addedBefore = 0;  // listeners added later wait for the next event
    };
    Snapshot sortedListeners(EventListener::Type type, const EventListener::ListenerID& listenerID,
                             std::unique_ptr<SceneGraphOrder>& order) const;
    void dispatchTouchEvent(EventTouch* event);
    // Calls back each listener of the snapshot still registered, enabled and
    // not paused, with it and its node retained, until the callback says stop.
    void forEachListener(const Snapshot& snapshot, Event* event,
                         const std::function<bool(EventListener*)>& callback);
    void forgetClaimedTouch(Touch* touch);

    std::vector<EventListener*> _listeners;  // retained, in order of addition
    unsigned long _nextAddOrder = 1;
    bool _isEnabled = true;
};

} // namespace engine
