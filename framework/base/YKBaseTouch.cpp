// The one-finger touch state machine: press, click, double click, drag, and
// ending a touch from code.
#include "YKBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/events/Touch.h"

namespace {

// A touch stays a click while the finger is less than this many world
// points away from where it went down, on both axes.
constexpr float kClickTolerance = 15.0f;
// A drag changes direction on an axis once one move goes this far back.
constexpr float kTurnThreshold = 20.0f;

// Counter behind the keys of deferred touch ends.
unsigned s_endTouchCounter = 0;

// The touch point in the parent's space; a node without a parent sits in world space.
engine::Vec2 parentSpacePoint(engine::Node* node, const engine::Vec2& world) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

} // namespace

bool YKBase::hasPressLook() const {
    bool variant = _selectedSuffixSet;
    // A press shows when clicking or moving is allowed and that ability has its effect on, or when
    // a selected suffix is set, which serves both.
    return (_clickAble && (getClickEffect() || variant)) || (_moveAble && (getMoveEffect() || variant));
}

// Builds the event the hooks receive; the caller owns it. It must run before the last points are
// updated, or the deltas would be zero. It isn't a pure read: the largest offsets of the touch
// grow here too.
YKTouchEvent* YKBase::newTouchEvent(engine::Touch* touch) {
    engine::Node* node = nodeInstance();
    const engine::Vec2 world = touch->getLocation();
    // Without a parent the stored last point is used, which is why touchBegan sets _lastPoint
    // before it builds its first event.
    const engine::Vec2 point = node && node->getParent() ? node->getParent()->convertToNodeSpace(world) : _lastPoint;
    auto* event = new YKTouchEvent;
    event->x = point.x;
    event->y = point.y;
    event->offsetX = point.x - _startPoint.x;
    event->offsetY = point.y - _startPoint.y;
    event->offsetWorldX = world.x - _startPointWorld.x;
    event->offsetWorldY = world.y - _startPointWorld.y;
    // Kept over the whole touch: a finger going from 100 to 160 and back to 110 has an offset of
    // 10 but a maximum of 60.
    _maxOffsetWorldX = std::max(_maxOffsetWorldX, std::fabs(event->offsetWorldX));
    _maxOffsetWorldY = std::max(_maxOffsetWorldY, std::fabs(event->offsetWorldY));
    event->maxOffsetWorldX = _maxOffsetWorldX;
    event->maxOffsetWorldY = _maxOffsetWorldY;
    event->deltaWorldX = world.x - _lastPointWorld.x;
    event->deltaWorldY = world.y - _lastPointWorld.y;
    event->turnOffsetWorldX = world.x - _turnPointWorld.x;
    event->turnOffsetWorldY = world.y - _turnPointWorld.y;
    event->elapsed = YKUtils::millisecond() - _touchStartTime;
    event->touch = touch;
    event->base = this;
    return event;
}

// Every refusal up to the hit test returns before any field is written, so a refused touch leaves
// the state of a running one intact.
bool YKBase::touchBegan(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = nodeInstance();
    if (!node || !touch) return false;
    if (!(_clickAble || _moveAble) || !isEnabled()) return false;
    if (!_invisibleTouchAble && !YKUtils::isVisibleInParent(node)) return false;
    // Another finger already holding a node blocks this one only if getTouchOneNodeOnce says so;
    // the same finger may still press further nodes.
    if (globalMovingTouchId != -1 && globalMovingTouchId != touch->getID() && getTouchOneNodeOnce()) return false;
    if (_touching || _pinchHappened) return false;
    if (!containsTouchLocation(touch)) return false;

    // A hook may remove the node from the scene; keep it alive until the end.
    engine::RefPtr<engine::Node> keep(node);
    // All touch state is in place before the hook runs, because the event is computed from it and
    // the hook may end the touch.
    _touchId = _firstTouchId = globalMovingTouchId = touch->getID();
    _secondTouchId = -1;
    _endedByCode = false;
    _touching = true;
    _startNodePosition = node->getPosition();
    const engine::Vec2 world = touch->getLocation();
    _startPoint = _lastPoint = parentSpacePoint(node, world);
    // Start, last and turn points begin equal, so the first event reports zero offsets and deltas.
    _startPointWorld = _lastPointWorld = _turnPointWorld = world;
    _maxOffsetWorldX = _maxOffsetWorldY = 0.0f;
    _touchStartTime = YKUtils::millisecond();
    _prevPinchDistance = _prevPinchAngle = 0.0;
    _firstMove = true;
    _isClick = true;

    std::unique_ptr<YKTouchEvent> touchEvent(newTouchEvent(touch));
    const bool accepted = doEventTouchAble(node, touchEvent.get());
    touchEvent.reset();
    // The hook may refuse, or accept and end the touch from code. Both give up the finger here,
    // and a touchEnded that still arrives stops at the _touching test.
    if (!accepted || _endedByCode) {
        _touchId = -1;
        globalMovingTouchId = -1;
        _touching = false;
        _pinchHappened = false;
        return accepted;
    }
    if (hasPressLook()) setEffect(true);
    return true;
}

