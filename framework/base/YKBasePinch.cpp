// Two fingers: pinch zoom and rotation while a touch is held.
#include "YKBase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"

namespace {

// Turns the radians from atan2 into degrees, the unit pinchRotate works in.
constexpr double kDegreesPerRadian = 57.29578;

// Clamps |v| into [lo, hi], keeping the sign.
float clampMagnitude(float v, float lo, float hi) {
    // Zero counts as positive. With lo 0.5 and hi 2, -3 becomes -2, -0.1 becomes -0.5 and 0
    // becomes 0.5, so a mirrored node stays mirrored while it is zoomed.
    const float sign = v < 0.0f ? -1.0f : 1.0f;
    const float magnitude = std::fabs(v);
    if (magnitude < lo) return sign * lo;
    if (magnitude > hi) return sign * hi;
    return v;
}

} // namespace

// Takes a second finger only while touchBegan's finger is held, and only if zoom or rotation is
// on. The first touch in the list with another ID wins, and the rest are ignored.
void YKBase::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (!_touching || !(_zoomAble || _rotateAble) || _secondTouchId != -1) return;
    engine::Node* node = nodeInstance();
    if (!node) return;
    for (engine::Touch* touch : touches) {
        if (!touch || touch->getID() == _firstTouchId) continue;
        _pinching = true;
        // Outlives _pinching: touchesEnded clears only the latter, so touchEnded can still refuse
        // a click after the second finger has lifted.
        _pinchHappened = true;
        _secondTouchId = touch->getID();
        _isClick = false;
        if (_pinchPivot && !node->isIgnoreAnchorPointForPosition()) movePivotToFingers(touch);
        return;
    }
}

void YKBase::movePivotToFingers(engine::Touch* second) {
    engine::Node* node = nodeInstance();
    const engine::Size& size = node->getContentSize();
    // An anchor is a fraction of the content size; without a size there is none to move.
    if (size.width == 0.0f || size.height == 0.0f) return;
    // The held finger is not in the list here, so its place comes from the last world point that
    // touchBegan or touchMoved stored.
    const engine::Vec2 p1 = node->convertToNodeSpace(_lastPointWorld);
    const engine::Vec2 p2 = node->convertTouchToNodeSpace(second);
    const engine::Vec2 mid = p1 + (p2 - p1) * 0.5f;
    // Taken before the position and anchor change, since both alter the node's transform. Putting
    // the anchor and the position on the same point keeps the picture in place: for a 200 by 100
    // node and a midpoint of (50, 50), the anchor becomes (0.25, 0.5).
    const engine::Vec2 world = node->convertToWorldSpace(mid);
    node->setPosition(node->getParent() ? node->getParent()->convertToNodeSpace(world) : world);
    node->setAnchorPoint(engine::Vec2(mid.x / size.width, mid.y / size.height));
}

void YKBase::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (!_touching || !_pinching || _endedByCode) return;
    for (engine::Touch* touch : touches) {
        if (!touch || touch->getID() != _secondTouchId) continue;
        const engine::Vec2 delta = touch->getLocation() - _lastPointWorld;
        const double distance = std::hypot(static_cast<double>(delta.x), static_cast<double>(delta.y));
        // Zero means no earlier distance, so the first move only records one and the scale doesn't
        // jump.
        if (_prevPinchDistance != 0.0) {
            if (_zoomAble) pinchZoom(distance);
            if (_rotateAble) pinchRotate(delta);
        }
        _prevPinchDistance = distance;
    }
}

void YKBase::pinchZoom(double distance) {
    engine::Node* node = nodeInstance();
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    if (!node || windowWidth <= 0.0f) return;
    // The change in distance counts double against the window width: in a 1000 wide window,
    // fingers 100 further apart give 1 + 200 / 1000 = 1.2.
    const float factor = static_cast<float>(1.0 + 2.0 * (distance - _prevPinchDistance) / windowWidth);
    const float lo = getZoomMinScale(), hi = getZoomMaxScale();
    const float sx = clampMagnitude(node->getScaleX() * factor, lo, hi);
    if (node->getScaleX() != node->getScaleY()) {
        const float sy = clampMagnitude(node->getScaleY() * factor, lo, hi);
        node->setScaleX(sx);
        node->setScaleY(sy);
    } else {
        node->setScale(sx);
    }
}

void YKBase::pinchRotate(const engine::Vec2& delta) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    const double dx = delta.x, dy = delta.y;
    // atan2 of the magnitudes is atan(|dy| / |dx|), and 0 when both are 0.
    const double a = std::atan2(std::fabs(dy), std::fabs(dx)) * kDegreesPerRadian;
    double angle = a;
    if (dy > 0 && dx < 0) {
        angle = 180.0 - a;
    } else if (dy < 0 && dx < 0) {
        angle = 180.0 + a;
    } else if (dy < 0 && dx > 0) {
        angle = 360.0 - a;
    }
    // Zero stands for no earlier angle; the first call then only stores one.
    if (_prevPinchAngle != 0.0) {
        // A finger angle going from 30 to 40 takes 10 off the rotation, so 5 becomes -5 and wraps
        // to 355.
        double r = node->getRotation() - (angle - _prevPinchAngle);
        if (r > 360.0) {
            r -= 360.0;
        } else if (r < 0.0) {
            r += 360.0;
        }
        node->setRotation(static_cast<float>(r));
    }
    _prevPinchAngle = angle;
}

void YKBase::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    _pinching = false;
    _prevPinchDistance = 0.0;
    _prevPinchAngle = 0.0;
}

void YKBase::touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "touchesCancelled", "touches cancelled");
    touchesEnded(touches, event);
}
