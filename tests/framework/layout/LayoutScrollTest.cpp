// Scroll, list and page views built from a 2.x layout file.
#include "LayoutFixture.h"

#include "framework/scroll/YKScrollLayer.h"

namespace {

// Loads one layout holding page, list and scroll views and checks the scroll layers made from
// them: direction, page mode, items, clipping window and resting positions. SetUp gives each test
// its own layer, so a drag or page change in one test does not reach the next. Tests find views
// and rows by name, and those that move a view step frames before reading positions.
class LayoutScrollTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        layer = load("scroll.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests use the layer
        // without checking it again.
        ASSERT_NE(layer, nullptr);
    }
    YKLayerJson2x* layer = nullptr;
};

TEST_F(LayoutScrollTest, MakesAScrollLayerPerViewAlongItsDirection) {
    struct Expected {
        const char* name;
        bool horizontal;
        bool pageMode;
    };
    for (const Expected& e :
         {Expected{"pages", true, true}, Expected{"list", false, false}, Expected{"vscroll", false, false},
          Expected{"hscroll", true, false}, Expected{"hlist", true, false}}) {
        YKScrollLayer* scroll = layer->getSubScrollLayer(e.name);
        ASSERT_NE(scroll, nullptr) << e.name;
        EXPECT_EQ(scroll->isHScrollbox(), e.horizontal) << e.name;
        EXPECT_EQ(scroll->pageMode, e.pageMode) << e.name;
        EXPECT_EQ(scroll->getParent(), layer) << e.name;
    }
    EXPECT_EQ(layer->getSubScrollLayer("page0"), nullptr);
    EXPECT_EQ(logged("skipped"), 0u);
}

TEST_F(LayoutScrollTest, APageViewTakesItsChildrenAsPagesAndSnapsToThem) {
    YKScrollLayer* pages = layer->getSubScrollLayer("pages");
    ASSERT_EQ(pages->getItemCount(), 3);
    EXPECT_EQ(layer->getSubNode("page2")->getTag(), 2);
    EXPECT_EQ(pages->getScrollRect(), engine::Rect(50, 100, 300, 100));
    EXPECT_TRUE(pages->isClipAreaEnabled());
    EXPECT_EQ(pages->getPageCount(), 3.0f);
    EXPECT_EQ(pages->getFirstPagePosition(), engine::Vec2(50, 100));
    down(0, 300, 150);
    clock.advance(300);
    move(0, 180, 150);
    up(0, 180, 150);
    frames(30);
    // A drag of 120 points to the left ends on the next page. Pages are 300 wide and the first
    // rests at x 50, so page 1 rests at 50 - 300 = -250.
    EXPECT_EQ(pages->getCurrentPage(), 1.0f);
    EXPECT_FLOAT_EQ(pages->getPositionX(), -250.0f);
}

TEST_F(LayoutScrollTest, TheLayoutBackgroundStaysAtTheWindowWhileThePagesMove) {
    YKScrollLayer* pages = layer->getSubScrollLayer("pages");
    ASSERT_TRUE(pages->hasProtectedNode());
    engine::Node* background = pages->getProtectedNode()->getChildByTag(YKLayerJson2x::BACKGROUND_TAG);
    ASSERT_NE(background, nullptr);
    // Page 2 rests at 50 - 2 * 300 = -550. The background is a child of the moving layer, so its
    // own position has to change by the opposite amount to stay put on screen.
    pages->showPage(2, false, false);
    frames(1);
    // The window's centre (200, 150) in the layer's space, the layer being at (-550, 100).
    EXPECT_EQ(background->getPosition(), engine::Vec2(750, 50));
}

TEST_F(LayoutScrollTest, AVerticalListMovesItsChildrenBelowItsTopEdge) {
    // The first row reaches 30 points above the list's top.
    EXPECT_EQ(layer->getSubNode("row0")->getPositionY(), 190.0f);
    EXPECT_EQ(layer->getSubNode("row1")->getPositionY(), 70.0f);
    // The saved position has to match the moved one, or a restore from it would undo the shift.
    EXPECT_EQ(layer->getSubBase("row1")->getSavedPosition(), engine::Vec2(0, 70));
    EXPECT_EQ(layer->getSubNode("flatRow")->getPositionY(), 150.0f);
    YKScrollLayer* list = layer->getSubScrollLayer("list");
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(layer->getSubNode("row0")->getTag(), 0);
}

} // namespace
