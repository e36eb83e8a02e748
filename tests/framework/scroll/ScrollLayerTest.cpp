// The scroll layer driven by real touches: drag, fling, bounce, paging,
// page dots, lazy loading, clicks and selection, insertion and removal.
#include <algorithm>

#include "ScrollFixture.h"
#include "bridge/YKUtils.h"

using namespace engine;

namespace {

// Several tests derive their numbers from this list: the range runs from 300 - 1000 = -700 to 0,
// item i starts at 100 * i, and 1000 / 300 = 3.33 windows count as 4 pages.
const std::vector<float> kTenItems(10, 100.0f); // 1000 points over a 300-point window

// One swipe along x from position 0. Judging by the expected values, the glide adds the distance
// times a whole factor of 200 / ms, so 100 ms gives 2 and -80 ends at -80 - 160 = -240.
struct FlingCase {
    const char* name;
    float distance;
    double ms;
    float expected; // the position once the scroll has stopped
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its name. Without it the struct would be printed as raw bytes.
void PrintTo(const FlingCase& c, std::ostream* os) { *os << c.name; }

class FlingTest : public ScrollTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(FlingTest, AQuickSwipeMovesTheContentFurtherByTwoHundredOverItsMilliseconds) {
    const FlingCase& c = GetParam();
    YKScrollLayer* layer = horizontal(kTenItems);
    int stopped = 0;
    // Counted rather than flagged, because the callback has to come exactly once per swipe, also
    // in the cases where the release starts no glide and the content stays where the finger left
    // it.
    layer->setOnScrollStoped([&](YKScrollLayer*) { ++stopped; });
    swipe(Vec2(250, 50), c.distance, 0, c.ms);
    run(0.5f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), c.expected);
    EXPECT_EQ(layer->getPositionY(), 0.0f);
    EXPECT_EQ(stopped, 1);
}

// The cases sit on both sides of each limit. At 250 ms the factor 200 / 250 is cut to 0, so
// nothing is added. A swipe of 30 points stays at -30 while 31 points give -31 * 3 = -93. The last
// case would travel 200 * 20 = 4000 points further and is held at the range's end, -700.
INSTANTIATE_TEST_SUITE_P(Cases, FlingTest,
                         ::testing::Values(FlingCase{"Fast", -80, 100, -240},
                                           FlingCase{"SlowFactorZero", -80, 250, -80},
                                           FlingCase{"TooSlow", -80, 300, -80}, FlingCase{"TooShort", -30, 100, -30},
                                           FlingCase{"JustLongEnough", -31, 100, -93},
                                           FlingCase{"PastTheEnd", -200, 10, -700}),
                         [](const ::testing::TestParamInfo<FlingCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, HasARangeFromItsFirstPositionToTheContentsEnd) {
    YKScrollLayer* layer = horizontal(kTenItems);
    EXPECT_EQ(layer->getContentLengthX(), 1000.0f);
    EXPECT_EQ(layer->getMinPosition(), -700.0f);
    EXPECT_EQ(layer->getMaxPosition(), 0.0f);
    EXPECT_EQ(layer->getPageCount(), 4.0f);
    EXPECT_EQ(nodes[3]->getPosition(), Vec2(300, 0));
    EXPECT_EQ(nodes[3]->getTag(), 3);
    // The two spaces widen the range at opposite ends: the first raises the maximum from 0 to 20,
    // the last lowers the minimum from -700 to -730.
    layer->setScrollFirstLastSpace(20, 30);
    EXPECT_EQ(layer->getMinPosition(), -730.0f);
    EXPECT_EQ(layer->getMaxPosition(), 20.0f);
}

TEST_F(ScrollTest, ClipsToTheScrollRectangleInTheParentsSpace) {
    YKScrollLayer* layer = YKHScrollLayer::create();
    layer->initWithItems(makeItems(kTenItems, true), Rect(20, 10, 300, 100), nullptr, false, 255, Color3B::WHITE, false,
                         false, true, 0, 0);
    EXPECT_TRUE(layer->isClipAreaEnabled());
    EXPECT_EQ(layer->getClipArea(), Rect(20, 10, 300, 100));
    YKScrollLayer* unclipped = horizontal(kTenItems);
    // A new scroll rectangle moves the touch rectangle along with it, but must not switch clipping
    // on for a layer that was set up without it.
    unclipped->setScrollRect(Rect(0, 0, 200, 100)); // keeps the clip off
    EXPECT_FALSE(unclipped->isClipAreaEnabled());
    EXPECT_EQ(unclipped->getTouchRect(), Rect(0, 0, 200, 100));
}

TEST_F(ScrollTest, ItemsFromFilesAreScaledSpritesTaggedByIndex) {
    // Red.png is 10 x 10 and green.png 20 x 10, so a scale of 2 gives items of 20 x 20 and 40 x
    // 20. The item's width and height are the scaled ones, which the layout and the page count
    // depend on.
    Vector<YKScrollItem*> items = YKScrollItem::create({"red.png", "green.png"}, 5, 6, 2.0f);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(1)->getContentNode()->getTag(), 1);
    EXPECT_EQ(items.at(1)->getContentNode()->getPosition(), Vec2(5, 6));
    EXPECT_EQ(items.at(1)->getWidth(), 40.0f);
    EXPECT_EQ(items.at(1)->getHeight(), 20.0f);
    YKScrollLayer* layer = YKHScrollLayer::create();
    layer->initWithItems(items, Rect(0, 0, 30, 20), nullptr, false, 255, Color3B::WHITE, false, false, false, 0, 0);
    EXPECT_EQ(layer->getPageCount(), 2.0f); // 20 + 40 points over 30
    EXPECT_EQ(items.at(1)->getContentNode()->getParent(), layer);
    // Without items the layer is only cleared.
    layer->initWithItems(Vector<YKScrollItem*>(), Rect(0, 0, 300, 20), nullptr, false, 255, Color3B::WHITE, false,
                         false, false, 0, 0);
    // The old items and their nodes are gone, yet the page count still shows the 2 of the previous
    // items. Callers can't read an empty layer from the page count; the item count tells it.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getItemCount(), 0);
    EXPECT_EQ(layer->getPageCount(), 2.0f);
}

TEST_F(ScrollTest, PastAnEndTheDragResistsAndTheReleaseGlidesBack) {
    YKScrollLayer* layer = horizontal(kTenItems);
    // The first move begins at position 0, inside the range, so its whole 60 points are applied
    // even though it ends outside. Resistance depends on where the content is when a move begins.
    down(0, 100, 50);
    move(0, 160, 50); // starts inside the range: follows the finger
    EXPECT_FLOAT_EQ(layer->getPositionX(), 60.0f);
    move(0, 200, 50); // 40 more, resisted by 50 / (60 + 50)
    // Worked out: 40 * 50 / 110 is about 18.18, so the content stands near 78.18 while the finger
    // has gone 100 points.
    EXPECT_NEAR(layer->getPositionX(), 60.0f + 40.0f * 50.0f / 110.0f, 1e-3);
    // The wait makes the touch last longer than a fling may, so the release tests the glide back
    // alone and no speed is added to it.
    advanceMs(500);
    up(0, 200, 50);
    // Two samples bracket the glide: after 0.1 s the content is still on its way, and after 0.25 s
    // in all it has to be exactly back at 0.
    run(0.1f);
    EXPECT_GT(layer->getPositionX(), 0.0f);
    run(0.15f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);
}

TEST_F(ScrollTest, AFlingPastAnEndOvershootsByFiftyPointsBeforeSettling) {
    YKScrollLayer* layer = horizontal(kTenItems);
    // The target would be 40 + 80 = 120, outside the range whose maximum is 0. The content may
    // travel to 50 at the furthest and then returns to 0.
    swipe(Vec2(100, 50), 40, 0, 100); // 40 + 2 x 40 lies past the start
    float furthest = 0;
    // The peak is passed in the middle of the movement, so it can only be seen by sampling. Fifty
    // steps of 0.01 s cover the whole half second, and the tolerance of 0.5 below allows for a
    // peak that falls between two steps.
    for (int i = 0; i < 50; ++i) {
        step(0.01f);
        furthest = std::max(furthest, layer->getPositionX());
    }
    EXPECT_NEAR(furthest, 50.0f, 0.5f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);
}

TEST_F(ScrollTest, LimitScrollKeepsTheDragInsideTheRangeAndFlingsWithoutOvershoot) {
    YKScrollLayer* layer = horizontal(kTenItems);
    layer->setLimitScroll(true, 10, 20);
    // Along x the rectangle reaches from -700 - 20 = -720 to 0 + 10 = 10, which makes it 730 wide.
    // Across the scroll direction it spans -10000 to 10000, far beyond the contents.
    EXPECT_EQ(layer->getMoveAbleRect(), Rect(-720, -10000, 730, 20000));
    down(0, 100, 50);
    move(0, 160, 50);
    // The finger moved 60 points, but the limit cuts the content off at 10 instead of slowing it
    // down as the unlimited drag does.
    EXPECT_EQ(layer->getPositionX(), 10.0f);
    up(0, 160, 50);
    run(0.5f);
    // The 10 points are room for the drag, not a resting place: after the release the content goes
    // back to the range's own end at 0.
    EXPECT_EQ(layer->getPositionX(), 0.0f);
    // The same swipe that overshoots by 50 points without a limit must now stay within the 10
    // allowed.
    swipe(Vec2(100, 50), 40, 0, 100);
    float furthest = 0;
    for (int i = 0; i < 50; ++i) {
        step(0.01f);
        furthest = std::max(furthest, layer->getPositionX());
    }
    EXPECT_LE(furthest, 10.0f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);
    layer->setLimitScroll(false, 0, 0);
    EXPECT_EQ(layer->getMoveAbleRect(), Rect());
}

TEST_F(ScrollTest, ATouchDownStopsTheScroll) {
    YKScrollLayer* layer = horizontal(kTenItems);
    swipe(Vec2(250, 50), -80, 0, 100);
    run(0.1f);
    // Read while the fling should still be running, then compared exactly after another 0.3 s. Any
    // remaining movement after the touch down would show up as a difference.
    const float where = layer->getPositionX();
    down(0, 150, 50);
    run(0.3f);
    EXPECT_EQ(layer->getPositionX(), where);
    up(0, 150, 50);
}

TEST_F(ScrollTest, TouchesOutsideTheTouchRectangleDoNotScroll) {
    YKScrollLayer* layer = horizontal(kTenItems);
    // Item 5 covers x from 500 to 600, so the touch does hit a node of the layer. The touch
    // rectangle, which ends at 300, has to decide before any item does.
    swipe(Vec2(500, 50), -80, 0, 100); // an item is there, the window is not
    run(0.5f);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
}

// The first item fills one window of 300, so the second width decides the count. Five percent of
// the window is 15 points: 318 leaves 18 over and gets a third page, 312 leaves 12 and does not,
// 300 leaves nothing.
struct PageCountCase {
    float secondWidth;
    float pages;
};

TEST_F(ScrollTest, CountsAPageForMoreThanFivePercentOfAWindow) {
    for (const PageCountCase& c : {PageCountCase{318, 3}, PageCountCase{312, 2}, PageCountCase{300, 2}}) {
        YKScrollLayer* layer = horizontal({300, c.secondWidth});
        EXPECT_EQ(layer->getPageCount(), c.pages) << c.secondWidth;
    }
}

// The pages are 0 to 2. What happens to a page outside them depends on the layer's page animation
// setting and not on the arguments of showPage, which are the same in all four calls.
TEST_F(ScrollTest, ShowPageClampsWithAnimationAndWrapsWithout) {
    YKScrollLayer* layer = horizontal({300, 300, 300});
    layer->pageMode = true;
    layer->showPage(-1, false, false);
    EXPECT_EQ(layer->getCurrentPage(), 0.0f);
    layer->showPage(3, false, false);
    EXPECT_EQ(layer->getCurrentPage(), 2.0f);
    EXPECT_EQ(layer->getPositionX(), -600.0f);
    // From here on the same requests go round instead of stopping at the ends: 3 becomes 0 and -1
    // becomes 2.
    layer->setIsPageScrollAni(false);
    layer->showPage(3, false, false);
    EXPECT_EQ(layer->getCurrentPage(), 0.0f);
    layer->showPage(-1, false, false);
    EXPECT_EQ(layer->getCurrentPage(), 2.0f);
}

// The start on page 1 of three matters: both directions have a neighbour, so a page that stays
// does so because of the distance and not because an end was reached.
struct PageSwipeCase {
    const char* name;
    float distance;
    int expectedPage; // starting from page 1
};
void PrintTo(const PageSwipeCase& c, std::ostream* os) { *os << c.name; }

class PageSwipeTest : public ScrollTest, public ::testing::WithParamInterface<PageSwipeCase> {};

TEST_P(PageSwipeTest, AReleaseBeyondOneHundredPointsTurnsThePage) {
    const PageSwipeCase& c = GetParam();
    YKScrollLayer* layer = horizontal({300, 300, 300});
    layer->pageMode = true;
    YKTrackBar* dots = YKTrackBar::create();
    dots->setSpriteFile("red.png", "green.png", 1.0f, 0.0f);
    scene->addChild(dots);
    // The dots have been given pictures but no count. Attaching them to the layer is what sets the
    // count, 3 for three pages of 300.
    layer->setPageChangedTrackbar(dots);
    EXPECT_EQ(dots->getCount(), 3);
    EXPECT_TRUE(dots->isVisible());
    std::vector<std::pair<int, int>> changes;
    layer->setOnPageChange([&](Node*, int page, int old) { changes.emplace_back(page, old); });
    // Going to the start page reports a change of its own, so the list is emptied afterwards and
    // holds just what the swipe causes.
    layer->showPage(1, false, false);
    changes.clear();
    // At 400 ms the swipe is too slow for a fling, which leaves the distance as the deciding
    // value.
    swipe(Vec2(150, 50), c.distance, 0, 400);
    run(0.4f);
    EXPECT_EQ(layer->getCurrentPage(), static_cast<float>(c.expectedPage));
    // This also covers the swipes that turn nothing: the content was dragged 100 points away and
    // has to glide back to exactly -300.
    EXPECT_FLOAT_EQ(layer->getPositionX(), -300.0f * c.expectedPage);
    EXPECT_EQ(dots->getSelectedIndex(), c.expectedPage);
    using Changes = std::vector<std::pair<int, int>>;
    // A page that stays must report nothing at all. A turned page reports once, as the new page
    // followed by the old one, for example {2, 1} for the swipe to the left.
    const Changes expected = c.expectedPage == 1 ? Changes{} : Changes{{c.expectedPage, 1}};
    EXPECT_EQ(changes, expected);
}

// Exactly 100 points is not enough in either direction. Dragging left, a negative distance, leads
// to the next page, dragging right to the previous one.
INSTANTIATE_TEST_SUITE_P(Cases, PageSwipeTest,
                         ::testing::Values(PageSwipeCase{"Left120Next", -120, 2}, PageSwipeCase{"Right120Prev", 120, 0},
                                           PageSwipeCase{"Left100Stays", -100, 1},
                                           PageSwipeCase{"Right100Stays", 100, 1}),
                         [](const ::testing::TestParamInfo<PageSwipeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScrollTest, AVerticalLayerListsDownwardsAndPagesUpwards) {
    YKScrollLayer* layer = vertical({100, 100, 100, 100, 100, 100});
    // Item 0 sits at the top of a window 300 high, 300 - 100 = 200, and each later one lies 100
    // lower, so items 3 to 5 begin below 0.
    EXPECT_EQ(nodes[0]->getPosition(), Vec2(0, 200));
    EXPECT_EQ(nodes[2]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getMinPosition(), 0.0f);
    // The sign is the reverse of a horizontal layer's: the contents hang below the window and must
    // move up to be seen, by 600 - 300 = 300 at most.
    EXPECT_EQ(layer->getMaxPosition(), 300.0f);
    layer->pageMode = true;
    swipe(Vec2(50, 100), 0, 120, 400); // up: the next page
    run(0.4f);
    EXPECT_EQ(layer->getCurrentPage(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 300.0f);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
}

TEST_F(ScrollTest, LazyLoadingShowsThePageAndItsNeighboursOnly) {
    YKScrollLayer* layer = horizontal(kTenItems, true);
    layer->showPage(0, false, false);
    for (int i = 0; i < 10; ++i) {
        // Page 0 has no page before it, so it and page 1 cover 0 to 600, which is items 0 to 5.
        // Item 6 starts exactly at 600 and stays out. The texture calls must match: a hidden item
        // hasn't been asked to load anything.
        EXPECT_EQ(nodes[static_cast<size_t>(i)]->isVisible(), i <= 5) << i;
        EXPECT_EQ(nodes[static_cast<size_t>(i)]->textureCalls.empty(), i > 5) << i;
    }
    // Page 2 covers 600 to 900, and its neighbours extend that from 300 to the contents' end. Item
    // 2 ends exactly at 300 and is hidden again, so showing a new page must also hide what the
    // earlier one had shown.
    layer->showPage(2, false, false);
    EXPECT_FALSE(nodes[2]->isVisible());
    EXPECT_TRUE(nodes[3]->isVisible());
    EXPECT_TRUE(nodes[9]->isVisible());
}

TEST_F(ScrollTest, ClickedItemsInTheWindowBecomeSelected) {
    YKScrollLayer* layer = YKHScrollLayer::create();
    layer->itemSelection = true;
    layer->initWithItems(makeItems(kTenItems, true), Rect(0, 0, 300, 100), nullptr, false, 255, Color3B::WHITE, false,
                         false, false, 0, 0);
    scene->addChild(layer);
    std::vector<int> clicked;
    layer->setOnItemClick([&](Node* node, YKTouchEvent*) { clicked.push_back(node->getTag()); });
    tap(150, 50);
    EXPECT_EQ(layer->getSelectedItem(), 1);
    // -1 stands for no earlier selection. With the second tap the earlier item appears here and
    // loses its selected state, so one item is selected at a time.
    EXPECT_EQ(layer->getPreSelectedItem(), -1);
    EXPECT_TRUE(nodes[1]->isSelected());
    tap(250, 50);
    EXPECT_EQ(layer->getSelectedItem(), 2);
    EXPECT_EQ(layer->getPreSelectedItem(), 1);
    EXPECT_FALSE(nodes[1]->isSelected());
    // This tap must reach neither the click callback nor the selection, although the node of item
    // 5 lies under it at 500 to 600.
    tap(550, 50); // item 5 lies outside the window
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    // The number is stored as given, so getSelectedItem can return an index that has no item. Code
    // that reads it must check it against the item count.
    layer->setSelectedItem(42); // out of range: only clears
    EXPECT_FALSE(nodes[2]->isSelected());
    EXPECT_EQ(layer->getSelectedItem(), 42);
}

TEST_F(ScrollTest, InsertingMovesTheFollowingItemsAsideThenAddsTheNode) {
    YKScrollLayer* layer = horizontal({100, 100, 100}, false, false, Vec2(0.5f, 0.5f));
    // With the anchor in the middle, positions are centres: 50, 150 and 250. The new item takes
    // the centre 150, and the two after it move by its width of 100.
    EXPECT_EQ(nodes[1]->getPositionX(), 150.0f);
    YKTestNode* extra = YKTestNode::create(Size(100, 100));
    extra->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Each insertion or removal that goes ahead schedules its end under a key with the next
    // number. The number has to be read before the call, which moves it on.
    const int key = YKScrollLayer::s_scheduleNo + 1;
    bool done = false;
    const Vec2 point = layer->insertItem(
        1, YKScrollItem::create(extra, 100, 100), 0.2f, [&] { done = true; }, 0.0f);
    EXPECT_EQ(point, Vec2(150, 0));
    EXPECT_TRUE(layer->isScheduled(YKUtils::stringAddInt("scrollInsertItemKey", key, 1)));
    // Item list and tags change at once while the node waits: until the animation of 0.2 s is
    // over, the layer counts four items but the new node has no parent. Code that runs in between
    // must not expect the node among the children.
    EXPECT_EQ(layer->getItemCount(), 4);
    EXPECT_EQ(nodes[1]->getTag(), 2);
    EXPECT_EQ(extra->getParent(), nullptr);
    run(0.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(extra->getParent(), layer);
    EXPECT_EQ(extra->getPosition(), Vec2(150, 0));
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 250.0f);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), 350.0f);
    EXPECT_EQ(layer->getContentLengthX(), 400.0f);
    EXPECT_EQ(layer->getItem(extra), layer->getItem(1));
}

TEST_F(ScrollTest, RemovingClosesTheGapAndIgnoresUnknownItems) {
    YKScrollLayer* layer = horizontal({100, 100, 100});
    const int key = YKScrollLayer::s_scheduleNo + 1;
    bool done = false;
    // There is no item 7, so nothing happens. The ignored call takes no schedule number either, or
    // the key computed above would not match the removal that follows.
    layer->removeItem(7, 0.2f, true, [&] { done = true; });
    EXPECT_EQ(layer->getItemCount(), 3);
    layer->removeItem(0, 0.2f, true, [&] { done = true; });
    EXPECT_TRUE(layer->isScheduled(YKUtils::stringAddInt("scrollRemoveItemKey", key, 1)));
    // Unlike an insertion, a removal changes the children straight away. The node is gone and the
    // tags are renumbered before the remaining items have moved to close the gap.
    EXPECT_EQ(nodes[0]->getParent(), nullptr);
    EXPECT_EQ(layer->getItemCount(), 2);
    EXPECT_EQ(nodes[1]->getTag(), 0);
    run(0.25f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), 100.0f);
    EXPECT_EQ(layer->getContentLengthX(), 200.0f);
}

