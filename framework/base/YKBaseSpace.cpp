// Positions, scales and rotations between spaces, and following a node.
#include "YKBase.h"

#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {

// A node's position in world space; a node without a parent sits in world space.
engine::Vec2 worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The way back from worldPosition: the result can be given to setPosition of this node, and
// without a parent the world point is used as it is.
engine::Vec2 inParentSpace(const engine::Node* node, const engine::Vec2& world) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

engine::Vec2 divide(const engine::Vec2& a, const engine::Vec2& b) { return engine::Vec2(a.x / b.x, a.y / b.y); }

} // namespace

// Needs a parent to convert into; a node without one keeps its position.
void YKBase::setPositionWorld(const engine::Vec2& world) {
    engine::Node* node = nodeInstance();
    if (node && node->getParent()) node->setPosition(node->getParent()->convertToNodeSpace(world));
}

engine::Vec2 YKBase::getPositionWorld() const {
    engine::Node* node = nodeInstance();
    return node ? worldPosition(node) : engine::Vec2();
}

// A node without a parent is ignored here, although worldPosition could answer for it.
void YKBase::setPositionFromNode(engine::Node* other) {
    if (other && other->getParent()) setPositionWorld(worldPosition(other));
}

// This node's place seen from inside the other one; a null node stands for world space.
engine::Vec2 YKBase::getPositionInNode(engine::Node* other) const {
    return other ? other->convertToNodeSpace(getPositionWorld()) : getPositionWorld();
}

// The opposite direction: the position this node would need, in its own parent's space, to lie on
// the other one.
engine::Vec2 YKBase::getPositionFromNode(engine::Node* other) const {
    engine::Node* node = nodeInstance();
    if (!node || !other) return engine::Vec2();
    return inParentSpace(node, worldPosition(other));
}

engine::Vec2 YKBase::getScaleFromNode(engine::Node* other) const {
    engine::Node* node = nodeInstance();
    if (!node) return engine::Vec2(1.0f, 1.0f);
    // The scale that makes this node look as large as the other. If the other has a world scale of
    // 3 and this node's parent 1.5, the answer is 2.
    return divide(YKUtils::getNodeToWorldScale(other), YKUtils::getNodeToWorldScale(node->getParent()));
}

engine::Vec2 YKBase::getScaleInNode(engine::Node* other) const {
    // The scale a child of the other node would need to look as large as this one.
    return divide(YKUtils::getNodeToWorldScale(nodeInstance()), YKUtils::getNodeToWorldScale(other));
}

float YKBase::getRotationFromNode(engine::Node* other) const {
    engine::Node* node = nodeInstance();
    // Same idea with a difference in place of a quotient: 90 in the world under a parent turned by
    // 30 gives 60. Without a node nothing is taken off.
    return YKUtils::getNodeToWorldRotation(other) - (node ? YKUtils::getNodeToWorldRotation(node->getParent()) : 0.0f);
}

engine::Vec2 YKBase::getRotationFromNodeXY(engine::Node* other) const {
    engine::Node* node = nodeInstance();
    return YKUtils::getNodeToWorldRotationXY(other) -
           (node ? YKUtils::getNodeToWorldRotationXY(node->getParent()) : engine::Vec2());
}

float YKBase::getRotationInNode(engine::Node* other) const {
    return YKUtils::getNodeToWorldRotation(nodeInstance()) - YKUtils::getNodeToWorldRotation(other);
}

engine::Vec2 YKBase::getRotationInNodeXY(engine::Node* other) const {
    return YKUtils::getNodeToWorldRotationXY(nodeInstance()) - YKUtils::getNodeToWorldRotationXY(other);
}

void YKBase::followNode(engine::Node* target, const engine::Vec2& offset, bool followScale, bool followRotation) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Schedules or unschedules only when following starts or stops. A change from one target to
    // another keeps the running update and swaps the fields below, so there is never a second step
    // for the same mixin.
    if (!target && _following) {
        scheduler->unscheduleUpdate(this);
        _following = false;
    } else if (target && !_following) {
        // The lambda holds a bare this, so the update is registered under this as its target; that
        // lets the destructor remove it.
        scheduler->scheduleUpdateCallback([this](float) { followStep(); }, this, 0, false);
        _following = true;
    }
    _followTarget = target;
    _followOffset = offset;
    _followScale = followScale;
    _followRotation = followRotation;
}

void YKBase::followStep() {
    engine::Node* node = nodeInstance();
    engine::Node* target = _followTarget.get();
    // Following pauses while either node is not running and goes on by itself once both are, as
    // the update stays scheduled.
    if (!node || !target || !target->isRunning() || !node->isRunning()) return;
    // The offset is added in the parent's space, so a parent scaled by 2 doubles it on screen.
    const engine::Vec2 position = inParentSpace(node, worldPosition(target)) + _followOffset;
    // Each setter is called only on a real difference, so a target at rest causes no writes.
    if (!(position == node->getPosition())) node->setPosition(position);
    if (_followScale) {
        const engine::Vec2 scale = getScaleFromNode(target);
        if (scale.x != node->getScaleX() || scale.y != node->getScaleY()) {
            node->setScaleX(scale.x);
            node->setScaleY(scale.y);
        }
    }
    if (_followRotation) {
        const engine::Vec2 rotation = getRotationFromNodeXY(target);
        // Rotation is carried as an X and Y pair, which also keeps a skewed target's shape.
        if (rotation.x != node->getRotationSkewX()) node->setRotationSkewX(rotation.x);
        if (rotation.y != node->getRotationSkewY()) node->setRotationSkewY(rotation.y);
    }
}