// Compares one move, not the whole drag, with the threshold. While moving right, a step of -25
// turns to the left and a step of -10 changes nothing.
void YKBase::updateDirection(const engine::Vec2& world) {
    const float dx = world.x - _lastPointWorld.x;
    const float dy = world.y - _lastPointWorld.y;
    const bool right = dx > kTurnThreshold ? true : dx < -kTurnThreshold ? false : _movingRight;
    const bool up = dy > kTurnThreshold ? true : dy < -kTurnThreshold ? false : _movingUp;
    // The turn point is where the finger was before the reversing step. The first move has no
    // earlier direction, so it can't count as a turn.
    if (!_firstMove && (right != _movingRight || up != _movingUp)) _turnPointWorld = _lastPointWorld;
    _movingRight = right;
    _movingUp = up;
    _firstMove = false;
}

// A relative move adds the last step to where the node is now, so changes made by others during
// the drag remain. Otherwise the whole offset is added to the starting place: node at 100, press
// at 50, finger at 80 gives 130.
engine::Vec2 YKBase::dragTarget(const engine::Vec2& point) const {
    engine::Node* node = nodeInstance();
    engine::Vec2 target = _relativeMove ? node->getPosition() : _startNodePosition;
    const engine::Vec2 from = _relativeMove ? _lastPoint : _startPoint;
    if (_horizontalMove) target.x += point.x - from.x;
    if (_verticalMove) target.y += point.y - from.y;
    const engine::Rect& bounds = getMoveAbleRect();
    // A rectangle with both sides zero means no limit. If only one side is zero, that axis is
    // pinned to the rectangle's edge. Sizes must not be negative, since std::clamp needs its lower
    // bound not above the upper one.
    if (bounds.size.width != 0.0f || bounds.size.height != 0.0f) {
        target.x = std::clamp(target.x, bounds.getMinX(), bounds.getMaxX());
        target.y = std::clamp(target.y, bounds.getMinY(), bounds.getMaxY());
    }
    return target;
}

void YKBase::touchMoved(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = nodeInstance();
    // Only the touch this node holds moves it (a finger whose touch was
    // ended from code may still be down while another one is held).
    if (!node || !touch || touch->getID() != _touchId) return;
    engine::RefPtr<engine::Node> keep(node);
    const engine::Vec2 world = touch->getLocation();
    const engine::Vec2 point = parentSpacePoint(node, world);

    // A pinch or an end from code stops dragging, but the last points below are still stored, as
    // the pinch measures its distance from them.
    if (!_pinching && !_endedByCode) {
        // Once lost, the click is not won back by returning to the start.
        if (_isClick) {
            _isClick = !_pinchHappened && std::fabs(world.x - _startPointWorld.x) < kClickTolerance &&
                       std::fabs(world.y - _startPointWorld.y) < kClickTolerance;
        }
        if (_moveAble) {
            // Built before updateDirection, so the event of a reversing move still measures from
            // the previous turn point.
            std::unique_ptr<YKTouchEvent> touchEvent(newTouchEvent(touch));
            updateDirection(world);
            // With both axes off the node isn't moved; the hook gets the finger's point in the
            // parent's space and may act on it.
            if (!_horizontalMove && !_verticalMove) {
                touchEvent->x = point.x;
                touchEvent->y = point.y;
                doEventMoving(node, touchEvent.get());
            } else {
                const engine::Vec2 target = dragTarget(point);
                touchEvent->x = target.x;
                touchEvent->y = target.y;
                // The hook sees the planned place and can veto it. The flags are tested again
                // since it may also switch moving off or end the touch.
                if (doEventWillMoveTo(node, touchEvent.get()) && _moveAble && !_endedByCode) {
                    node->setPosition(target);
                    doEventMoving(node, touchEvent.get());
                }
            }
        }
        if (_clickAble && !_isClick && !_moveAble && (getClickEffect() || _selectedSuffixSet)) setEffect(_selected);
    }
    _lastPoint = point;
    _lastPointWorld = world;
}