TEST_F(ScrollTest, SubNodesBecomeItemsCutHalfwayBetweenNeighbours) {
    YKScrollLayer* layer = YKHScrollLayer::create();
    layer->setContentSize(Size(300, 100));
    // The items must be ordered by position, not by the order they were added in: the tags below
    // follow x, with 0 first, then 150 and 300.
    const float xs[] = {300, 0, 150}; // added out of order
    std::vector<YKTestNode*> children;
    for (float x : xs) children.push_back(addNode(Vec2(x, 0), layer));
    layer->addChild(Node::create()); // plain nodes are no items
    scene->addChild(layer);
    layer->initWithSubNodes(true);
    ASSERT_EQ(layer->getItemCount(), 3);
    EXPECT_EQ(children[1]->getTag(), 0);
    EXPECT_EQ(children[2]->getTag(), 1);
    EXPECT_EQ(children[0]->getTag(), 2);
    // The nodes cover 0 to 100, 150 to 250 and 300 to 400. The cuts lie in the middle of the gaps,
    // at 125 and 275, which gives widths of 125, 150 and 125. Together they make up the full 400,
    // and no node is moved.
    EXPECT_EQ(layer->getItem(0)->getWidth(), 125.0f);
    EXPECT_EQ(layer->getItem(1)->getWidth(), 150.0f);
    EXPECT_EQ(layer->getItem(2)->getWidth(), 125.0f);
    EXPECT_EQ(layer->getItem(1)->getHeight(), 100.0f);
    EXPECT_EQ(layer->getContentLengthX(), 400.0f);
    EXPECT_EQ(layer->getScrollRect(), Rect(0, 0, 300, 100));
    EXPECT_TRUE(layer->isClipAreaEnabled());
    EXPECT_EQ(children[2]->getPosition(), Vec2(150, 0));
    EXPECT_EQ(layer->getPageCount(), 2.0f);
}

