// The scroll layer: the finger (touch down, rubber-band drag, release),
// item clicks and selection, pausing.
#include <cmath>

#include "YKScrollLayer.h"
#include "engine/events/Touch.h"

namespace {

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
    const engine::Vec2 finger = parentPoint(this, event->touch);
    const float d = along(finger) - along(_lastTouchPoint);
    _lastTouchPoint = finger;
    const float position = along(getPosition());
    const float low = getMinPosition();
    const float high = getMaxPosition();
    if (position >= low && position <= high) return YKBase::doEventWillMoveTo(node, event);
    // Past an end the content follows the finger less the further out it is.
    const float bound = position < low ? low : high;
    const float resisted = position + d * 50.0f / (std::fabs(position - bound) + 50.0f);
    (isHScrollbox() ? event->x : event->y) = resisted;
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
        0.1f, "scrollResumeKey");
}
