#include "YKUtils.h"

#include "engine/base/AffineTransform.h"
#include "engine/scene/Node.h"

engine::Rect YKUtils::calculateAABBInWorld(engine::Node* node) {
    if (node == nullptr) {
        return engine::Rect::ZERO;
    }
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    return parent ? engine::RectApplyAffineTransform(box, parent->getNodeToWorldAffineTransform()) : box;
}

engine::Rect YKUtils::combineAABBInWorld(engine::Rect& r, engine::Node* node) {
    if (node != nullptr) {
        r = r.unionWithRect(calculateAABBInWorld(node));
    }
    return r;
}

engine::Rect YKUtils::combineAABBInWorldList(std::initializer_list<engine::Node*> nodes) {
    auto it = nodes.begin();
    if (it == nodes.end() || *it == nullptr) {
        return engine::Rect::ZERO;
    }
    engine::Rect box = calculateAABBInWorld(*it);
    for (++it; it != nodes.end() && *it != nullptr; ++it) {
        combineAABBInWorld(box, *it);
    }
    return box;
}

engine::Node* YKUtils::findChildByTag(engine::Node* node, int tag) {
    if (node == nullptr) {
        return nullptr;
    }
    if (engine::Node* child = node->getChildByTag(tag)) {
        return child;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findChildByTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

engine::Node* YKUtils::findChildByNameStartWith(engine::Node* node, const std::string& prefix) {
    if (node == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : node->getChildren()) {
        if (startWith(child->getName(), prefix)) {
            return child;
        }
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findChildByNameStartWith(child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

engine::Vec2 YKUtils::getNodeToWorldScale(engine::Node* node) {
    engine::Vec2 scale(1.0f, 1.0f);
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        scale.x *= n->getScaleX();
        scale.y *= n->getScaleY();
    }
    return scale;
}

float YKUtils::getNodeToWorldRotation(engine::Node* node) { return getNodeToWorldRotationXY(node).x; }

engine::Vec2 YKUtils::getNodeToWorldRotationXY(engine::Node* node) {
    engine::Vec2 rotation;
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        rotation.x += n->getRotationSkewX();
        rotation.y += n->getRotationSkewY();
    }
    return rotation;
}

bool YKUtils::isVisibleInParent(engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void YKUtils::setNodeAnchorPoint(engine::Node* node, const engine::Vec2& anchor) {
    if (node == nullptr) {
        return;
    }
    const engine::Vec2 old = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    engine::Vec2 position = node->getPosition();
    position.x -= (old.x - anchor.x) * size.width * node->getScaleX();
    position.y -= (old.y - anchor.y) * size.height * node->getScaleY();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
}

void YKUtils::setNodeAnchorPoint2(engine::Node* node, const engine::Vec2& anchor) {
    if (node == nullptr) {
        return;
    }
    if (!node->isIgnoreAnchorPointForPosition()) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace({size.width * anchor.x, size.height * anchor.y});
        const engine::Node* parent = node->getParent();
        node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    }
    node->setAnchorPoint(anchor);
}
