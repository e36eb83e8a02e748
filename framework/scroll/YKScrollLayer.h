#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/nodes/YKLayer.h"
#include "YKScrollItem.h"
#include "engine/base/Color.h"
#include "YKTrackBar.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace engine {
class FiniteTimeAction;
} // namespace engine

// A framework layer dragged along one axis to scroll a row (horizontal) or a
// column (vertical) of items: rubber-band resistance past its ends, a fling
// after a quick swipe, a bounce back into range, optional page snapping, lazy
// texture loading around the visible page, item clicks and selection,
// animated insertion and removal, a fixed background and optional page dots.
// The layer's own position is the scroll offset. "Along" below is x for a
// horizontal and y for a vertical layer. Main thread only.
class YKScrollLayer : public YKLayer {
public:
    using ItemClickCallback = std::function<void(engine::Node*, YKTouchEvent*)>;
    // (layer, new page, old page)
    using PageChangeCallback = std::function<void(engine::Node*, int, int)>;
    using ScrollStoppedCallback = std::function<void(YKScrollLayer*)>;

    // Tag of the scroll animation.
    static constexpr int SCROLL_ACTION_TAG = 3101;
    // Tag of a layout background in the protected node.
    static constexpr int LAYOUT_BACKGROUND_TAG = 32020;
    // Local z of the background.
    static constexpr int BACKGROUND_Z = -1000;
    // Numbers the one-shot keys of insertions and removals, process-wide.
    static int s_scheduleNo;

    // --- set-up -----------------------------------------------------------
    // Lays the items out from the scroll rectangle's start (plus offset),
    // spacing apart, and adds their nodes as children. touchRect null: the
    // scroll rectangle. Both rectangles are in the parent's space.
    void initWithItems(engine::Vector<YKScrollItem*> items, const engine::Rect& scrollRect,
                       const engine::Rect* touchRect, bool lazyLoad, uint8_t effectOpacity,
                       const engine::Color3B& effectColor, bool clickAble, bool itemTouchRect, bool clip, float spacing,
                       float offset);
    // Makes the framework children items, in place; the scroll rectangle is
    // the layer's bounding box.
    void initWithSubNodes(bool clip);
    void setScrollRect(const engine::Rect& rect);
    void resetScrollRectWithBoundingBox();
    // Extra travel before the first and after the last item.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length);
    void refreshScrollContent();
    // The old background goes (with cleanup); base's node is added at z -1000
    // and retained while it is the background.
    void setBackground(YKBase* base, float x, float y);
    // Keeps a layout background (protected children tagged 32020) at the
    // scroll rectangle's centre while the content moves.
    void lockLayerJsonBackground();
    void setSpriteItemSelectedSuffix(const char* selected, const char* unselected);
    void setLimitScroll(bool limit, float beyondMax, float belowMin);
    // Retained, so dots freed elsewhere are never called.
    void setPageChangedTrackbar(YKTrackBar* bar);
    YKTrackBar* getPageChangedTrackbar() const { return _trackBar.get(); }

    // --- paging -------------------------------------------------------------
    void showPage(int page, bool lazyAsync, bool animated);
    void showCurrPage(bool animated) { showPage(static_cast<int>(_currentPage), true, animated); }
    void showNextPage() { showPage(static_cast<int>(_currentPage) + 1, true, true); }
    void showPrevPage() { showPage(static_cast<int>(_currentPage) - 1, true, true); }
    void loadFirstPageOnce(bool lazyAsync, bool animated);
    void showPageAndHideOther(int page);
    void showLast(bool lazyAsync, bool animated);
    // In page mode the current page, else the (fractional) page of the position.
    float getCurrentPage();
    YKScrollItem* getCurrentPageFirstItem();
    float getPageCount() const { return _pageCount; }
    float getPageFromPosition(float position) const;
    void lazyLoadPage(int page, bool async);
    void setFirstPageLoaded(bool loaded) { _firstPageLoaded = loaded; }
    bool getIsPageScrollAni() const { return _pageScrollAni; }
    void setIsPageScrollAni(bool on) { _pageScrollAni = on; }

