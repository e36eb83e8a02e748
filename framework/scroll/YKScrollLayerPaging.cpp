// The scroll layer: pages, lazy loading and the scroll animations.
#include <algorithm>
#include <cmath>

#include "YKScrollLayer.h"
#include "YKTrackBar.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"

// Works out which items belong to a page and moves the layer to a page or, in free scrolling, to
// where a swipe carries it. A release enters through updateScrollPosition, which either hands over
// to showPage or computes a target itself. Animated moves go through runScroll, whose single
// tagged action replaces the one before and reports the stop at its end. Page lookup and lazy
// loading both build on getPageItems, so a change to its rounding affects what is shown as well as
// where the layer stops.
void YKScrollLayer::getPageItems(int page, int* first, int* last, float* offset) {
    const bool horizontal = isHScrollbox();
    const float window = windowAlong();
    const float scale = scaleAlong();
    const float start = window * page;
    const float limit = window * (page + 1) - 1;
    int firstIndex = -1;
    int lastIndex = getItemCount() - 1;
    // Without a first item the page starts where the content does.
    float firstOffset = horizontal ? -_firstPagePosition.x : _firstPagePosition.y;
    float s = 0.0f;
    float t = 0.0f;
    for (int i = 0; i < getItemCount(); ++i) {
        const float size = itemAlong(_items.at(static_cast<size_t>(i)));
        s += (size + _spacing) * scale;
        t += size * scale;
        // A page begins with the first item that has more than half its size beyond the page's
        // start. With items of 150, no spacing and a window of 400, page 1 starts at 400: item 2
        // ends at 450 and is passed over, item 3 ends at 600 and is taken, so the page begins at
        // 450.
        if (firstIndex < 0 && t - start > size * scale * 0.5f) {
            firstIndex = i;
            const float before = s - (size + _spacing) * scale;
            firstOffset = horizontal ? before - _firstPagePosition.x : before + _firstPagePosition.y;
        }
        // The limit is one unit short of the page's end, so an item that ends there still closes
        // the page despite rounding.
        if (s >= limit) {
            lastIndex = i;
            break;
        }
    }
    if (first) *first = firstIndex;
    if (last) *last = lastIndex;
    if (offset) *offset = firstOffset;
}

float YKScrollLayer::getPageFromPosition(float position) const {
    float page = 0.0f;
    if (isHScrollbox()) {
        if (_scrollRect.size.width > 0) page = (_firstPagePosition.x - position) / _scrollRect.size.width;
    } else {
        if (_scrollRect.size.height > 0) page = (position - _firstPagePosition.y) / _scrollRect.size.height;
    }
    // The upper end is capped at the last page, but a position before the start gives a negative
    // page. A row at -600 with a window of 400 and its first page at 0 is at page 1.5.
    return page >= _pageCount ? _pageCount - 1 : page;
}

float YKScrollLayer::getCurrentPage() { return pageMode ? _currentPage : getPageFromPosition(along(getPosition())); }

YKScrollItem* YKScrollLayer::getCurrentPageFirstItem() {
    int first = -1;
    getPageItems(static_cast<int>(getCurrentPage()), &first, nullptr, nullptr);
    return getItem(first);
}

void YKScrollLayer::runScroll(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    auto* done = engine::CallFunc::create([this] { doEventScrollStoped(this); });
    engine::Sequence* sequence =
        second ? engine::Sequence::create(first, second, done) : engine::Sequence::create(first, done);
    // A scroll that is cut off here does not reach the final step of its sequence, so no stop is
    // reported for it.
    stopActionByTag(SCROLL_ACTION_TAG);
    sequence->setTag(SCROLL_ACTION_TAG);
    runAction(sequence);
}

void YKScrollLayer::showPage(int page, bool lazyAsync, bool animated) {
    const int lastPage = static_cast<int>(_pageCount) - 1;
    if (page < 0) {
        // With _pageScrollAni set, paging halts at the ends; without it, it wraps. Of three pages,
        // asking for page 3 gives 2 or 0.
        page = _pageScrollAni ? 0 : lastPage;
    } else if (page > lastPage) {
        page = _pageScrollAni ? lastPage : 0;
    }
    // lastPage is -1 while the page count is still 0, before any set-up.
    page = std::max(page, 0);
    _currentPage = static_cast<float>(page);
    float offset = 0.0f;
    getPageItems(page, nullptr, nullptr, &offset);
    if (_lazyLoad) lazyLoadPage(page, lazyAsync);
    const engine::Vec2 target = withAlong(isHScrollbox() ? -offset : offset);
    // Without animation the stop is reported right here, before the page change callback below;
    // with animation it comes 0.3 seconds later, after it.
    if (!_pageScrollAni || !animated) {
        stopActionByTag(SCROLL_ACTION_TAG);
        setPosition(target);
        doEventScrollStoped(this);
    } else {
        runScroll(engine::EaseSineOut::create(engine::MoveTo::create(0.3f, target)));
    }
    if (_currentPage != _previousPage) {
        if (_trackBar) _trackBar->setSelectIndex(static_cast<int>(_currentPage));
        if (_onPageChange) _onPageChange(this, static_cast<int>(_currentPage), static_cast<int>(_previousPage));
    }
    _previousPage = _currentPage;
    // Any shown page counts, so loadFirstPageOnce does not pull the layer back after an explicit
    // showPage.
    _firstPageLoaded = true;
}

