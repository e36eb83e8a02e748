// Touch wiring of layout nodes and moving nodes between parents.
#include "PUtils.h"

#include "framework/base/YKBase.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kKeyDigits = 3;
// Links a node to its shadow by layout key: the shadow of "tile" must be keyed "tile_shadow".
constexpr const char* kShadowSuffix = "_shadow";

} // namespace

void PUtils::addListener(engine::Node* node, const YKBase::TouchQuery& touchAble, const YKBase::TouchQuery& willMoveTo,
                         const YKBase::TouchCallback& touchEnded, const YKBase::TouchCallback& click) {
    // A node that does not convert to a YKBase is left as it is, without any of the callbacks.
    YKBase* base = YKBase::convertToYKBase(node);
    if (!base) return;
    base->noClickMoveEffect();
    base->setRelativeMove(true);
    base->setTouchSwallowsTouches(true);
    base->setOnTouchAble(touchAble);
    base->setOnWillMoveTo(willMoveTo);
    base->setOnTouchEnded(touchEnded);
    base->setOnClick(click);
    base->saveCurrentProperties();
}

// The range includes both ends: first 1 and last 3 visit 1, 2 and 3, while first above last visits
// nothing. Numbers without a node in the layout are skipped. All nodes share the same callbacks,
// and the user tag holds each node's number.
void PUtils::addListenerWithKey(YKLayerJson* layout, const std::string& prefix, int first, int last,
                                const YKBase::TouchQuery& touchAble, const YKBase::TouchQuery& willMoveTo,
                                const YKBase::TouchCallback& touchEnded, const YKBase::TouchCallback& click) {
    if (!layout) return;
    for (int i = first; i <= last; ++i) {
        YKBase* base = layout->getSubBase(YKUtils::stringAddInt(prefix.c_str(), i, kKeyDigits));
        if (!base) continue;
        base->setUserTag(static_cast<float>(i));
        addListener(base->nodeInstance(), touchAble, willMoveTo, touchEnded, click);
    }
}

void PUtils::setNodeShadowVisible(YKLayerJson* layout, engine::Node* node, bool visible) {
    if (!layout || !node) return;
    const char* name = layout->getSubKeyByNode(node);
    // A node without a key in this layout has no shadow to look up, and building a std::string
    // from null is undefined.
    if (!name) return;
    if (YKSprite* shadow = layout->getSubSprite(std::string(name) + kShadowSuffix)) shadow->setVisible(visible);
}

// The argument world is the place the node should have in world coordinates; it is converted to
// the new parent's space.
void PUtils::addWJChildToAnotherParent(engine::Node* node, engine::Node* newParent, int z, const engine::Vec2& world) {
    if (!node || !newParent || node == newParent) return;
    YKBase* base = YKBase::convertToYKBase(node);
    // Automatic touch registration stays off while the node is between parents and is turned on
    // again after addChild; a return added in between would leave it off.
    if (base) base->setAutoRegisterTouchEventListener(false);
    // The old parent may hold the last reference, so this one keeps the node alive until the new
    // parent has it.
    const engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    node->setPosition(newParent->convertToNodeSpace(world));
    newParent->addChild(node, z);
    if (base) base->setAutoRegisterTouchEventListener(true);
}
