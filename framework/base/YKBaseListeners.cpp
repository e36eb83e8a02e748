// Touch settings, listener registration, the hit test and the default hooks.
#include "YKBase.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace {

const char* const kFreeStartedEvent = "_ktGetFreeStartedYKBase";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Registers by the touch priority rule: fixed when not 0, else on the node.
bool addByPriority(engine::EventListener* listener, int priority, engine::Node* node) {
    return priority != 0 ? dispatcher()->addEventListenerWithFixedPriority(listener, priority)
                         : dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

// A handle counts only while its listener is registered: the node's
// clean-up removes scene-graph listeners behind the mixin's back.
template <class L>
bool registered(const engine::RefPtr<L>& listener) {
    return listener && listener->isRegistered();
}

} // namespace

int YKBase::globalMovingTouchId = -1;

void YKBase::addTouchEventListener(bool single, bool multi) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    if (single && !registered(_touchListener)) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(_swallowTouches);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchCancelled(t, e); };
        _touchListener = addByPriority(listener, _touchPriority, node) ? listener : nullptr;
        if (!registered(_freeStartedListener)) {
            auto* custom = engine::EventListenerCustom::create(kFreeStartedEvent,
                                                               [this](engine::EventCustom* e) { onFreeStarted(e); });
            _freeStartedListener =
                dispatcher()->addEventListenerWithSceneGraphPriority(custom, node) ? custom : nullptr;
        }
    }
    if (multi && !registered(_touchesListener)) {
        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
            touchesBegan(t, e);
        };
        listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
            touchesMoved(t, e);
        };
        listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
            touchesEnded(t, e);
        };
        listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
            touchesCancelled(t, e);
        };
        _touchesListener = addByPriority(listener, _touchPriority, node) ? listener : nullptr;
    }
}

void YKBase::removeTouchEventListener() {
    if (_freeStartedListener) dispatcher()->removeEventListener(_freeStartedListener);
    _freeStartedListener = nullptr;
    if (_touchListener) dispatcher()->removeEventListener(_touchListener);
    _touchListener = nullptr;
    if (_touchesListener) dispatcher()->removeEventListener(_touchesListener);
    _touchesListener = nullptr;
}

void YKBase::autoAddTouchEventListener() {
    if (_autoRegister) addTouchEventListener(_clickAble || _moveAble, _zoomAble || _rotateAble);
}

void YKBase::doOnEnter() { autoAddTouchEventListener(); }

void YKBase::doOnExit() {
    if (!_autoRegister) return;
    resetVariable();
    removeTouchEventListener();
}

void YKBase::setAutoRegisterTouchEventListener(bool on, bool recursive) {
    _autoRegister = on;
    engine::Node* node = nodeInstance();
    if (!recursive || !node) return;
    for (engine::Node* child : node->getChildren()) {
        if (YKBase* base = convertToYKBase(child)) base->setAutoRegisterTouchEventListener(on, true);
    }
}

namespace {

bool isRunning(const YKBase* base) {
    engine::Node* node = base->nodeInstance();
    return node && node->isRunning();
}

} // namespace

void YKBase::setClickAble(bool on) {
    _clickAble = on;
    if (on && isRunning(this)) autoAddTouchEventListener();
}

void YKBase::setMoveAble(bool on) {
    _moveAble = on;
    if (on && isRunning(this)) autoAddTouchEventListener();
}

void YKBase::setZoomAble(bool able, bool pivot) {
    _zoomAble = able;
    if (able) _clickAble = true;
    _pinchPivot = pivot;
    if (able && isRunning(this)) autoAddTouchEventListener();
}

void YKBase::setRotateAble(bool able, bool pivot) {
    _rotateAble = able;
    if (able) _clickAble = true;
    _pinchPivot = pivot;
    if (able && isRunning(this)) autoAddTouchEventListener();
}

void YKBase::setTouchPriority(int priority) {
    if (_touchPriority == 0 && (registered(_touchListener) || registered(_touchesListener))) return;
    _touchPriority = priority;
    if (registered(_touchListener)) dispatcher()->setPriority(_touchListener, priority);
    if (registered(_touchesListener)) dispatcher()->setPriority(_touchesListener, priority);
}

void YKBase::setTouchSwallowsTouches(bool swallow) {
    if (swallow != _swallowTouches && _touchListener) _touchListener->setSwallowTouches(swallow);
    _swallowTouches = swallow;
}

void YKBase::resetVariable() {
    if (globalMovingTouchId == _touchId) globalMovingTouchId = -1;
    _touchId = -1;
    _touching = false;
    _pinchHappened = false;
    _pinching = false;
    _prevPinchDistance = 0.0;
    _prevPinchAngle = 0.0;
}

void YKBase::setCustomizeTouchRect(const engine::Rect& rect, bool nodeSpace) {
    _customTouchRect = rect;
    _customTouchRectInNode = nodeSpace;
    _customTouchRectOn = true;
}

bool YKBase::containsTouchLocation(engine::Touch* touch) {
    engine::Node* node = nodeInstance();
    if (!node || !touch) return false;
    if (_customTouchRectOn) {
        return _customTouchRectInNode ? _customTouchRect.containsPoint(node->convertTouchToNodeSpace(touch))
                                      : _customTouchRect.containsPoint(touch->getLocation());
    }
    return getContentRectInNode().containsPoint(node->convertTouchToNodeSpace(touch));
}

void YKBase::setOnClick(const TouchCallback& callback) {
    _onClick = callback;
    setClickAble(_onClick || _onDoubleClick);
}

void YKBase::setOnDoubleClick(const TouchCallback& callback) {
    _onDoubleClick = callback;
    setClickAble(_onClick || _onDoubleClick);
}

void YKBase::setOnMoving(const TouchCallback& callback) {
    _onMoving = callback;
    setMoveAble(_onMoving || _onWillMoveTo || _onMoveEnded);
}

void YKBase::setOnMoveEnded(const TouchCallback& callback) {
    _onMoveEnded = callback;
    setMoveAble(_onMoving || _onWillMoveTo || _onMoveEnded);
}

void YKBase::setOnWillMoveTo(const TouchQuery& callback) {
    _onWillMoveTo = callback;
    setMoveAble(_onMoving || _onWillMoveTo || _onMoveEnded);
}

bool YKBase::doEventTouchAble(engine::Node* node, YKTouchEvent* event) {
    return _onTouchAble ? _onTouchAble(node, event) : true;
}

void YKBase::doEventClick(engine::Node* node, YKTouchEvent* event) {
    if (_onClick) _onClick(node, event);
}

void YKBase::doEventDblClick(engine::Node* node, YKTouchEvent* event) {
    if (_onDoubleClick) _onDoubleClick(node, event);
}

bool YKBase::doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) {
    return _onWillMoveTo ? _onWillMoveTo(node, event) : true;
}

void YKBase::doEventMoving(engine::Node* node, YKTouchEvent* event) {
    if (_onMoving) _onMoving(node, event);
}

void YKBase::doEventMoveEnded(engine::Node* node, YKTouchEvent* event) {
    if (_onMoveEnded) _onMoveEnded(node, event);
}

void YKBase::doEventSelected(engine::Node* node, bool selected) {
    if (_onSelected) _onSelected(node, selected);
}

void YKBase::doEventTouchEnded(engine::Node* node, YKTouchEvent* event) {
    if (_onTouchEnded) _onTouchEnded(node, event);
}

void YKBase::doEventTouchCancelled(engine::Node* node, YKTouchEvent* event) {
    if (_onTouchCancelled) _onTouchCancelled(node, event);
}
