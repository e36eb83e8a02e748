// The scroll layer: set-up from items or sub-nodes, range and geometry,
// background, page dots, and the two axis classes.
#include "YKScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "YKTrackBar.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

// Turns a list of items, or the layer's own children, into a strip that scrolls by moving the
// layer, and keeps the numbers the scrolling code works from. Both set-up paths fill _items, the
// scroll rectangle and the scaled content length, then derive the page count and return to page 0.
// getMinPosition and getMaxPosition combine these values with _firstPagePosition into the
// permitted travel. Set-up has to come before setPageChangedTrackbar and setLimitScroll, because
// both copy the values of that moment.
int YKScrollLayer::s_scheduleNo = 0;

YKHScrollLayer* YKHScrollLayer::create() {
    return engine::createAutoreleased<YKHScrollLayer>([](YKHScrollLayer& layer) { return layer.init(); });
}
YKVScrollLayer* YKVScrollLayer::create() {
    return engine::createAutoreleased<YKVScrollLayer>([](YKVScrollLayer& layer) { return layer.init(); });
}

// Starts out horizontal; the YKVScrollLayer constructor runs after this one and swaps the two move
// flags. isHScrollbox cannot decide it here, since it is pure virtual while the base is being
// constructed.
YKScrollLayer::YKScrollLayer() {
    setClickAble(false);
    setMoveAble(true);
    setTouchSwallowsTouches(true);
    setRelativeMove(false);
    setHorizontalMove(true);
    setVerticalMove(false);
    setMoveEffect(false);
}

YKVScrollLayer::YKVScrollLayer() {
    setHorizontalMove(false);
    setVerticalMove(true);
}

engine::Vec2 YKScrollLayer::withAlong(float value) const {
    engine::Vec2 p = getPosition();
    (isHScrollbox() ? p.x : p.y) = value;
    return p;
}

// --- set-up ---------------------------------------------------------------

void YKScrollLayer::applyItemTouchSettings(YKBase* base) {
    base->setTouchSwallowsTouches(false);
    // The item gets the number one below the layer's, for example -11 under a layer at -10. A
    // layer at 0 leaves the item's priority as it is.
    if (getTouchPriority() != 0) base->setTouchPriority(getTouchPriority() - 1);
}

