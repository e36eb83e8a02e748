#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

// Hears each touch separately. A touch belongs to the listener whose
// onTouchBegan returned true (the claim); only that listener hears its moves,
// end and cancel. A swallowing claimer hides the touch from later listeners.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    friend class Creation;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, &LISTENER_ID) {}

    bool _swallowTouches = false;
    std::vector<RefPtr<Touch>> _claimedTouches;
};

// Hears every touch of an event that no swallowing one-by-one listener took.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchAllAtOnce* create();

    bool checkAvailable() override;

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    friend class Creation;
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, &LISTENER_ID) {}
};

} // namespace engine
