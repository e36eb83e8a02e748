// The scroll layer: the finger (touch down, rubber-band drag, release),
// item clicks and selection, pausing.
#include <cmath>

#include "YKScrollLayer.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kResumeKey = "scrollResumeKey";

// The touch point in the node's parent space (world space without a parent).
engine::Vec2 parentPoint(engine::Node* node, engine::Touch* touch) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

} // namespace

bool YKScrollLayer::doEventTouchAble(engine::Node* node, YKTouchEvent* event) {
    stopActionByTag(SCROLL_ACTION_TAG);
    if (event && event->touch) _lastTouchPoint = parentPoint(this, event->touch);
    return YKBase::doEventTouchAble(node, event);
}

bool YKScrollLayer::doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) {
    if (_limitScroll || !event || !event->touch) return YKBase::doEventWillMoveTo(node, event);
    // The content moves by the finger's step from where it is, so after a
    // resisted pull past an end it does not jump back to where an unresisted
    // drag would have put it.
    const engine::Vec2 finger = parentPoint(this, event->touch);
    const float d = along(finger) - along(_lastTouchPoint);
    _lastTouchPoint = finger;
    const float position = along(getPosition());
    const float low = getMinPosition();
    const float high = getMaxPosition();
    float next = position + d;
    if (position < low || position > high) {
        // Past an end the content follows the finger less the further out it is.
        const float bound = position < low ? low : high;
        next = position + d * 50.0f / (std::fabs(position - bound) + 50.0f);
    }
    (isHScrollbox() ? event->x : event->y) = next;
    // The drag would place the node at its own target; this move is made here.
    if (YKBase::doEventWillMoveTo(node, event) && isMoveAble()) {
        setPosition(event->x, event->y);
        doEventMoving(node, event);
    }
    return false;
}

void YKScrollLayer::doEventMoveEnded(engine::Node* node, YKTouchEvent* event) {
    YKBase::doEventMoveEnded(node, event);
    if (!event || !isEnabled() || _scrollPaused) return;
    updateScrollPosition(isHScrollbox() ? event->offsetWorldX : event->offsetWorldY, event->elapsed);
}

void YKScrollLayer::onItemClick(engine::Node* node, YKTouchEvent* event) {
    if (!node || !event || !event->touch) return;
    if (!_touchRect.containsPoint(parentPoint(this, event->touch))) return;
    if (itemSelection) setSelectedItem(node->getTag());
    if (_onItemClick) _onItemClick(node, event);
}

void YKScrollLayer::setSelectedItem(int index) {
    _preSelectedItem = _selectedItem;
    if (YKScrollItem* old = getItem(_selectedItem)) old->getContentBase()->setIsSelected(false);
    _selectedItem = index;
    if (YKScrollItem* item = getItem(index)) item->getContentBase()->setIsSelected(true);
}

void YKScrollLayer::pauseScroll() {
    unschedule(kResumeKey);
    _scrollPaused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void YKScrollLayer::resumeScroll() {
    scheduleOnce(
        [this](float) {
            _scrollPaused = false;
            isHScrollbox() ? setHorizontalMove(true) : setVerticalMove(true);
            setEnabled(true, false);
        },
        0.1f, kResumeKey);
}
