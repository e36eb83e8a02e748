/*
 * Keeps the registered listeners in one list per dispatcher and also chains those on a node from
 * that node, so removing by node needs no search of the list. Registration goes through
 * addListener and removal through unregister, which together keep the reference, the slot, the
 * node chain and the registered flag in step. To dispatch, a sorted snapshot of the matching
 * listeners is taken and walked by forEachListener, which checks each one's state again just
 * before its callback. Touches go to the one-by-one listeners first, and those not swallowed go on
 * to the all-at-once ones.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/EventTouch.h"
#include "engine/events/SceneGraphOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProtectedNode.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr const char* kTag = "EventDispatcher";

// Calls fn for node and, when recursive, for all its descendants
// (protected children included).
template <class Fn>
void forNodeTree(Node* node, bool recursive, const Fn& fn) {
    // Parents come before their children. The children are iterated in place, so fn must not add
    // or remove nodes.
    fn(node);
    if (!recursive) return;
    for (Node* child : node->getChildren()) forNodeTree(child, true, fn);
    if (auto* protectedNode = dynamic_cast<ProtectedNode*>(node)) {
        for (Node* child : protectedNode->getProtectedChildren()) forNodeTree(child, true, fn);
    }
}

} // namespace

// Defaulted here rather than in the header, where SceneGraphOrder is only declared and the
// unique_ptr to it could not be destroyed.
EventDispatcher::EventDispatcher() = default;

// Unregistering also unlinks listeners from their nodes and clears their _dispatcher, so none that
// outlives the dispatcher still points to it.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

bool EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log(LOG_ERROR, kTag, "a scene-graph listener needs a node");
        return false;
    }
    // Priority 0 goes with a node; the fixed-priority entry points refuse it, so the two kinds
    // stay apart.
    return addListener(listener, node, 0);
}

bool EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log(LOG_ERROR, kTag, "fixed priority 0 is reserved for scene-graph listeners");
        return false;
    }
    return addListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // An empty callback fails checkAvailable and ends here as null. On success the reference taken
    // by addListener keeps the listener alive for the caller's pointer until it is removed.
    if (!listener || !addEventListenerWithFixedPriority(listener, 1)) return nullptr;
    return listener;
}

// The refusals come before anything is changed, so a false return leaves the listener as it was,
// even one registered elsewhere.
bool EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) {
        log(LOG_ERROR, kTag, "null listener");
        return false;
    }
    if (!listener->checkAvailable()) {
        log(LOG_ERROR, kTag, "listener %s lacks its callbacks", listener->getListenerID().c_str());
        return false;
    }
    if (listener->_isRegistered) {
        log(LOG_ERROR, kTag, "listener %s is already registered", listener->getListenerID().c_str());
        return false;
    }
    // This reference belongs to _listeners and is given back at the end of unregister.
    listener->retain();
    listener->_isRegistered = true;
    listener->_dispatcher = this;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // A listener on a node that is not running yet starts paused and hears nothing until it is
    // resumed. Fixed-priority listeners start unpaused.
    listener->_paused = node && !node->isRunning();
    // Numbers are never reused, so a listener removed and added again counts as new to a dispatch
    // in progress.
    listener->_addOrder = _nextAddOrder++;
    // Must come before the slot is taken, since compaction shortens the list: with 10 places and 6
    // of them null the new slot is 4, not 10.
    compactListeners();
    listener->_slot = _listeners.size();
    _listeners.push_back(listener);
    if (node) linkToNode(listener, node);
    return true;
}

// Appends without walking the chain, because the first listener's back link gives the last one.
// After adding A, B and C, the back links are A to C, B to A and C to B, and the forward link of C
// is null.
void EventDispatcher::linkToNode(EventListener* listener, Node* node) {
    EventListener*& first = node->_eventListeners;
    listener->_nextOnNode = nullptr;
    if (!first) {
        first = listener;
        // A lone listener is both first and last, so its back link names itself.
        listener->_prevOnNode = listener;
        return;
    }
    EventListener* last = first->_prevOnNode;
    last->_nextOnNode = listener;
    listener->_prevOnNode = last;
    first->_prevOnNode = listener;
}

void EventDispatcher::unlinkFromNode(EventListener* listener) {
    EventListener*& first = listener->_node->_eventListeners;
    EventListener* prev = listener->_prevOnNode;
    EventListener* next = listener->_nextOnNode;
    // The first one's prev is the last one, whose forward link must stay null, so only the node's
    // head moves here.
    if (listener == first) {
        first = next;
    } else {
        prev->_nextOnNode = next;
    }
    // The first one's back link names the last one.
    if (next) {
        next->_prevOnNode = prev;
    } else if (first) {
        // The last one was removed, so the first must name the new last. With A and B on the node,
        // removing B makes A's back link A again.
        first->_prevOnNode = prev;
    }
    listener->_prevOnNode = nullptr;
    listener->_nextOnNode = nullptr;
}

void EventDispatcher::unregister(EventListener* listener) {
    // Covers listeners that are not registered (null _dispatcher) as well as those of another
    // dispatcher, so removing twice does nothing the second time.
    if (listener->_dispatcher != this) return;
    // The place is cleared rather than erased, so the slots of the other listeners stay right and
    // loops over _listeners by a running caller are not shifted.
    _listeners[listener->_slot] = nullptr;
    ++_removedCount;
    // Must run while _node is still set, since the chain's head is reached through it.
    if (listener->_node) unlinkFromNode(listener);
    listener->_isRegistered = false;
    listener->_dispatcher = nullptr;
    listener->_node = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // Drops the retained touches, so that a listener registered again later does not still
        // hold old claims.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    }
    // Comes last because it may destroy the listener.
    listener->release();
}

void EventDispatcher::compactListeners() {
    // With 4 places, 2 nulls are left alone (4 <= 4) and 3 trigger compaction (6 > 4). Waiting for
    // more than half spreads the cost of a pass over the removals before it.
    if (_removedCount * 2 <= _listeners.size()) return;
    size_t kept = 0;
    for (EventListener* l : _listeners) {
        if (!l) continue;
        l->_slot = kept;
        // kept never runs ahead of the place being read, so moving listeners forward within the
        // same vector overwrites nothing still to be read. Their order of addition is kept, which
        // the sorting relies on.
        _listeners[kept++] = l;
    }
    _listeners.resize(kept);
    _removedCount = 0;
}

// The next link is read after fn returns, and unregister sets it to null. An fn that unregistered
// would therefore end the walk of that node early, which is why removals collect first.
template <class Fn>
void EventDispatcher::forListenersOfTree(Node* node, bool recursive, const Fn& fn) {
    forNodeTree(node, recursive, [&](Node* n) {
        for (EventListener* l = n->_eventListeners; l; l = l->_nextOnNode) {
            // One node can carry listeners of several dispatchers in the same chain.
            if (l->_dispatcher == this) fn(l);
        }
    });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    if (!recursive) {
        // A node's only listener, the usual case, needs no list of the doomed.
        EventListener* first = target->_eventListeners;
        if (!first) return;
        if (!first->_nextOnNode) {
            // No check of the owner is needed here, as unregister ignores a listener of another
            // dispatcher.
            unregister(first);
            return;
        }
    }
    std::vector<EventListener*> doomed;
    forListenersOfTree(target, recursive, [&](EventListener* l) { doomed.push_back(l); });
    for (EventListener* l : doomed) unregister(l);
}

// Each listener goes through its own dispatcher, which may differ from one to the next. Every pass
// unlinks the head of the chain, so the loop ends when the chain is empty.
void EventDispatcher::removeListenersOfDestroyedNode(Node* node) {
    while (EventListener* l = node->_eventListeners) l->_dispatcher->unregister(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : _listeners) {
        // The type is checked too, so a name equal to a built-in ID such as "__keyboard" does not
        // remove keyboard listeners.
        if (l && l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName) doomed.push_back(l);
    }
    for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed;
    for (EventListener* l : _listeners)
        if (l) doomed.push_back(l);
    for (EventListener* l : doomed) unregister(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Pausing is a flag and not a count: one resume undoes any number of pauses. It is separate
    // from setEnabled, so resuming does not enable a disabled listener.
    forListenersOfTree(target, recursive, [](EventListener* l) { l->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    forListenersOfTree(target, recursive, [](EventListener* l) { l->_paused = false; });
}

bool EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->_isRegistered || listener->_node) {
        log(LOG_ERROR, kTag, "only registered fixed-priority listeners change priority");
        return false;
    }
    if (fixedPriority == 0) {
        log(LOG_ERROR, kTag, "fixed priority 0 is reserved for scene-graph listeners");
        return false;
    }
    // Nothing is re-sorted here because each event sorts afresh. A dispatch already running keeps
    // the order it started with.
    listener->_fixedPriority = fixedPriority;
    return true;
}

// Compares IDs only, whatever the listener's type, and counts paused and disabled listeners as
// present. For a custom listener the ID is its event name.
bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const EventListener* l) { return l && l->getListenerID() == listenerID; });
}

const SceneGraphOrder& EventDispatcher::sceneGraphOrder() {
    Node* root = Director::getInstance()->getRunningScene();
    // The version catches changes inside the same scene and the root catches a switch of scene;
    // either makes the stored order stale.
    if (!_order || root != _orderRoot || Node::getGraphVersion() != _orderVersion) {
        _order = std::make_unique<SceneGraphOrder>(root);
        _orderRoot = root;
        _orderVersion = Node::getGraphVersion();
    }
    return *_order;
}

EventDispatcher::Snapshot EventDispatcher::sortedListeners(EventListener::Type type,
                                                           const EventListener::ListenerID& listenerID) {
    compactListeners();
    std::vector<EventListener*> negative, positive;
    // Front-most first: nodes in the walk before those outside it, then
    // higher global z, then later in draw order. Nodes outside the walk keep
    // their order of addition.
    struct InScene {
        EventListener* listener;
        bool inWalk;
        float globalZ;
        size_t drawIndex;
    };
    std::vector<InScene> sceneGraph;
    for (EventListener* l : _listeners) {
        // The ID alone would not do: a custom event may be named like a built-in ID, and the
        // static casts in dispatchEvent rely on the type being right.
        if (!l || l->getType() != type || l->getListenerID() != listenerID) continue;
        if (l->_node) sceneGraph.push_back({l, false, 0.0f, 0});
        else (l->_fixedPriority < 0 ? negative : positive).push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // _listeners is in order of addition, so stable sorts keep that order among equals.
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    // Ascending, so priority 1 is called before 5, and two listeners at 1 in the order they were
    // added.
    std::stable_sort(positive.begin(), positive.end(), byPriority);
    // A single scene-graph listener needs no comparison, which saves a possible walk of the scene.
    if (sceneGraph.size() > 1) {
        const SceneGraphOrder& order = sceneGraphOrder();
        for (InScene& s : sceneGraph) {
            s.inWalk = order.drawIndex(s.listener->_node, s.drawIndex);
            if (s.inWalk) s.globalZ = s.listener->_node->getGlobalZOrder();
        }
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [](const InScene& a, const InScene& b) {
            if (a.inWalk != b.inWalk) return a.inWalk;
            // Two nodes outside the walk compare as equal, so the stable sort leaves them in order
            // of addition.
            if (!a.inWalk) return false;
            if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
            // At equal global z, a node at draw index 7 hears before one at 3. Listeners on the
            // same node tie and stay in order of addition.
            return a.drawIndex > b.drawIndex;
        });
    }
    Snapshot snapshot;
    // If the next number is 8, the listeners numbered 1 to 7 may hear this event and one added by
    // a callback gets 8 or more and is skipped.
    snapshot.addedBefore = _nextAddOrder;
    snapshot.listeners.reserve(negative.size() + sceneGraph.size() + positive.size());
    for (EventListener* l : negative) snapshot.listeners.emplace_back(l);
    for (const InScene& s : sceneGraph) snapshot.listeners.emplace_back(s.listener);
    for (EventListener* l : positive) snapshot.listeners.emplace_back(l);
    return snapshot;
}

void EventDispatcher::forEachListener(const Snapshot& snapshot, Event* event,
                                      const std::function<bool(EventListener*)>& callback) {
    // Kept so that a callback which dispatches the same event again finds its own target restored
    // afterwards.
    Node* previousTarget = event->_currentTarget;
    for (EventListener* l : snapshot.listeners) {
        // Tested at the moment of the call, not when the snapshot was taken, so a callback can
        // remove, disable or pause a listener further down and it stays silent for this event. The
        // number rules out one removed and added again meanwhile.
        if (!l->_isRegistered || l->_addOrder >= snapshot.addedBefore || !l->_isEnabled || l->_paused) continue;
        // The callback may unregister the listener, which clears _node, or drop the node's last
        // other reference. Null for a fixed priority, so the current target is then null.
        RefPtr<Node> node(l->_node);
        event->_currentTarget = node.get();
        bool stop = callback(l);
        event->_currentTarget = previousTarget;
        if (stop) break;
    }
}

void EventDispatcher::dispatchEvent(Event* event) {
    // Read once per event: disabling from a callback lets the running event finish, but stops any
    // nested one.
    if (!_isEnabled || !event) return;
    switch (event->getType()) {
    case Event::Type::TOUCH: dispatchTouchEvent(static_cast<EventTouch*>(event)); break;
    case Event::Type::KEYBOARD: {
        auto* keyEvent = static_cast<EventKeyboard*>(event);
        const Snapshot listeners = sortedListeners(EventListener::Type::KEYBOARD, EventListenerKeyboard::LISTENER_ID);
        forEachListener(listeners, event, [&](EventListener* l) {
            auto* keyboard = static_cast<EventListenerKeyboard*>(l);
            auto& fn = keyEvent->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
            // A listener may have just one of the two callbacks, so the one wanted can be empty.
            if (fn) fn(keyEvent->getKeyCode(), event);
            return false;
        });
        break;
    }
    case Event::Type::CUSTOM: {
        auto* custom = static_cast<EventCustom*>(event);
        const Snapshot listeners = sortedListeners(EventListener::Type::CUSTOM, custom->getEventName());
        forEachListener(listeners, event, [&](EventListener* l) {
            static_cast<EventListenerCustom*>(l)->_onCustomEvent(custom);
            return false;
        });
        break;
    }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // The event lives on the stack, so listeners must not keep its pointer after their callback
    // returns.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // A copy, because callbacks receive the event and could replace its touches before the claims
    // are dropped below.
    const std::vector<Touch*> touches = event->getTouches();
    // Both lists are taken before any callback runs.
    const Snapshot oneByOne =
        sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, EventListenerTouchOneByOne::LISTENER_ID);
    const Snapshot allAtOnce =
        sortedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE, EventListenerTouchAllAtOnce::LISTENER_ID);
    const std::vector<Touch*> unswallowed =
        oneByOne.listeners.empty() ? touches : dispatchTouchesOneByOne(oneByOne, event);
    if (!unswallowed.empty() && !allAtOnce.listeners.empty()) {
        dispatchTouchesAllAtOnce(allAtOnce, event, unswallowed);
    }
    if (code == Code::ENDED || code == Code::CANCELLED) {
        // A claimer that was paused or disabled was skipped and still holds its claim, so the
        // touch is cleared from all listeners once it is over.
        for (Touch* touch : touches) forgetClaimedTouch(touch);
    }
}

std::vector<Touch*> EventDispatcher::dispatchTouchesOneByOne(const Snapshot& listeners, EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    const std::vector<Touch*> touches = event->getTouches();
    std::vector<Touch*> unswallowed = touches;
    // The touch is the outer loop, so all listeners are offered the first touch before any hears
    // of the second.
    for (Touch* touch : touches) {
        bool swallowed = false;
        forEachListener(listeners, event, [&](EventListener* l) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            auto& claims = listener->_claimedTouches;
            if (code == Code::BEGAN) {
                if (!listener->onTouchBegan) return false;
                bool claimed = listener->onTouchBegan(touch, event);
                if (!claimed) return false;
                // onTouchBegan may have unregistered its own listener; a claim stored now would
                // outlast the clearing done in unregister. The touch can still be swallowed below.
                if (listener->_isRegistered) claims.emplace_back(touch);
            } else {
                auto it = std::find_if(claims.begin(), claims.end(),
                                       [&](const RefPtr<Touch>& t) { return t.get() == touch; });
                if (it == claims.end()) return false;
                // Erased before the callback, which may unregister the listener and clear claims,
                // leaving the iterator invalid.
                if (code != Code::MOVED) claims.erase(it);
                auto& fn = code == Code::MOVED   ? listener->onTouchMoved
                           : code == Code::ENDED ? listener->onTouchEnded
                                                 : listener->onTouchCancelled;
                if (fn) fn(touch, event);
            }
            // Reached only by a listener that claimed the touch, now or at its start. Without the
            // swallow flag the touch goes on to the next listener, so several can claim it.
            swallowed = listener->_swallowTouches;
            return swallowed;
        });
        // Only this one touch is taken out: if the first of two is swallowed, the all-at-once
        // listeners still get the second.
        if (swallowed) unswallowed.erase(std::find(unswallowed.begin(), unswallowed.end(), touch));
    }
    return unswallowed;
}

void EventDispatcher::dispatchTouchesAllAtOnce(const Snapshot& listeners, EventTouch* event,
                                               const std::vector<Touch*>& touches) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // A separate event, so that getTouches called on it agrees with the touches passed to the
    // callback, while the caller's event keeps its full list.
    EventTouch rest;
    rest.setEventCode(code);
    rest.setTouches(touches);
    forEachListener(listeners, &rest, [&](EventListener* l) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
        auto& fn = code == Code::BEGAN   ? listener->onTouchesBegan
                   : code == Code::MOVED ? listener->onTouchesMoved
                   : code == Code::ENDED ? listener->onTouchesEnded
                                         : listener->onTouchesCancelled;
        if (fn) fn(touches, &rest);
        return false;
    });
}

void EventDispatcher::forgetClaimedTouch(Touch* touch) {
    // Goes over the whole list and not a snapshot, so that paused and disabled listeners are
    // reached too.
    for (EventListener* l : _listeners) {
        if (!l || l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& claims = static_cast<EventListenerTouchOneByOne*>(l)->_claimedTouches;
        claims.erase(
            std::remove_if(claims.begin(), claims.end(), [&](const RefPtr<Touch>& t) { return t.get() == touch; }),
            claims.end());
    }
}

} // namespace engine
