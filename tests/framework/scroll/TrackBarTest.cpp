// Page dots: building the row and moving the selection mark.
#include "ScrollFixture.h"

using namespace engine;

namespace {

class TrackBarTest : public ScrollTest {
protected:
    // The base class must run first, as it provides the scene. A failed ASSERT_NE leaves this
    // method at once, so a null bar is never added.
    void SetUp() override {
        ScrollTest::SetUp();
        bar = YKTrackBar::create();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
    }
    // Dots are tagged with their page index from 0, which leaves -1 free for the mark.
    Node* dot(int i) const { return bar->getChildByTag(i); }
    Node* mark() const { return bar->getChildByTag(-1); }
    YKTrackBar* bar = nullptr;
};

TEST_F(TrackBarTest, LaysOneDotPerPageAtTheSelectedPicturesPitch) {
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(bar->isIgnoreAnchorPointForPosition());
    // Dots are 10 x 10 (red), the mark 20 x 10 (green): the pitch is 20 + 5.
    bar->setSpriteFile("red.png", "green.png", 1.0f, 5.0f);
    bar->setCount(3);
    ASSERT_EQ(bar->getChildrenCount(), 4u);
    // The last dot starts at 2 * 25 = 50 and the mark is 20 wide there, which makes 70. The fourth
    // child is the mark.
    EXPECT_EQ(bar->getContentSize(), Size(70, 10));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(dot(i), nullptr);
        EXPECT_EQ(dot(i)->getPosition(), Vec2(25.0f * i, 0)) << i;
        EXPECT_EQ(dot(i)->getLocalZOrder(), 0);
    }
    EXPECT_EQ(mark()->getLocalZOrder(), 1);
    // A new count selects the first dot.
    EXPECT_EQ(bar->getSelectedIndex(), 0);
    EXPECT_TRUE(mark()->isVisible());
    EXPECT_FALSE(dot(0)->isVisible());
}

TEST_F(TrackBarTest, SelectionShowsTheOldDotAndCoversTheNewOne) {
    bar->setSpriteFile("red.png", "green.png", 2.0f, 0.0f);
    bar->setCount(3);
    // At scale 2 the mark is 40 x 20 and the pitch 40, so three places need 2 * 40 + 40 = 120, and
    // index 2 lies at 80.
    EXPECT_EQ(bar->getContentSize(), Size(120, 20));
    bar->setSelectIndex(2);
    EXPECT_TRUE(dot(0)->isVisible());
    EXPECT_FALSE(dot(2)->isVisible());
    EXPECT_EQ(mark()->getPosition(), Vec2(80, 0));
    // One below and one above the valid range 0 to 2: both are ignored and the selection stays,
    // without clamping.
    for (int outside : {-1, 3}) {
        bar->setSelectIndex(outside);
        EXPECT_EQ(bar->getSelectedIndex(), 2) << outside;
    }
    bar->setCount(0); // ignored
    EXPECT_EQ(bar->getCount(), 3);
}

TEST_F(TrackBarTest, WithoutADotPictureItHasNoChildrenAndIgnoresSelection) {
    bar->setCount(3);
    EXPECT_EQ(bar->getChildrenCount(), 0u);
    bar->setSelectIndex(1);
    // Without pictures there is nothing to select, and the index keeps the -1 that stands for no
    // selection.
    EXPECT_EQ(bar->getSelectedIndex(), -1);
}

TEST_F(TrackBarTest, ACloneCopiesPicturesCountAndSelection) {
    bar->setSpriteFile("red.png", "green.png", 1.0f, 5.0f);
    bar->setCount(4);
    bar->setSelectIndex(3);
    bar->setPosition(40, 50);
    auto* copy = dynamic_cast<YKTrackBar*>(bar->clone(false, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCount(), 4);
    EXPECT_EQ(copy->getSelectedIndex(), 3);
    // Four dots and the mark: the copy builds its own row.
    EXPECT_EQ(copy->getChildrenCount(), 5u);
    EXPECT_EQ(copy->getContentSize(), bar->getContentSize());
    EXPECT_EQ(copy->getPosition(), Vec2(40, 50));
}

} // namespace