void YKScrollLayer::initWithItems(engine::Vector<YKScrollItem*> items, const engine::Rect& scrollRect,
                                  const engine::Rect* touchRect, bool lazyLoad, uint8_t effectOpacity,
                                  const engine::Color3B& effectColor, bool clickAble, bool itemTouchRect, bool clip,
                                  float spacing, float offset) {
    _fromSubNodes = false;
    _scrollRect = scrollRect;
    _touchRect = touchRect ? *touchRect : scrollRect;
    _lazyLoad = lazyLoad;
    _selectedItem = -1;
    _preSelectedItem = -2;
    setCustomizeTouchRect(_touchRect, true);
    _spacing = std::max(spacing, 0.0f);
    // Full opacity together with plain white means no visible change, so the items then get no
    // effect at all.
    const bool noEffect = effectOpacity == 255 && effectColor == engine::Color3B::WHITE;
    // Selection is driven by item clicks, so it overrides a false clickAble.
    if (itemSelection) clickAble = true;
    // The item nodes may be children now; they must outlive the clearing.
    std::vector<engine::RefPtr<engine::Node>> keep;
    for (YKScrollItem* item : items) keep.emplace_back(item->getContentNode());
    _items = items;
    removeAllChildrenWithCleanup(true);
    _background = nullptr; // it was a child
    if (_items.empty()) return;
    if (clip) setClipArea(_scrollRect, true);

    const bool horizontal = isHScrollbox();
    const float width = _scrollRect.size.width;
    const float height = _scrollRect.size.height;
    float x = _scrollRect.origin.x + offset;
    float y = _scrollRect.origin.y + height - offset;
    _contentX = horizontal ? 0.0f : width;
    _contentY = horizontal ? height : 0.0f;
    for (int i = 0; i < getItemCount(); ++i) {
        YKScrollItem* item = _items.at(static_cast<size_t>(i));
        engine::Node* node = item->getContentNode();
        YKBase* base = item->getContentBase();
        // The tag is the item's index in _items. getItem, getItemIndex and removeItem find an item
        // by it, so code that reorders _items must renumber the tags too.
        node->setTag(i);
        float d = 0.0f;
        if (horizontal) {
            if (_spacing > 0) {
                node->setAnchorPoint(engine::Vec2(0.0f, node->getAnchorPoint().y));
            } else {
                // Without spacing the node keeps its anchor and is shifted to fill its slot: at x
                // 20, width 100 and anchor 0.5, d is 50, the node goes to 70 and the next slot
                // starts at 120.
                d = item->getWidth() * node->getAnchorPoint().x;
            }
            node->setPosition(x + d, node->getPositionY());
            x += item->getWidth() + _spacing;
            _contentX += item->getWidth() + _spacing;
        } else {
            if (_spacing > 0) {
                node->setAnchorPoint(engine::Vec2(node->getAnchorPoint().x, 1.0f));
            } else {
                // The column grows downwards from y, the slot's top edge. With y 400, height 100
                // and anchor 0.25, d is 75 and the node goes to 325, so a node as tall as its slot
                // has its top at 400.
                d = item->getHeight() * (1.0f - node->getAnchorPoint().y);
            }
            node->setPosition(node->getPositionX(), y - d);
            y -= item->getHeight() + _spacing;
            _contentY += item->getHeight() + _spacing;
        }
        // Has to follow the placement above, so that the laid-out position is the one saved.
        base->saveCurrentProperties();
        applyItemTouchSettings(base);
        base->setClickAble(clickAble);
        if (noEffect) {
            base->noClickMoveEffect();
        } else {
            base->setEffectOpacity(effectOpacity);
            base->setEffectColor(effectColor);
        }
        if (_selectedSuffixSet) base->setSelectedSpriteSuffix(_selectedSuffix.c_str(), _unselectedSuffix.c_str());
        if (itemTouchRect && dynamic_cast<YKLayer*>(node)) {
            const engine::Rect rect = horizontal ? engine::Rect(-d, _touchRect.origin.y - node->getPositionY(),
                                                                item->getWidth(), _touchRect.size.height)
                                                 : engine::Rect(_touchRect.origin.x - node->getPositionX(), -d,
                                                                _touchRect.size.width, item->getHeight());
            base->setCustomizeTouchRect(rect, true);
        }
        if (clickAble) base->setOnClick([this](engine::Node* n, YKTouchEvent* e) { onItemClick(n, e); });
        if (node->getParent()) node->removeFromParentAndCleanup(false);
        addChild(node);
    }
    // Item sizes are in the layer's own units, while the scroll rectangle is in the parent's, so
    // the sum is scaled before the two are compared. The spacing after the last item counts as
    // well: three items of 100 with spacing 10 give 330 at scale 1.
    _contentX *= getScaleX();
    _contentY *= getScaleY();
    computePageCount();
    resetPages();
}

// Leaves the children where they stand and derives item lengths from the gaps between them. The
// layer's present position becomes the first page's position, so call this while the content is at
// its start.
void YKScrollLayer::initWithSubNodes(bool clip) {
    _fromSubNodes = true;
    _scrollRect = getBoundingBox();
    if (clip) setClipArea(_scrollRect, true);
    _touchRect = _scrollRect;
    setCustomizeTouchRect(_touchRect, true);
    _selectedItem = -1;
    _preSelectedItem = -2;
    _items.clear();

    const bool horizontal = isHScrollbox();
    std::vector<engine::Node*> nodes;
    for (engine::Node* child : getChildren()) {
        if (convertToYKBase(child)) nodes.push_back(child);
    }
    // Child order need not match the order on screen, so items are sorted left to right or top to
    // bottom. Children at the same coordinate keep their child order.
    std::stable_sort(nodes.begin(), nodes.end(), [horizontal](engine::Node* a, engine::Node* b) {
        return horizontal ? a->getPositionX() < b->getPositionX() : a->getPositionY() > b->getPositionY();
    });
    const engine::Size& size = getContentSize();
    // The largest right edge, or the smallest bottom edge; without items the
    // content is empty: it ends where it starts.
    float farEdge = horizontal ? 0.0f : (nodes.empty() ? size.height : 99999.0f);
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::Node* node = nodes[i];
        YKBase* base = convertToYKBase(node);
        applyItemTouchSettings(base);
        const engine::Rect box = node->getBoundingBox();
        float length = 0.0f;
        if (horizontal) {
            // Neighbours meet halfway across the gap between them, so the lengths cover the row
            // without holes. Boxes 0 to 100 and 120 to 200 give a first item from 0 to 110 and a
            // second from 110 to 200.
            const float start = i == 0 ? 0.0f : (nodes[i - 1]->getBoundingBox().getMaxX() + box.getMinX()) * 0.5f;
            const float end = i + 1 == nodes.size() ? box.getMaxX()
                                                    : (box.getMaxX() + nodes[i + 1]->getBoundingBox().getMinX()) * 0.5f;
            length = end - start;
            // Taken over all boxes, because with overlapping nodes the last one in order need not
            // reach furthest.
            farEdge = std::max(farEdge, box.getMaxX());
        } else {
            const float start =
                i == 0 ? size.height : (nodes[i - 1]->getBoundingBox().getMinY() + box.getMaxY()) * 0.5f;
            const float end = i + 1 == nodes.size() ? box.getMinY()
                                                    : (box.getMinY() + nodes[i + 1]->getBoundingBox().getMaxY()) * 0.5f;
            length = start - end;
            farEdge = std::min(farEdge, box.getMinY());
        }
        node->setTag(static_cast<int>(i));
        YKScrollItem* item = horizontal ? YKScrollItem::create(base, length, size.height)
                                        : YKScrollItem::create(base, size.width, length);
        if (item) _items.pushBack(item);
    }
    if (horizontal) {
        _contentX = farEdge * getScaleX();
        _contentY = _scrollRect.size.height;
    } else {
        _contentX = _scrollRect.size.width;
        // farEdge is measured upwards from the layer's bottom and is negative for content below
        // it: height 400 and a far edge of -200 give a length of 600 at scale 1.
        _contentY = _scrollRect.size.height - farEdge * getScaleY();
    }
    _firstPagePosition = getPosition();
    computePageCount();
    resetPages();
}

