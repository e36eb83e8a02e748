#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

namespace move_detail {
// a at t = 0 and b at t = 1, both exactly.
inline Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return {a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t};
}

// Puts target at start + offset. A move made by someone else since the
// previous position was set shifts the start, so relative moves add up.
inline void moveRelative(Node* target, Vec2& start, Vec2& previous, const Vec2& offset) {
    if (!target) return;
    start += target->getPosition() - previous;
    previous = start + offset;
    target->setPosition(previous);
}
} // namespace move_detail

// Moves the target by a delta. Moves made meanwhile by others (another By
// action, a drag) add up with this one instead of being overwritten.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    friend class Creation;
    MoveBy() = default;

    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// The updates of the moves a sequence runs most are inline, so that it runs
// a step of exactly such a type without a call.
inline void MoveBy::update(float t) {
    move_detail::moveRelative(_target, _startPosition, _previousPosition, _delta * t);
}

// Moves the target to a position, landing on it exactly.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

protected:
    friend class Creation;
    MoveTo() = default;

    Vec2 _endPosition;
    Vec2 _startPosition;
};

inline void MoveTo::update(float t) {
    if (_target) _target->setPosition(move_detail::lerp(_startPosition, _endPosition, t));
}

// Moves the target by a delta along `jumps` parabolic hops of `height`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    friend class Creation;
    JumpBy() = default;
    // Offset from the start at time t.
    Vec2 offsetAt(float t) const;

    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// Jumps to a position, landing on it exactly.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override; // null

protected:
    friend class Creation;
    JumpTo() = default;

    Vec2 _endPosition;
};

// A cubic Bézier path: from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// Moves the target along a Bézier path given relative to its start
// position. Subclasses may replace update(t) and use _startPosition, the
// target's position when the action started.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    friend class Creation;
    BezierBy() = default;
    // Offset from the start at time t.
    Vec2 offsetAt(float t) const;

    BezierConfig _config;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

// Moves the target along a Bézier path in its parent's space, landing on
// the end point exactly.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override; // null

protected:
    friend class Creation;
    BezierTo() = default;

    BezierConfig _toConfig;
};

} // namespace engine
