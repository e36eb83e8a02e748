// The framework layer: creation, content rectangles, texture forwarding, clone.
#include "YKLayer.h"

#include <algorithm>

#include "engine/base/AffineTransform.h"
#include "engine/base/CreateAutoreleased.h"

// Measures, shows, hides and copies a layer by way of its framework children. The walks go over
// getChildren(), convert entries with convertToYKBase and skip those it gives null for; a nested
// layer runs the same walk on its own children through the virtual call. Content is measured in
// world space first, and the node-space rectangle and the scale size are derived from that result.
// A clone is filled in order: own properties, protected node, then children.
YKLayer* YKLayer::create() {
    return engine::createAutoreleased<YKLayer>([](YKLayer& layer) { return layer.init(); });
}

bool YKLayer::init() { return engine::Layer::init(); }

void YKLayer::setClipArea(const engine::Rect& rect, bool parentSpace) {
    _clipEnabled = true;
    _clipRect = rect;
    _clipInParentSpace = parentSpace;
}

engine::Rect YKLayer::getSelfRectInNode() {
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height);
}

engine::Rect YKLayer::getSelfRectInWorld() {
    return engine::RectApplyAffineTransform(getSelfRectInNode(), getNodeToWorldAffineTransform());
}

engine::Rect YKLayer::getContentRectInWorld() {
    if (getChildren().empty()) return getSelfRectInWorld();
    // The edges start inverted, so the first measured child replaces them unless a subclass seeds
    // them. Children at (10, 20, 30, 40) and (50, 0, 10, 10) give edges 10, 0, 60, 60 and so the
    // rectangle (10, 0, 50, 60).
    float minX = 99999, minY = 99999, maxX = -99999, maxY = -99999;
    initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
    for (engine::Node* child : getChildren()) {
        YKBase* base = convertToYKBase(child);
        if (!base) continue;
        const engine::Rect r = base->getContentRectInWorld();
        minX = std::min(minX, r.origin.x);
        minY = std::min(minY, r.origin.y);
        maxX = std::max(maxX, r.origin.x + r.size.width);
        maxY = std::max(maxY, r.origin.y + r.size.height);
    }
    // An untouched minX means that no child was measured and nothing was seeded, as with plain
    // nodes only. Without this test the width would come out as -199998.
    if (minX == 99999) return getSelfRectInWorld();
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

engine::Rect YKLayer::getContentRectInNode() {
    return engine::RectApplyAffineTransform(getContentRectInWorld(), getWorldToNodeAffineTransform());
}

// Measured in world units, so the scale of the layer's ancestors is included.
engine::Size YKLayer::getContentScaleSize() { return getContentRectInWorld().size; }

void YKLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    // Loops over a copy of the list, so a child's load may change this layer's children without
    // upsetting the iteration.
    const engine::Vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (YKBase* base = convertToYKBase(child)) base->loadSpriteTexture(async);
    }
}

void YKLayer::unloadSpriteTexture() {
    // Nested layers are hidden too, as each runs this method; loadSpriteTexture shows them all
    // again, whatever their visibility was before.
    setVisible(false);
    const engine::Vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (YKBase* base = convertToYKBase(child)) base->unloadSpriteTexture();
    }
}

void YKLayer::loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) {
    const engine::Vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (YKBase* base = convertToYKBase(child)) base->loadSpriteTextureAddSuffix(suffix, text, async);
    }
}

void YKLayer::loadSpriteTextureRemoveSuffix(const char* suffix, bool async) {
    const engine::Vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (YKBase* base = convertToYKBase(child)) base->loadSpriteTextureRemoveSuffix(suffix, async);
    }
}

YKBase* YKLayer::clone(bool withTouch, bool plainNodes) {
    YKLayer* copy = create();
    if (!copy) return nullptr;
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withTouch);
    // The protected node is no child, so the call below would not reach it. It is tested first
    // because getProtectedNode() on the copy creates one.
    if (_protectedNode) cloneSubNodes(_protectedNode.get(), copy->getProtectedNode(), withTouch, plainNodes);
    cloneSubNodes(this, copy, withTouch, plainNodes);
    return copy;
}
