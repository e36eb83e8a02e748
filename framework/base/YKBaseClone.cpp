// Copying framework properties and cloning children.
#include "YKBase.h"

#include "YKPlainNodeCopy.h"

void YKBase::copyProperties(YKBase* from, YKBase* to, bool withTouch) {
    if (!from || !to) return;
    engine::Node* source = from->nodeInstance();
    engine::Node* copy = to->nodeInstance();
    if (!source || !copy) return;
    if (withTouch) {
        to->setOnTouchAble(from->_onTouchAble);
        to->setOnClick(from->_onClick);
        to->setOnDoubleClick(from->_onDoubleClick);
        to->setOnMoveEnded(from->_onMoveEnded);
        to->setOnTouchEnded(from->_onTouchEnded);
        to->setOnMoving(from->_onMoving);
        to->setOnWillMoveTo(from->_onWillMoveTo);
    }
    copy->setScaleX(source->getScaleX());
    copy->setScaleY(source->getScaleY());
    copy->setRotationSkewX(source->getRotationSkewX());
    copy->setRotationSkewY(source->getRotationSkewY());
    copy->setAnchorPoint(source->getAnchorPoint());
    copy->setPosition(source->getPosition());
    copy->setVisible(source->isVisible());
    copy->setName(source->getName());
    if (withTouch) {
        to->setMoveAble(from->_moveAble);
        to->setHorizontalMove(from->getHorizontalMove());
        to->setVerticalMove(from->getVerticalMove());
        to->setClickAble(from->_clickAble);
        to->_touchPriority = from->_touchPriority;
        to->setTouchSwallowsTouches(from->_swallowTouches);
        to->setMoveEffect(from->getMoveEffect());
        to->setClickEffect(from->getClickEffect());
        to->setEffectColor(from->getEffectColor());
        to->setEffectOpacity(from->getEffectOpacity());
        to->setEffectColorEnabled(from->getEffectColorEnabled());
        to->setEffectOpacityEnabled(from->getEffectOpacityEnabled());
    }
    if (from->_customTouchRectOn) to->setCustomizeTouchRect(from->_customTouchRect, from->_customTouchRectInNode);
    // The file a "|" variant goes back to, so that taking the copy's press
    // look off below restores the right picture.
    to->setNormalFileName(from->_normalFileName);
    to->setSelectedSpriteSuffix(from->getSelectedSpriteSuffix(), from->_selectedText.c_str(), false);
    to->setIsSelected(from->isSelected());
    if (withTouch) {
        to->_zoomAble = from->_zoomAble;
        to->setZoomMinScale(from->getZoomMinScale());
        to->setZoomMaxScale(from->getZoomMaxScale());
        to->_rotateAble = from->_rotateAble;
        to->setOnSelected(from->_onSelected);
    }
    to->setEnabled(from->isEnabled(), false);
    to->setInvisibleTouchAble(from->_invisibleTouchAble);
    to->setRelativeMove(from->_relativeMove);
    to->setUserTag(from->_userTag);
}

void YKBase::cloneSubNodes(engine::Node* from, engine::Node* to, bool withTouch, bool plainNodes) {
    if (!from || !to) return;
    // Adding to `to` never changes `from`'s list, unless they are one node.
    const engine::Vector<engine::Node*> children = from->getChildren();
    for (engine::Node* child : children) {
        if (YKBase* base = convertToYKBase(child)) {
            if (YKBase* copy = base->clone(withTouch, plainNodes)) {
                to->addChild(copy->nodeInstance(), child->getLocalZOrder(), child->getTag());
            }
            continue;
        }
        if (!plainNodes) continue;
        engine::Node* copy = copyPlainNode(child);
        if (!copy) continue;
        copy->setPosition(child->getPosition());
        copy->setScale(child->getScale());
        copy->setRotationSkewX(child->getRotationSkewX());
        copy->setRotationSkewY(child->getRotationSkewY());
        copy->setVisible(child->isVisible());
        copy->setAnchorPoint(child->getAnchorPoint());
        to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

YKBase* YKBase::cloneToNode(engine::Node* target, int z, bool withTouch, bool plainNodes) {
    engine::Node* node = nodeInstance();
    if (!node || !target) return nullptr;
    YKBase* copy = clone(withTouch, plainNodes);
    engine::Node* copyNode = copy ? copy->nodeInstance() : nullptr;
    if (!copyNode) return nullptr;
    copyNode->setPosition(getPositionInNode(target));
    copyNode->setRotation(getRotationInNode(target));
    const engine::Vec2 scale = getScaleInNode(target);
    copyNode->setScaleX(scale.x);
    copyNode->setScaleY(scale.y);
    target->addChild(copyNode, z == -99999 ? node->getLocalZOrder() : z);
    return copy;
}