TEST_F(ScrollTest, APausedLayerTakesNoDragUntilResumed) {
    YKScrollLayer* layer = horizontal(kTenItems);
    layer->pauseScroll();
    swipe(Vec2(250, 50), -80, 0, 400);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
    layer->resumeScroll();
    // Resuming takes effect after a short delay, so the layer still counts as paused right after
    // the call. The later check shows that 0.15 s is long enough.
    EXPECT_TRUE(layer->isScrollPaused());
    run(0.15f);
    EXPECT_FALSE(layer->isScrollPaused());
    swipe(Vec2(250, 50), -80, 0, 400);
    EXPECT_EQ(layer->getPositionX(), -80.0f);
}

// Page dots that say when they are destroyed.
class WatchedDots : public YKTrackBar {
public:
    // The flag must be set before the object can be destroyed, because the destructor writes
    // through it without a check. Autorelease leaves the object alive until the pool is cleared,
    // so setting it last is early enough. The flag has to outlive the dots.
    static WatchedDots* create(bool* destroyed) {
        auto* dots = new WatchedDots();
        dots->init();
        dots->autorelease();
        dots->_destroyed = destroyed;
        return dots;
    }
    ~WatchedDots() override { *_destroyed = true; }

private:
    bool* _destroyed = nullptr;
};

