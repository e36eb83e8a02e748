/*
 * Gives listed children a position that partly cancels the node's own movement: addChild places a
 * child once, and visit places them all again, before Node::visit draws, when the absolute
 * position has changed.
 */
#include "engine/nodes/ParallaxNode.h"

#include <algorithm>

#include "engine/base/CreateAutoreleased.h"

namespace engine {
namespace {

Vec2& visitOffset() {
    static Vec2 offset;
    return offset;
}

} // namespace

ParallaxNode* ParallaxNode::create() {
    return createAutoreleased<ParallaxNode>([](ParallaxNode& node) { return node.init(); });
}

void ParallaxNode::setVisitOffset(const Vec2& offset) { visitOffset() = offset; }

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    _entries.push_back({child, ratio, offset});
    Vec2 pos = absolutePosition();
    // With this node at x 100, ratio 0.5 and offset 10, the child gets -100 + 50 + 10 = -40, which
    // is 60 in the world.
    child->setPosition(-pos.x + pos.x * ratio.x + offset.x, -pos.y + pos.y * ratio.y + offset.y);
    Node::addChild(child, z, child->getTag());
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // Entries hold plain pointers, so they go before the base class can let go of the child.
    _entries.erase(
        std::remove_if(_entries.begin(), _entries.end(), [child](const Entry& e) { return e.child == child; }),
        _entries.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    _entries.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ParallaxNode::absolutePosition() const {
    Vec2 pos = getPosition();
    // Sums positions only; an ancestor's scale or rotation does not count.
    for (const Node* n = getParent(); n; n = n->getParent()) pos += n->getPosition();
    return pos + visitOffset();
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    Vec2 pos = absolutePosition();
    if (pos != _lastPosition) {
        for (const auto& e : _entries)
            e.child->setPosition(-pos.x + pos.x * e.ratio.x + e.offset.x, -pos.y + pos.y * e.ratio.y + e.offset.y);
        _lastPosition = pos;
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