void YKScrollLayer::computePageCount() {
    const float window = windowAlong();
    if (window <= 0.0f) {
        // A window without length shows everything on one page.
        _pageCount = 1.0f;
        return;
    }
    const float pages = contentAlong() / window;
    _pageCount = std::floor(pages);
    // A remainder of up to a twentieth of a window does not earn a page of its own: 2.04 windows
    // make 2 pages, 2.3 make 3.
    if (pages - std::floor(pages) > 0.05f) _pageCount += 1.0f;
    // Empty content still shows one (empty) page.
    _pageCount = std::max(_pageCount, 1.0f);
}

void YKScrollLayer::resetPages() {
    _currentPage = 0.0f;
    _previousPage = 0.0f;
    _firstPageLoaded = false;
}

void YKScrollLayer::setScrollRect(const engine::Rect& rect) {
    _scrollRect = rect;
    _touchRect = rect;
    // setClipArea is passed true and would switch clipping on, so the earlier state is remembered
    // and put back.
    const bool clipped = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clipped);
    setCustomizeTouchRect(_touchRect, true);
    updateScrollPosition(0.0f, 0);
}

// The present position becomes the origin from which both range ends are measured, so the content
// should be at its start when this is called.
void YKScrollLayer::resetScrollRectWithBoundingBox() {
    _firstPagePosition = getPosition();
    _scrollRect = getBoundingBox();
}

void YKScrollLayer::setScrollFirstLastSpace(float first, float last) {
    _firstSpace = first;
    _lastSpace = last;
    updateScrollPosition(0.0f, 0);
}

// Expects a length that is already scaled, as refreshScrollContent passes it, because it is
// compared directly with the scroll rectangle.
void YKScrollLayer::setScrollContentLength(float length) { (isHScrollbox() ? _contentX : _contentY) = length; }

void YKScrollLayer::refreshScrollContent() {
    float length = 0.0f;
    for (YKScrollItem* item : _items) length += (_spacing + itemAlong(item)) * scaleAlong();
    setScrollContentLength(length);
    // A paused layer gets the new length but is not moved.
    if (!_scrollPaused) updateScrollPosition(0.0f, 0);
}

// A null selected suffix switches the feature off. initWithItems hands the suffixes to the items
// it lays out, so set them before calling it.
void YKScrollLayer::setSpriteItemSelectedSuffix(const char* selected, const char* unselected) {
    _selectedSuffixSet = selected != nullptr;
    _selectedSuffix = selected ? selected : "";
    _unselectedSuffix = unselected ? unselected : "";
}

void YKScrollLayer::setLimitScroll(bool limit, float beyondMax, float belowMin) {
    _limitScroll = limit;
    if (!limit) {
        setMoveAbleRect(engine::Rect());
        return;
    }
    // The rectangle is a snapshot: a later change of content or spaces does not alter it until
    // this is called again. With a range of -600 to 0, beyondMax 50 and belowMin 0, x may run from
    // -600 to 50; the other axis is left wide open.
    const float low = getMinPosition() - belowMin;
    const float high = getMaxPosition() + beyondMax;
    setMoveAbleRect(isHScrollbox() ? engine::Rect(low, -10000.0f, high - low, 20000.0f)
                                   : engine::Rect(-10000.0f, low, 20000.0f, high - low));
}