TEST_F(ScrollTest, PageDotsRemovedElsewhereStayAliveForThePageChanges) {
    YKScrollLayer* layer = horizontal({300, 300, 300});
    layer->pageMode = true;
    bool destroyed = false;
    WatchedDots* dots = WatchedDots::create(&destroyed);
    dots->setSpriteFile("red.png", "green.png", 1.0f, 0.0f);
    scene->addChild(dots);
    layer->setPageChangedTrackbar(dots);
    // Removal ends the scene's hold and clearing the pool ends the one from create. What keeps the
    // dots alive after that is the layer's own reference.
    dots->removeFromParent();
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(destroyed);
    layer->showPage(2, false, false);
    EXPECT_EQ(layer->getPageChangedTrackbar()->getSelectedIndex(), 2);
    // Letting go of the dots drops the last reference, so the destructor runs within this call and
    // the flag is set by the next line.
    layer->setPageChangedTrackbar(nullptr);
    EXPECT_TRUE(destroyed);
}

TEST_F(ScrollTest, ABackgroundClearedByInitWithItemsIsNotTouchedAgain) {
    YKScrollLayer* layer = horizontal(kTenItems);
    // A background the layer lets go of and that now lives elsewhere...
    RefPtr<YKTestNode> first(YKTestNode::create(Size(10, 10)));
    layer->setBackground(first.get(), 5, 5);
    layer->initWithItems(makeItems({100, 100}, true), Rect(0, 0, 300, 100), nullptr, false, 255, Color3B::WHITE, false,
                         false, false, 0, 0);
    EXPECT_EQ(first->getParent(), nullptr);
    scene->addChild(first.get());
    YKTestNode* second = YKTestNode::create(Size(10, 10));
    layer->setBackground(second, 7, 8);
    EXPECT_EQ(first->getParent(), scene.get()); // ...is not taken away again
    EXPECT_EQ(second->getParent(), layer);
    EXPECT_EQ(second->getLocalZOrder(), YKScrollLayer::BACKGROUND_Z);
    // One that was freed with the children is not called either.
    layer->initWithItems(makeItems({100, 100}, true), Rect(0, 0, 300, 100), nullptr, false, 255, Color3B::WHITE, false,
                         false, false, 0, 0);
    // Nothing but the pool may still hold the second background here, so clearing it frees the
    // node. The next setBackground must therefore not use the pointer from before the
    // initialisation.
    AutoreleasePool::getInstance()->clear();
    YKTestNode* third = YKTestNode::create(Size(10, 10));
    layer->setBackground(third, 0, 0);
    EXPECT_EQ(third->getParent(), layer);
    // Two items and the new background. A higher number would mean that something from an earlier
    // setup was left behind.
    EXPECT_EQ(layer->getChildrenCount(), 3u);
}

