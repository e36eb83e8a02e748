/*
 * Tracks one touch as current, previous and start points, in view and world coordinates alike, all
 * advanced together by setTouchInfo.
 */
#include "engine/events/Touch.h"

namespace engine {

// The Ref base starts fresh instead of being copied from the other touch.
Touch::Touch(const Touch& other) : Ref() { *this = other; }

Touch& Touch::operator=(const Touch& other) {
    _id = other._id;
    _started = other._started;
    _point = other._point;
    _prevPoint = other._prevPoint;
    _startPoint = other._startPoint;
    _viewPoint = other._viewPoint;
    _prevViewPoint = other._prevViewPoint;
    _startViewPoint = other._startViewPoint;
    return *this;
}

Vec2 Touch::getDelta() const { return _point - _prevPoint; }

void Touch::setTouchInfo(int id, const Vec2& viewPoint, const Vec2& worldPoint) {
    _id = id;
    if (!_started) {
        _started = true;
        _startPoint = _prevPoint = worldPoint;
        _startViewPoint = _prevViewPoint = viewPoint;
    } else {
        // Must run before the current point is overwritten: world x of 10, then 15, then 18 gives
        // a delta of 0, 5, 3.
        _prevPoint = _point;
        _prevViewPoint = _viewPoint;
    }
    _point = worldPoint;
    _viewPoint = viewPoint;
}

} // namespace engine
