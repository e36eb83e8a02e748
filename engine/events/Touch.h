#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

// One finger. The GL view keeps each point twice: in window pixels (y down,
// "in view") and in world points (y up, through the design resolution policy).
class Touch : public Ref {
public:
    Touch() = default;
    Touch(const Touch& other);
    Touch& operator=(const Touch& other);

    // The smallest id free when the finger went down.
    int getID() const { return _id; }

    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _prevPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    // Location minus previous location, in world points.
    Vec2 getDelta() const;

    Vec2 getLocationInView() const { return _viewPoint; }
    Vec2 getPreviousLocationInView() const { return _prevViewPoint; }
    Vec2 getStartLocationInView() const { return _startViewPoint; }

    // The first call also sets the start and previous points; later calls
    // move the current point to previous.
    void setTouchInfo(int id, const Vec2& viewPoint, const Vec2& worldPoint);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _point, _prevPoint, _startPoint;
    Vec2 _viewPoint, _prevViewPoint, _startViewPoint;
};

} // namespace engine