void YKScrollLayer::loadFirstPageOnce(bool lazyAsync, bool animated) {
    if (!_firstPageLoaded) showPage(static_cast<int>(_currentPage), lazyAsync, animated);
}

void YKScrollLayer::showPageAndHideOther(int page) {
    showPage(page, _lazyLoad, false);
    int first = -1;
    int last = -1;
    // Uses _currentPage because showPage may have clamped or wrapped the number. Hiding comes
    // after showPage, whose lazy loading may have made items of neighbouring pages visible.
    getPageItems(static_cast<int>(_currentPage), &first, &last, nullptr);
    for (int i = 0; i < getItemCount(); ++i) {
        if (engine::Node* node = _items.at(static_cast<size_t>(i))->getContentNode()) {
            node->setVisible(first >= 0 && i >= first && i <= last);
        }
    }
}

void YKScrollLayer::showLast(bool lazyAsync, bool animated) {
    if (pageMode) {
        showPage(static_cast<int>(_pageCount) - 1, lazyAsync, animated);
        return;
    }
    setPosition(withAlong(isHScrollbox() ? getMinPosition() : getMaxPosition()));
    updateScrollPosition(0.0f, 0);
}

// Shows the page with its neighbours and hides the rest. With ten items of 150, no spacing and a
// window of 400, page 1 covers items 0 to 7. Hidden items are not unloaded here.
void YKScrollLayer::lazyLoadPage(int page, bool async) {
    const int lastPage = static_cast<int>(_pageCount) - 1;
    int from = -1;
    int to = -1;
    getPageItems(page == 0 ? page : page - 1, &from, nullptr, nullptr);
    getPageItems(page >= lastPage ? page : page + 1, nullptr, &to, nullptr);
    from = std::max(from, 0);
    for (int i = 0; i < getItemCount(); ++i) {
        YKBase* base = _items.at(static_cast<size_t>(i))->getContentBase();
        engine::Node* node = base ? base->nodeInstance() : nullptr;
        if (!node) continue;
        const bool inside = i >= from && i <= to;
        if (inside) base->loadSpriteTexture(async);
        node->setVisible(inside);
    }
}

void YKScrollLayer::updateScrollPosition(float distance, int64_t durationMs) {
    if (!_pageScrollAni) return;
    const bool horizontal = isHScrollbox();
    if (pageMode) {
        // Moving left reveals later items in a row, but in a column it is moving up, so the same
        // sign means opposite pages. Up to 100 points either way returns to the current page.
        if (distance < -100.0f) {
            horizontal ? showNextPage() : showPrevPage();
        } else if (distance > 100.0f) {
            horizontal ? showPrevPage() : showNextPage();
        } else {
            showCurrPage(true);
        }
        return;
    }
    const float p = along(getPosition());
    const float window = windowAlong();
    const float low = getMinPosition();
    const float high = getMaxPosition();
    float final = p;
    // The lower bound also keeps the division below from dividing by zero; callers pass 0 to ask
    // for a range check without a fling.
    if (durationMs >= 1 && durationMs <= 299 && std::fabs(distance) > 30.0f) {
        // The fling's factor is a whole number: 200 / t in integer division.
        const float factor = static_cast<float>(200 / durationMs);
        // From -100, a swipe of -60 in 80 ms has factor 2 and aims at -220. Above 200 ms the
        // factor is 0 and the target is the present position.
        const float q = std::clamp(p + factor * distance, low - window, high + window);
        if (q < low || q > high) {
            final = q < low ? low : high;
            const float overshoot = q < low ? low - 50.0f : high + 50.0f;
            // With a scroll limit, an empty delay takes the place of the run 50 points past the
            // end. The cast gives both branches one type.
            engine::FiniteTimeAction* out =
                _limitScroll ? static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0.0f))
                             : engine::EaseSineIn::create(engine::MoveTo::create(0.1f, withAlong(overshoot)));
            runScroll(out, engine::EaseSineOut::create(engine::MoveTo::create(0.3f, withAlong(final))));
        } else {
            final = q;
            runScroll(engine::EaseSineOut::create(engine::MoveTo::create(0.3f, withAlong(q))));
        }
    } else if (p < low || p > high) {
        final = p < low ? low : high;
        runScroll(engine::EaseSineOut::create(engine::MoveTo::create(0.2f, withAlong(final))));
    } else {
        // Nothing has to move, so the stop is reported at once.
        doEventScrollStoped(this);
    }
    // Loads for the place where the scroll will end, so that textures are requested while the
    // animation still runs.
    if (_lazyLoad) lazyLoadPage(static_cast<int>(getPageFromPosition(final)), true);
}

void YKScrollLayer::doEventScrollStoped(engine::Node*) {
    if (_onScrollStopped) _onScrollStopped(this);
}

void YKScrollLayer::onEnter() {
    YKLayer::onEnter();
    // A layer can enter more than once; the flag behind this call keeps a later entry from
    // resetting the scroll position.
    loadFirstPageOnce(true, false);
}
