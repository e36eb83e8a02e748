// The scroll layer: looking items up, animated insertion and removal.
#include "YKScrollLayer.h"
#include "bridge/YKUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

// Moves a following item's node by delta (after delay), then saves where it is.
void shiftItem(YKScrollItem* item, float delay, float duration, const engine::Vec2& delta) {
    YKBase* base = item->getContentBase();
    engine::Node* node = item->getContentNode();
    if (!node) return;
    // The save comes last in the sequence because the position is final only once the move has
    // ended.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(duration, delta),
                                             engine::CallFunc::create([base] { base->saveCurrentPosition(); })));
}

} // namespace

YKScrollItem* YKScrollLayer::getItem(int index) const {
    // Callers rely on null for a bad index; getPageItems, for one, reports -1 when a page has no
    // first item.
    if (index < 0 || index >= getItemCount()) return nullptr;
    return _items.at(static_cast<size_t>(index));
}

// The node is not compared with the item found, so pass only nodes that belong to this layer's
// items.
YKScrollItem* YKScrollLayer::getItem(engine::Node* node) const { return node ? getItem(node->getTag()) : nullptr; }

int YKScrollLayer::getItemIndex(engine::Node* node) const { return getItem(node) ? node->getTag() : -1; }

// Works in two stages. The list and the tags change at once and the following items start to move;
// the node itself is placed, and the content length refreshed, only after delay plus duration.
// Until then the index is already valid although the node may not be on the layer yet.
engine::Vec2 YKScrollLayer::insertItem(int index, YKScrollItem* item, float duration,
                                       const std::function<void()>& callback, float delay) {
    engine::Node* node = item ? item->getContentNode() : nullptr;
    if (!node) {
        engine::log(engine::LOG_WARN, "YKScrollLayer", "%s: %s", "insertItem", "no item node");
        return engine::Vec2::ZERO;
    }
    // With four items, -3 becomes 0 and 10 becomes 4, which appends.
    index = std::max(0, std::min(index, getItemCount()));
    _items.insert(static_cast<size_t>(index), item);
    const bool horizontal = isHScrollbox();
    // Items made from sub-nodes are measured from the layer's own left or top edge, the others
    // from the start of the scroll rectangle.
    const engine::Vec2 origin =
        horizontal ? engine::Vec2(_fromSubNodes ? 0.0f : _scrollRect.origin.x, 0.0f)
                   : engine::Vec2(0.0f, _fromSubNodes ? getContentSize().height : _scrollRect.getMaxY());
    // The lengths of the items before it, each with the spacing after it.
    float before = 0.0f;
    float beforeDown = 0.0f;
    for (int i = 0; i < index; ++i) {
        before += _items.at(static_cast<size_t>(i))->getWidth() + _spacing;
        beforeDown += _items.at(static_cast<size_t>(i))->getHeight() + _spacing;
    }
    const engine::Size scaled = item->getContentBase()->getContentScaleSize();
    const float width = item->getWidth();
    const float height = item->getHeight();
    engine::Vec2 point;
    if (_spacing > 0) {
        // Spaced items are anchored at their start edge (as initWithItems lays them out).
        const engine::Vec2 anchor = node->getAnchorPoint();
        node->setAnchorPoint(horizontal ? engine::Vec2(0.0f, anchor.y) : engine::Vec2(anchor.x, 1.0f));
        point = engine::Vec2(origin.x + before, origin.y - beforeDown);
    } else if (index == 0) {
        // The three cases without spacing suit a node anchored at its centre. The first item sits
        // flush with the content's start: a node 60 wide is centred at 30 from the origin.
        point = engine::Vec2(origin.x + scaled.width / 2, origin.y - scaled.height / 2);
    } else if (index == getItemCount() - 1) {
        // The last item sits flush with the far end of its slot: with 200 before it, a slot of 100
        // and a node 60 wide, x is 270 and the right edge 300.
        point = engine::Vec2(origin.x + before + width - scaled.width / 2,
                             origin.y - beforeDown - height + scaled.height / 2);
    } else {
        // An item in between is centred in its slot, at 250 with the same numbers.
        point = engine::Vec2(origin.x + before + width / 2, origin.y - beforeDown - height / 2);
    }
    (horizontal ? point.y : point.x) = horizontal ? node->getPositionY() : node->getPositionX();
    node->setTag(index);
    const engine::Vec2 shift =
        horizontal ? engine::Vec2(width + _spacing, 0.0f) : engine::Vec2(0.0f, -(height + _spacing));
    // The new item is already in the list, so the ones to renumber start behind it. Tags move
    // before the animation, so lookups by node match the list while it runs.
    for (int i = index + 1; i < getItemCount(); ++i) {
        YKScrollItem* following = _items.at(static_cast<size_t>(i));
        if (engine::Node* n = following->getContentNode()) n->setTag(n->getTag() + 1);
        shiftItem(following, delay, duration, shift);
    }
    // The node and the item stay alive until the insertion completes.
    engine::RefPtr<engine::Node> held(node);
    engine::RefPtr<YKScrollItem> heldItem(item);
    // The running number gives this insertion a key of its own, so insertions that overlap in time
    // do not share one.
    scheduleOnce(
        [this, held, heldItem, point, horizontal, callback](float) {
            engine::Node* n = held.get();
            if (n->getParent() != this) {
                if (n->getParent()) n->removeFromParentAndCleanup(false);
                addChild(n);
            }
            // The coordinate across the scroll axis is read again here, so a change made to it
            // during the wait is kept.
            engine::Vec2 at = point;
            (horizontal ? at.y : at.x) = horizontal ? n->getPositionY() : n->getPositionX();
            n->setPosition(at);
            heldItem->getContentBase()->saveCurrentPosition();
            // Runs once the node is in place and before the callback, which therefore sees the new
            // content length.
            refreshScrollContent();
            if (callback) callback();
        },
        delay + duration, YKUtils::stringAddInt("scrollInsertItemKey", ++s_scheduleNo, 1));
    return point;
}

