/*
 * Answers whether a touch is still a click and which way it was dragged out. The click state lives
 * in the mixin, while the drag tests use only numbers newTouchEvent stored in the event.
 */
#include "YKTouchEvent.h"

#include <cmath>

#include "YKBase.h"

bool YKTouchEvent::isClick() const { return base && base->isClick(); }

// Lets a hook decide the click, as touchEnded asks the mixin's state when the finger lifts.
void YKTouchEvent::setIsClick(bool click) {
    if (base) base->setIsClick(click);
}

namespace {

// Out along one axis: `offset` passed the distance test, the largest offset
// across stayed below `across`, and the drag is steeper than along / across.
bool outAlong(bool passed, float offset, float maxAcross, float offsetAcross, float along, float across) {
    // With along 100 and across 50 the ratio must exceed 2: 120 by 40 passes, 80 by 45 fails. A
    // zero offset across divides to infinity and passes. The largest offset counts, so straying
    // sideways and returning still fails.
    return passed && maxAcross < across && std::fabs(offset) / std::fabs(offsetAcross) > along / across;
}

} // namespace

bool YKTouchEvent::isDragOutLeft(float along, float across, float distance) const {
    return outAlong(offsetWorldX < -distance, offsetWorldX, maxOffsetWorldY, offsetWorldY, along, across);
}

bool YKTouchEvent::isDragOutRight(float along, float across, float distance) const {
    return outAlong(offsetWorldX > distance, offsetWorldX, maxOffsetWorldY, offsetWorldY, along, across);
}

bool YKTouchEvent::isDragOutLeftRight(float along, float across, float distance) const {
    return outAlong(std::fabs(offsetWorldX) > distance, offsetWorldX, maxOffsetWorldY, offsetWorldY, along, across);
}

// World y grows upwards, so up is the positive side.
bool YKTouchEvent::isDragOutUp(float along, float across, float distance) const {
    return outAlong(offsetWorldY > distance, offsetWorldY, maxOffsetWorldX, offsetWorldX, along, across);
}

bool YKTouchEvent::isDragOutDown(float along, float across, float distance) const {
    return outAlong(offsetWorldY < -distance, offsetWorldY, maxOffsetWorldX, offsetWorldX, along, across);
}

bool YKTouchEvent::isDragOutUpDown(float along, float across, float distance) const {
    return outAlong(std::fabs(offsetWorldY) > distance, offsetWorldY, maxOffsetWorldX, offsetWorldX, along, across);
}

bool YKTouchEvent::isDragOut(float along, float across, float distance) const {
    return isDragOutLeftRight(along, across, distance) || isDragOutUpDown(along, across, distance);
}
