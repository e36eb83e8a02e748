// Where the row buttons go when the menu opens and closes.
#include "PopupMenuFixture.h"

namespace {

// Checks the places of a popup menu's row buttons while it is open, closed and in between, on a
// window of 768 by 1024. A table gives main button positions and the signed step each row is
// expected to take; the remaining tests look at stacking, tags without a button, fixed buttons and
// interrupted slides. Places are read after settle(), since a slide needs several clock steps to
// finish. Buttons added before the menu enters the scene are put into their closed places on
// entering.
struct DirectionCase {
    const char* name;
    float x, y;   // main button, world points
    float dx, dy; // expected step of the horizontal and the vertical row
};

class RowDirectionTest : public PopupMenuTest, public ::testing::WithParamInterface<DirectionCase> {};

// The n-th button of a row lies n steps from the main button. For LowerLeft that gives x = 190 and
// 280 for tags 1 and 2, and for UpperRight 510 and 420. Centre sits exactly on the middle (384,
// 512) and has to choose right and up, so the boundary counts as the lower left half.
TEST_P(RowDirectionTest, RowsGrowTowardsTheMiddleOfTheWindow) {
    const DirectionCase& c = GetParam();
    KTPopupMenu* menu = addMenu(c.x, c.y);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addHorizontalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->addVerticalButton("item.png", 3, 1.0f, nullptr, nullptr, 0);
    menu->addVerticalButton("item.png", 4, 1.0f, nullptr, nullptr, 0);
    menu->openMenu(false);
    settle();
    EXPECT_TRUE(menu->isOpened());
    expectAt(positionOf(menu, 1), c.x + c.dx, c.y);
    expectAt(positionOf(menu, 2), c.x + 2 * c.dx, c.y);
    expectAt(positionOf(menu, 3), c.x, c.y + c.dy);
    expectAt(positionOf(menu, 4), c.x, c.y + 2 * c.dy);
    for (int tag : {1, 2, 3, 4}) EXPECT_TRUE(button(menu, tag)->isVisible()) << tag;
}

INSTANTIATE_TEST_SUITE_P(Quarters, RowDirectionTest,
                         ::testing::Values(DirectionCase{"LowerLeft", 100, 100, 90, 90},
                                           DirectionCase{"UpperRight", 600, 900, -90, -90},
                                           DirectionCase{"Centre", 384, 512, 90, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenuTest, ClosedRowsLieHiddenUnderTheMainButtonNearerOnTop) {
    KTPopupMenu* menu = addMenu(100, 100, false);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addHorizontalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->addVerticalButton("item.png", 3, 1.0f, nullptr, nullptr, 0);
    scene->addChild(menu); // entering puts the rows into their closed places
    EXPECT_FALSE(menu->isOpened());
    for (int tag : {1, 2, 3}) {
        EXPECT_FALSE(button(menu, tag)->isVisible()) << tag;
        expectAt(positionOf(menu, tag), 100, 100);
    }
    // The order counts down from the main button outwards, 9 and then 8, and starts again at 9 in
    // the other row. This decides which button is on top while all of them share one point.
    EXPECT_EQ(button(menu, 1)->getLocalZOrder(), 9);
    EXPECT_EQ(button(menu, 2)->getLocalZOrder(), 8);
    EXPECT_EQ(button(menu, 3)->getLocalZOrder(), 9);

    menu->openMenu(false);
    settle();
    menu->closeMenu(false, false);
    // The slide back is under way: a button is hidden only when it has arrived, not when the
    // closing begins.
    step(0.1f);
    EXPECT_TRUE(button(menu, 2)->isVisible()); // still sliding back
    settle();
    EXPECT_FALSE(button(menu, 2)->isVisible());
    expectAt(positionOf(menu, 2), 100, 100);
}

TEST_F(PopupMenuTest, TagWithoutAButtonLeavesNoGap) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addHorizontalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->setHorizontalButtonTags({1, 77, 2});
    // The count includes tag 77, but the layout skips it: button 2 takes the second place at 100 +
    // 180 = 280, where counting the missing one would give 370.
    EXPECT_EQ(menu->getHorizontalButtonCount(), 3);
    menu->openMenu(false);
    settle();
    expectAt(positionOf(menu, 2), 100 + 2 * kStep, 100);
}

TEST_F(PopupMenuTest, FixedButtonStaysBesideTheMainButtonWhenClosed) {
    KTPopupMenu* menu = addMenu(100, 100, false);
    menu->addVerticalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addVerticalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->setVerticalMoreGameButton("item.png", 3, 1.0f, nullptr, nullptr, 42, 0);
    scene->addChild(menu);
    EXPECT_EQ(menu->getVerticalButtonCount(), 3);
    EXPECT_TRUE(button(menu, 3)->isVisible());
    // Closed, the fixed button has the first place to itself, 190. Open, it moves out behind
    // buttons 1 and 2 to the third place, 100 + 3 * 90 = 370, and closing brings it back.
    expectAt(positionOf(menu, 3), 100, 100 + kStep);

    menu->openMenu(false);
    settle();
    expectAt(positionOf(menu, 3), 100, 100 + 3 * kStep);
    menu->closeMenu(false, false);
    settle();
    EXPECT_TRUE(button(menu, 3)->isVisible());
    expectAt(positionOf(menu, 3), 100, 100 + kStep);
}

TEST_F(PopupMenuTest, ImmediateCloseStopsAnOpeningSlide) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addFixedHorizontalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->openMenu(false);
    // One short step leaves the opening slide unfinished. The settle() after the immediate close
    // then shows that nothing left of that slide moves the buttons again.
    step(0.1f);
    menu->closeMenu(false, true);
    settle();
    EXPECT_FALSE(menu->isOpened());
    EXPECT_FALSE(button(menu, 1)->isVisible());
    expectAt(positionOf(menu, 1), 100, 100);
    expectAt(positionOf(menu, 2), 100 + kStep, 100);
}

TEST_F(PopupMenuTest, MainButtonShowsItsOpenedPictureWhileOpen) {
    KTPopupMenu* menu = addMenu(100, 100);
    YKButton* main = button(menu, kMain);
    menu->openMenu(false);
    // Checked without any clock step, as the picture changes with the call. Only "menu.png" was
    // ever given to the menu; it derives the opened name itself.
    EXPECT_STREQ(main->getSpriteFileName(), "menu_opened.png");
    menu->closeMenu(false, false);
    EXPECT_STREQ(main->getSpriteFileName(), "menu.png");
}

TEST_F(PopupMenuTest, WithoutAMainButtonNothingHappens) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    // No button carries tag 55, so the menu has no main button to open around. Both calls ask for
    // a report, and still neither the state nor the list changes.
    menu->setMainButtonTag(55);
    menu->openMenu(true);
    menu->toggleMenu(true);
    settle();
    EXPECT_FALSE(menu->isOpened());
    EXPECT_TRUE(takeCalls().empty());
}

} // namespace