engine::Vec2 YKScrollLayer::addItem(YKScrollItem* item, float duration, const std::function<void()>& callback,
                                    float delay) {
    return insertItem(getItemCount(), item, duration, callback, delay);
}

// Takes the item out of the list at once, while the gap closes over duration and the content
// length follows at the end. An index out of range does nothing, and the callback is not called.
void YKScrollLayer::removeItem(int index, float duration, bool removeNode, const std::function<void()>& callback) {
    YKScrollItem* item = getItem(index);
    if (!item) return;
    // Worked out before the erase below, which may release the item; item must not be used after
    // that.
    const engine::Vec2 shift = isHScrollbox() ? engine::Vec2(-(item->getWidth() + _spacing), 0.0f)
                                              : engine::Vec2(0.0f, item->getHeight() + _spacing);
    for (int i = index + 1; i < getItemCount(); ++i) {
        YKScrollItem* following = _items.at(static_cast<size_t>(i));
        if (engine::Node* n = following->getContentNode()) n->setTag(n->getTag() - 1);
        shiftItem(following, 0.0f, duration, shift);
    }
    if (removeNode) {
        if (engine::Node* node = item->getContentNode()) node->removeFromParent();
    }
    _items.erase(static_cast<size_t>(index));
    // Refreshing only now keeps the scroll range at its old length while the following items are
    // still moving.
    scheduleOnce(
        [this, callback](float) {
            refreshScrollContent();
            if (callback) callback();
        },
        duration, YKUtils::stringAddInt("scrollRemoveItemKey", ++s_scheduleNo, 1));
}

void YKScrollLayer::removeItem(YKScrollItem* item, float duration, bool removeNode,
                               const std::function<void()>& callback) {
    const long index = _items.getIndex(item);
    // An item that is not in the list has a negative index and is ignored, again without a
    // callback.
    if (index >= 0) removeItem(static_cast<int>(index), duration, removeNode, callback);
}

void YKScrollLayer::removeItem(engine::Node* node, float duration, bool removeNode,
                               const std::function<void()>& callback) {
    // The tag is checked by the index overload, so a node whose tag is out of range changes
    // nothing.
    if (node) removeItem(node->getTag(), duration, removeNode, callback);
}
