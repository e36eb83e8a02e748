/*
 * Keeps a second child list beside the one in Node and runs both through the same life cycle. The
 * add overloads funnel into one insertion, and the overridden removal and reorder calls pick a
 * list by membership. Insertion and reordering go with a dirty flag separate from Node's, and the
 * sort waits until the next visit or an explicit sort call. The hooks and the cascade updates call
 * Node first, then pass the same call to the protected children.
 */
#include "engine/scene/ProtectedNode.h"

#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"

namespace engine {

ProtectedNode* ProtectedNode::create() {
    return createAutoreleased<ProtectedNode>([](ProtectedNode& node) { return node.init(); });
}

ProtectedNode::~ProtectedNode() {
    // A child held elsewhere can outlive this node, so its parent pointer is cleared to keep it
    // from dangling.
    for (Node* child : _protectedChildren) child->setParent(nullptr);
}

void ProtectedNode::addProtectedChild(Node* child) { addProtectedChild(child, child ? child->getLocalZOrder() : 0); }

void ProtectedNode::addProtectedChild(Node* child, int localZOrder) {
    // The child's own tag is kept; a null child gets INVALID_TAG and is still passed on, so null
    // is not filtered out here.
    addProtectedChild(child, localZOrder, child ? child->getTag() : INVALID_TAG);
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
    insertChildHelper(_protectedChildren, _reorderProtectedChildDirty, child, localZOrder, tag, "", true);
}

Node* ProtectedNode::getProtectedChildByTag(int tag) const {
    // With duplicate tags the first in current list order wins, and sorting can change which one
    // that is. Grandchildren are not searched.
    for (Node* child : _protectedChildren) {
        if (child->getTag() == tag) return child;
    }
    return nullptr;
}

void ProtectedNode::removeChild(Node* child, bool cleanup) {
    if (child && _protectedChildren.contains(child)) {
        removeProtectedChild(child, cleanup);
    } else {
        Node::removeChild(child, cleanup);
    }
}

void ProtectedNode::removeProtectedChild(Node* child, bool cleanup) {
    // Null and nodes outside the protected list are ignored, so ordinary children are never
    // detached through this call.
    if (!child || !_protectedChildren.contains(child)) return;
    detachChildHelper(_protectedChildren, child, cleanup);
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
    if (Node* child = getProtectedChildByTag(tag)) removeProtectedChild(child, cleanup);
}

void ProtectedNode::removeAllProtectedChildrenWithCleanup(bool cleanup) {
    detachAllChildren(_protectedChildren, cleanup);
}

void ProtectedNode::reorderChild(Node* child, int localZOrder) {
    if (child && _protectedChildren.contains(child)) {
        reorderProtectedChild(child, localZOrder);
    } else {
        Node::reorderChild(child, localZOrder);
    }
}

void ProtectedNode::reorderProtectedChild(Node* child, int localZOrder) {
    if (!child) return;
    // Only marks the list; its order stays as it was until sortAllProtectedChildren runs.
    _reorderProtectedChildDirty = true;
    setChildOrder(child, localZOrder);
}

void ProtectedNode::sortAllProtectedChildren() {
    if (!_reorderProtectedChildDirty) return;
    sortNodes(_protectedChildren);
    _reorderProtectedChildDirty = false;
}

void ProtectedNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Leaving here keeps _transformChangedSinceVisit as it is, so a change made while hidden is
    // still pending when the node is shown again.
    if (!isVisible()) return;
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);

    Director* director = Director::getInstance();
    // Paired with popMatrix below; a return added in between would leave the stack unbalanced.
    director->pushMatrixReference(MATRIX_STACK_MODELVIEW, _modelViewTransform);

    sortAllChildren();
    sortAllProtectedChildren();
    // Both lists must be sorted before they are split. With z values -2, -1, 0, 3 the split is 2:
    // indices 0 and 1 are visited before draw, 2 and 3 after it.
    const size_t protectedSplit = firstNonNegative(_protectedChildren);
    const size_t childSplit = firstNonNegative(_children);
    visitRange(_protectedChildren, 0, protectedSplit, renderer, flags);
    visitRange(_children, 0, childSplit, renderer, flags);
    draw(renderer, _modelViewTransform, flags);
    visitRange(_protectedChildren, protectedSplit, _protectedChildren.size(), renderer, flags);
    visitRange(_children, childSplit, _children.size(), renderer, flags);

    director->popMatrix(MATRIX_STACK_MODELVIEW);
    _transformChangedSinceVisit = false;
}

void ProtectedNode::onEnter() {
    Node::onEnter();
    // Iterates over a copy because a child's hook may add or remove protected children, which
    // would upset a loop over the live list. The other hooks below do the same.
    const Vector<Node*> children(_protectedChildren);
    for (Node* child : children) child->onEnter();
}

void ProtectedNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    const Vector<Node*> children(_protectedChildren);
    for (Node* child : children) child->onEnterTransitionDidFinish();
}

void ProtectedNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    const Vector<Node*> children(_protectedChildren);
    for (Node* child : children) child->onExitTransitionDidStart();
}

void ProtectedNode::onExit() {
    Node::onExit();
    const Vector<Node*> children(_protectedChildren);
    for (Node* child : children) child->onExit();
}

void ProtectedNode::cleanup() {
    Node::cleanup();
    const Vector<Node*> children(_protectedChildren);
    for (Node* child : children) child->cleanup();
}

void ProtectedNode::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (!isCascadeOpacityEnabled()) return;
    // Children receive this node's displayed opacity, read after the Node call, and not the raw
    // parentOpacity.
    for (Node* child : _protectedChildren) child->updateDisplayedOpacity(getDisplayedOpacity());
}

void ProtectedNode::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (!isCascadeColorEnabled()) return;
    for (Node* child : _protectedChildren) child->updateDisplayedColor(getDisplayedColor());
}

void ProtectedNode::setCascadeOpacityEnabled(bool enabled) {
    // Read before the Node call overwrites it, so that only a change from on to off resets the
    // children.
    const bool wasEnabled = isCascadeOpacityEnabled();
    Node::setCascadeOpacityEnabled(enabled);
    if (wasEnabled && !enabled) {
        // 255 is the neutral parent opacity: it frees the children from the dimming they had
        // inherited. White does the same for colour below.
        for (Node* child : _protectedChildren) child->updateDisplayedOpacity(255);
    }
}

void ProtectedNode::setCascadeColorEnabled(bool enabled) {
    const bool wasEnabled = isCascadeColorEnabled();
    Node::setCascadeColorEnabled(enabled);
    if (wasEnabled && !enabled) {
        for (Node* child : _protectedChildren) child->updateDisplayedColor(Color3B::WHITE);
    }
}

} // namespace engine