// --- geometry ---------------------------------------------------------------

float YKScrollLayer::getMinPosition() const {
    if (isHScrollbox()) {
        const float first = _firstPagePosition.x;
        // A row scrolls towards negative x. Content of 1000 in a window of 400 with the first page
        // at 0 gives -600. The inner min keeps content shorter than the window at its start
        // instead of producing a minimum above it.
        return std::min(first, first - (_contentX - _scrollRect.size.width)) - _lastSpace;
    }
    return _firstPagePosition.y - _firstSpace;
}

float YKScrollLayer::getMaxPosition() const {
    if (isHScrollbox()) return _firstPagePosition.x + _firstSpace;
    const float first = _firstPagePosition.y;
    // A column moves up to reveal later items, so its far end is the maximum: content 1000 in a
    // window of 400 gives 600. That is also why the first and last spaces swap ends compared with
    // a row.
    return std::max(first, first + (_contentY - _scrollRect.size.height)) + _lastSpace;
}

engine::Vec2 YKScrollLayer::getLastPagePosition() const {
    return isHScrollbox() ? engine::Vec2(getMinPosition(), getPositionY())
                          : engine::Vec2(getPositionX(), getMaxPosition());
}

// Includes the item at index itself. A negative index gives 0, and one past the end gives the
// whole length.
float YKScrollLayer::scrolledLengthTo(int index) const {
    float sum = 0.0f;
    for (int i = 0; i <= index && i < getItemCount(); ++i) {
        sum += (itemAlong(_items.at(static_cast<size_t>(i))) + _spacing) * scaleAlong();
    }
    return sum;
}

float YKHScrollLayer::getItemScrollPosition(int index) { return -std::max(scrolledLengthTo(index), getMinPosition()); }

float YKVScrollLayer::getItemScrollPosition(int index) { return std::min(scrolledLengthTo(index), getMaxPosition()); }

bool YKScrollLayer::containsTouchLocation(engine::Touch* touch) {
    if (!touch) return false;
    if (isCustomizeTouchRect()) {
        if (!isCustomizeTouchRectInNode()) return getCustomizeTouchRect().containsPoint(touch->getLocation());
        engine::Node* parent = getParent();
        // The test uses the parent's space because the layer itself moves while scrolling; in its
        // own space the touch area would slide away with the content.
        const engine::Vec2 point = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
        return getCustomizeTouchRect().containsPoint(point);
    }
    return getContentRectInNode().containsPoint(convertTouchToNodeSpace(touch));
}

// --- background and page dots -----------------------------------------------

void YKScrollLayer::setBackground(YKBase* base, float x, float y) {
    // _background still holds the node after this removal, so passing the current background again
    // does not free it before it is added back.
    if (_background && _background->getParent() == this) _background->removeFromParentAndCleanup(true);
    engine::Node* node = base ? base->nodeInstance() : nullptr;
    _background = node;
    if (!node) return;
    node->setPosition(x, y);
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    addChild(node, BACKGROUND_Z);
}

void YKScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) scheduleUpdate();
}

void YKScrollLayer::update(float) {
    // Nothing has to be recomputed while the layer stands still, so frames without a transform
    // change stop here.
    if (!hasProtectedNode() || !hasTransformChangedSinceLastVisit()) return;
    const engine::Vec2 centre(_scrollRect.getMidX(), _scrollRect.getMidY());
    engine::Node* parent = getParent();
    // The rectangle is in the parent's space, so its centre goes through world space into the
    // layer's. This cancels the scroll offset and keeps the background fixed on screen.
    const engine::Vec2 local = convertToNodeSpace(parent ? parent->convertToWorldSpace(centre) : centre);
    for (engine::Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == LAYOUT_BACKGROUND_TAG) child->setPosition(local);
    }
}

void YKScrollLayer::setPageChangedTrackbar(YKTrackBar* bar) {
    _trackBar = bar;
    if (!bar) return;
    // The bar gets the count once, here; showPage later updates only the selected dot. A single
    // page hides the bar.
    bar->setCount(static_cast<int>(_pageCount));
    bar->setSelectIndex(static_cast<int>(_currentPage));
    bar->setVisible(_pageCount > 1.0f);
}