void YKBase::touchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = nodeInstance();
    if (_endedByCode || !_touching || !node || !touch || touch->getID() != _touchId) return;
    engine::RefPtr<engine::Node> keep(node);
    if (hasPressLook()) setEffect(_selected);
    std::unique_ptr<YKTouchEvent> touchEvent(newTouchEvent(touch));
    if (_clickAble && _isClick && !_pinchHappened && isEnabled()) {
        const int64_t now = YKUtils::millisecond();
        // A clock that went back counts as a long pause: a plain click.
        const int64_t sinceLastClick = now - _lastClickTime;
        // The first click is reported at once, without waiting for a second. With a limit of 300
        // ms and a handler set, clicks at 1000 and 1200 give a click and then a double click;
        // without the handler both are plain clicks.
        if (sinceLastClick < 0 || sinceLastClick > getDoubleClickSpeed() || !_onDoubleClick) {
            doEventClick(node, touchEvent.get());
        } else {
            doEventDblClick(node, touchEvent.get());
        }
        _lastClickTime = now;
    }
    // A node that can't be clicked reports the end of a move even if the finger hardly moved.
    if (_moveAble && (!_isClick || !_clickAble)) doEventMoveEnded(node, touchEvent.get());
    // Released only if it is still this node's finger, and compared before _touchId is cleared, or
    // the test would lose its value.
    if (globalMovingTouchId == _touchId) globalMovingTouchId = -1;
    _touchId = -1;
    _touching = false;
    _pinchHappened = false;
    // Runs after the release, so this hook finds the node free for a new touch.
    doEventTouchEnded(node, touchEvent.get());
}

void YKBase::touchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "touchCancelled", "touch cancelled");
    engine::Node* node = nodeInstance();
    if (!node || !touch) return;
    engine::RefPtr<engine::Node> keep(node);
    std::unique_ptr<YKTouchEvent> touchEvent(newTouchEvent(touch));
    doEventTouchCancelled(node, touchEvent.get());
    touchEvent.reset();
    // Cleans up through the normal end, so the cancel hook comes before the touch-ended one.
    touchEnded(touch, event);
}

void YKBase::endThisTouch(engine::Touch* touch) {
    if (!touch) return;
    // Blocks moves and the finger's real end until the scheduled call takes over.
    _endedByCode = true;
    // A copy keeps the touch as it is now. RefPtr holds a reference of its own, so the one from
    // new is released and the lambda's capture keeps the copy alive.
    auto* copy = new engine::Touch(*touch);
    engine::RefPtr<engine::Touch> held(copy);
    copy->release();
    // The counter makes the keys differ, so two pending ends are separate entries.
    const std::string key = "EndTouchId" + std::to_string(++s_endTouchCounter);
    // Keyed by the mixin: the destructor unschedules it, so it never runs
    // for a node that is gone.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, held](float) {
            engine::RefPtr<engine::Node> keep(nodeInstance());
            // Lowered for this one call, since touchEnded returns at once while it is set. Raised
            // again afterwards so that later events of the same finger stay ignored until the next
            // touchBegan.
            _endedByCode = false;
            touchEnded(held.get(), nullptr);
            _endedByCode = true;
        },
        this, 0.0f, 0, 0.0f, false, key);
}

// Ends the touch on the spot, with neither the scheduler nor touchEnded involved.
void YKBase::cancelThisTouch(engine::Touch* touch) {
    if (hasPressLook()) setEffect(_selected);
    _endedByCode = true;
    resetVariable();
}

void YKBase::onFreeStarted(engine::EventCustom* event) {
    if (!_touching || _endedByCode) return;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const std::vector<engine::Touch*> touches = view->getAllTouches();
    if (touches.empty()) return;
    // The finger this node holds, when it is among them.
    auto own =
        std::find_if(touches.begin(), touches.end(), [this](engine::Touch* t) { return t && t->getID() == _touchId; });
    endThisTouch(own != touches.end() ? *own : touches.front());
}