TEST_F(ScrollTest, APauseCancelsAResumeStillPending) {
    YKScrollLayer* layer = horizontal(kTenItems);
    layer->pauseScroll();
    layer->resumeScroll();
    // The pause comes while the resume is still waiting. The 0.2 s after it reach well past the
    // moment the resume would have taken effect, so a resume that wasn't cancelled would show.
    run(0.05f);
    layer->pauseScroll();
    run(0.2f);
    EXPECT_TRUE(layer->isScrollPaused());
    swipe(Vec2(250, 50), -80, 0, 400);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
}

// Pulled past the start and dragged back in steps of 40 points, the content
// never moves further than the finger in one step.
TEST_F(ScrollTest, DraggingBackIntoRangeAfterAPullDoesNotJump) {
    YKScrollLayer* layer = horizontal(kTenItems);
    down(0, 100, 50);
    // With the resistance of 50 / (position + 50), the three moves lead to 40, about 62.2 and
    // about 80: the finger is 120 points out, the content much less.
    for (float x : {140.0f, 180.0f, 220.0f}) move(0, x, 50);
    EXPECT_GT(layer->getPositionX(), 40.0f);
    float before = layer->getPositionX();
    for (float x = 180.0f; x >= -100.0f; x -= 40.0f) {
        SCOPED_TRACE(x);
        move(0, x, 50);
        const float now = layer->getPositionX();
        // Each step has two bounds: no more than the finger's 40 points, with a little room for
        // rounding, and always some movement in its direction, so the content neither jumps nor
        // sticks at the edge of the range.
        EXPECT_LE(before - now, 40.0f + 1e-3f);
        EXPECT_LT(now, before);
        before = now;
    }
    EXPECT_LT(before, 0.0f); // back in range, following the finger again
    up(0, -100, 50);
}