    // --- geometry -------------------------------------------------------------
    // The range of the position along.
    float getMinPosition() const;
    float getMaxPosition() const;
    const engine::Vec2& getFirstPagePosition() const { return _firstPagePosition; }
    engine::Vec2 getLastPagePosition() const;
    const engine::Rect& getScrollRect() const { return _scrollRect; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    float getContentLengthX() const { return _contentX; }
    float getContentLengthY() const { return _contentY; }

    // --- items ----------------------------------------------------------------
    const engine::Vector<YKScrollItem*>& getItems() const { return _items; }
    YKScrollItem* getItem(int index) const;
    // By the node's tag.
    YKScrollItem* getItem(engine::Node* node) const;
    int getItemIndex(engine::Node* node) const;
    int getItemCount() const { return static_cast<int>(_items.size()); }
    void setSelectedItem(int index);
    int getSelectedItem() const { return _selectedItem; }
    int getPreSelectedItem() const { return _preSelectedItem; }
    // Moves the following items aside over duration (after delay), then adds
    // the node at its place; returns that place.
    engine::Vec2 insertItem(int index, YKScrollItem* item, float duration, const std::function<void()>& callback,
                            float delay);
    engine::Vec2 addItem(YKScrollItem* item, float duration, const std::function<void()>& callback, float delay);
    // Closes the gap over duration; removeNode takes the node out of its parent.
    void removeItem(int index, float duration, bool removeNode, const std::function<void()>& callback);
    void removeItem(YKScrollItem* item, float duration, bool removeNode, const std::function<void()>& callback);
    void removeItem(engine::Node* node, float duration, bool removeNode, const std::function<void()>& callback);

    // --- scrolling --------------------------------------------------------------
    // After a release: distance along in world points and the touch's duration.
    void updateScrollPosition(float distance, int64_t durationMs);
    // Also cancels a resume still pending.
    void pauseScroll();
    // Scrolling comes back 0.1 s later, unless paused again before.
    void resumeScroll();
    bool isScrollPaused() const { return _scrollPaused; }
    void setOnItemClick(const ItemClickCallback& callback) { _onItemClick = callback; }
    void setOnPageChange(const PageChangeCallback& callback) { _onPageChange = callback; }
    void setOnScrollStoped(const ScrollStoppedCallback& callback) { _onScrollStopped = callback; }

    // --- hooks ------------------------------------------------------------------
    bool doEventTouchAble(engine::Node* node, YKTouchEvent* event) override;
    bool doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) override;
    void doEventMoveEnded(engine::Node* node, YKTouchEvent* event) override;
    // The page's first and last item indices (-1 when none) and the offset
    // of the first item from the content's start.
    virtual void getPageItems(int page, int* first, int* last, float* offset);
    virtual void doEventScrollStoped(engine::Node* node);
    virtual bool isHScrollbox() const = 0;
    virtual float getItemScrollPosition(int index) = 0;
    // The custom touch rectangle tested in the parent's space (or in world
    // space when set so), else the content rectangle.
    bool containsTouchLocation(engine::Touch* touch) override;
    void onEnter() override;
    void update(float dt) override;

    // Page views snap to whole pages.
    bool pageMode = false;
    // Clicked items become the selected item.
    bool itemSelection = false;

protected:
    YKScrollLayer();

    // Position and scale along, and the scroll rectangle's size along.
    float along(const engine::Vec2& point) const { return isHScrollbox() ? point.x : point.y; }
    float scaleAlong() const { return isHScrollbox() ? getScaleX() : getScaleY(); }
    float windowAlong() const { return isHScrollbox() ? _scrollRect.size.width : _scrollRect.size.height; }
    float contentAlong() const { return isHScrollbox() ? _contentX : _contentY; }
    float itemAlong(const YKScrollItem* item) const { return isHScrollbox() ? item->getWidth() : item->getHeight(); }
    // The position with its coordinate along replaced.
    engine::Vec2 withAlong(float value) const;
    // The summed (size + spacing) of items 0 to index, scaled.
    float scrolledLengthTo(int index) const;

private:
    void computePageCount();
    void resetPages();
    void onItemClick(engine::Node* node, YKTouchEvent* event);
    void applyItemTouchSettings(YKBase* base);
    // Runs the scroll animation: a sequence ending in doEventScrollStoped.
    void runScroll(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second = nullptr);

    engine::Vector<YKScrollItem*> _items;
    bool _fromSubNodes = false;
    float _contentX = 0.0f;
    float _contentY = 0.0f;
    float _pageCount = 0.0f;
    float _currentPage = 0.0f;
    float _previousPage = 0.0f;
    engine::Rect _scrollRect;
    engine::Rect _touchRect;
    int _selectedItem = -1;
    int _preSelectedItem = -2;
    float _spacing = 0.0f;
    bool _lazyLoad = false;
    engine::RefPtr<YKTrackBar> _trackBar;
    engine::RefPtr<engine::Node> _background;
    ItemClickCallback _onItemClick;
    PageChangeCallback _onPageChange;
    ScrollStoppedCallback _onScrollStopped;
    bool _pageScrollAni = true;
    bool _firstPageLoaded = false;
    bool _selectedSuffixSet = false;
    std::string _selectedSuffix;
    std::string _unselectedSuffix;
    bool _scrollPaused = false;
    bool _limitScroll = false;
    engine::Vec2 _firstPagePosition;
    engine::Vec2 _lastTouchPoint;
    float _firstSpace = 0.0f;
    float _lastSpace = 0.0f;
};

// Scrolls along x.
class YKHScrollLayer : public YKScrollLayer {
public:
    // Autoreleased, initialised as a layer; null on failure.
    static YKHScrollLayer* create();
    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) override;

protected:
    friend class engine::Creation;
    YKHScrollLayer() = default;
};

// Scrolls along y; the first item is at the top.
class YKVScrollLayer : public YKScrollLayer {
public:
    static YKVScrollLayer* create();
    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) override;

protected:
    friend class engine::Creation;
    YKVScrollLayer();
};