TEST_F(ScrollTest, AVerticalLayerOfNoFrameworkChildHasOnePage) {
    // Both directions run through the same checks, since the layer has a child but no item that
    // could give it a length.
    for (bool horizontalLayer : {false, true}) {
        SCOPED_TRACE(horizontalLayer ? "horizontal" : "vertical");
        YKScrollLayer* layer = horizontalLayer ? static_cast<YKScrollLayer*>(YKHScrollLayer::create())
                                               : static_cast<YKScrollLayer*>(YKVScrollLayer::create());
        layer->setContentSize(Size(100, 300));
        layer->addChild(Node::create());
        scene->addChild(layer);
        layer->initWithSubNodes(false);
        EXPECT_EQ(layer->getItemCount(), 0);
        EXPECT_EQ(layer->getPageCount(), 1.0f);
        EXPECT_GE(layer->getContentLengthY(), 0.0f);
    }
}

// Items laid out 40 points apart stay 40 points apart around an insertion.
TEST_F(ScrollTest, InsertingKeepsTheSpacingOfTheItems) {
    for (bool horizontalLayer : {true, false}) {
        SCOPED_TRACE(horizontalLayer ? "horizontal" : "vertical");
        // The order below is read from index 0 of this list, so the nodes of the horizontal round
        // must be gone before the vertical one begins.
        nodes.clear();
        YKScrollLayer* layer = horizontalLayer ? static_cast<YKScrollLayer*>(YKHScrollLayer::create())
                                               : static_cast<YKScrollLayer*>(YKVScrollLayer::create());
        const Rect window = horizontalLayer ? Rect(0, 0, 300, 100) : Rect(0, 0, 100, 300);
        layer->initWithItems(makeItems({100, 100, 100}, horizontalLayer, Vec2(0.5f, 0.5f)), window, nullptr, false, 255,
                             Color3B::WHITE, false, false, false, 40, 0);
        scene->addChild(layer);
        YKTestNode* extra = YKTestNode::create(Size(100, 100));
        extra->setAnchorPoint(Vec2(0.5f, 0.5f));
        layer->insertItem(1, YKScrollItem::create(extra, 100, 100), 0.2f, nullptr, 0.0f);
        run(0.25f);
        std::vector<Node*> order{nodes[0], extra, nodes[1], nodes[2]};
        for (size_t i = 1; i < order.size(); ++i) {
            const Rect a = order[i - 1]->getBoundingBox(), b = order[i]->getBoundingBox();
            // The gap is measured between the edges of the nodes, not their centres. Horizontally
            // the next node lies to the right; vertically it lies below, so the lower edge of the
            // earlier node comes first.
            EXPECT_FLOAT_EQ(horizontalLayer ? b.getMinX() - a.getMaxX() : a.getMinY() - b.getMaxY(), 40.0f) << i;
        }
        // Four items of 100 and four spacings of 40: the length counts a spacing for each item,
        // not just the three between them.
        EXPECT_FLOAT_EQ(horizontalLayer ? layer->getContentLengthX() : layer->getContentLengthY(), 560.0f);
    }
}

} // namespace
