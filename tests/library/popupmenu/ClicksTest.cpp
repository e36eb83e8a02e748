// Clicks on the main button, the touch anywhere, removing items and the back key.
#include "PopupMenuFixture.h"

#include "engine/events/EventKeyboard.h"

namespace {

// Drives a popup menu through touches, direct calls and the back key, and compares the clicks it
// reports, in order, with a list of strings. The calls land in the fixture's shared list, and
// takeCalls() empties it, so each check sees only what happened since the last one. Opening and
// closing change the menu's state at once but slide the buttons over time; that is why the tests
// call settle() before they tap a row button or check its visibility. A menu has to be in the
// scene before it can be tapped, and some tests add it late on purpose.
TEST_F(PopupMenuTest, MainButtonTapTogglesTheMenuAndReportsTheClick) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    tap(100, 100);
    settle();
    EXPECT_TRUE(menu->isOpened());
    tap(100 + 90, 100); // the row button, now out
    tap(100, 100);
    settle();
    EXPECT_FALSE(menu->isOpened());
    EXPECT_FALSE(button(menu, 1)->isVisible());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"click 3101 touch", "click 1 touch", "click 3101 touch"}));
}

TEST_F(PopupMenuTest, NotifyReportsTheMainButtonWithoutATouch) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->openMenu(true);
    // Four calls report: this test's first open, the toggle that opens again, the first notifying
    // close and the immediate one. The repeated open and close add nothing, and closeMenu(false,
    // false) is silent, which makes four entries.
    menu->openMenu(true); // already open: nothing
    menu->closeMenu(false, false);
    menu->toggleMenu(true);
    menu->closeMenu(true, false);
    menu->closeMenu(true, false); // already closed: nothing
    menu->closeMenu(true, true);  // immediately: always
    EXPECT_EQ(takeCalls(), (std::vector<std::string>(4, "click 3101 null")));
}

// A button under the menu, recording its clicks as "below".
class AutoCloseTest : public PopupMenuTest {
protected:
    void SetUp() override {
        // The base class sets up the scene and the pictures that the lines below need, so it has
        // to run first.
        PopupMenuTest::SetUp();
        below = YKButton::create("item.png");
        below->setPosition(engine::Vec2(500, 500));
        below->setOnClick([this](engine::Node*, YKTouchEvent*) { calls.push_back("below"); });
        // Lies below the menu in drawing order, so that a touch which reaches it has got past the
        // menu.
        scene->addChild(below, -1);
        menu = addMenu(100, 100);
        menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    }
    YKButton* below = nullptr;
    KTPopupMenu* menu = nullptr;
};

TEST_F(AutoCloseTest, TouchAnywhereClosesAnOpenMenuAndPassesTheTouchOn) {
    menu->setAutoCloseMenu(true);
    menu->openMenu(false);
    settle();
    tap(500, 500);
    // The state flips with the touch itself, while the row button stays visible until its slide
    // has ended.
    EXPECT_FALSE(menu->isOpened());
    settle();
    EXPECT_FALSE(button(menu, 1)->isVisible());
    // The menu's own report comes first and carries no touch, even though a touch caused it; only
    // then does the node below get its click.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"click 3101 null", "below"}));
    tap(500, 500); // closed: only the node below hears it
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"});
}

TEST_F(AutoCloseTest, WithoutAutoCloseATouchLeavesTheMenuOpen) {
    menu->openMenu(false);
    // This point misses both the menu and the button below, so no click is expected from either.
    tap(700, 20);
    EXPECT_TRUE(menu->isOpened());
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PopupMenuTest, RemovingAnItemOfAnOpenMenuClosesItFirst) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->addFixedVerticalButton("item.png", 2, 1.0f, nullptr, nullptr, 0);
    menu->openMenu(false);
    settle();
    menu->removeItem(2);
    EXPECT_FALSE(menu->isOpened());
    // The closing that removal brings about is reported although the caller did not ask for a
    // notification.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click 3101 null"});
    EXPECT_EQ(menu->getVerticalButtonCount(), 0);
    // The item leaves the row's count at once, but its node stays for the slide back: still there
    // after 0.4 s, gone after 0.6 s.
    step(0.4f);
    EXPECT_NE(button(menu, 2), nullptr);
    step(0.2f);
    EXPECT_EQ(button(menu, 2), nullptr);

    menu->removeItem(1); // closed: at once
    EXPECT_EQ(button(menu, 1), nullptr);
    EXPECT_EQ(menu->getHorizontalButtonCount(), 0);
    // An unknown tag is ignored without a report.
    menu->removeItem(99);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PopupMenuTest, BackKeyPressesABackButtonHiddenInTheClosedRow) {
    // Not entered yet, because the rows take their closed places on entering and the back button
    // has to be in its row by then.
    KTPopupMenu* menu = addMenu(100, 100, false);
    menu->addVerticalButton("item.png", KTToolbar::TAG_BACK, 1.0f, nullptr, nullptr, 0);
    scene->addChild(menu);
    ASSERT_FALSE(button(menu, KTToolbar::TAG_BACK)->isVisible());
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click 3103 null"});
}

TEST_F(PopupMenuTest, EnteringAgainPutsTheRowsBackClosed) {
    KTPopupMenu* menu = addMenu(100, 100);
    menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
    menu->openMenu(false);
    settle();
    // The scene's reference ends with the removal, so the test holds one of its own to keep the
    // menu alive until it is added again.
    engine::RefPtr<KTPopupMenu> keep(menu);
    menu->removeFromParentAndCleanup(false);
    scene->addChild(menu);
    EXPECT_FALSE(button(menu, 1)->isVisible());
    expectAt(positionOf(menu, 1), 100, 100);
}

// Each setter closes the rows at once; the menu then counts as closed, so
// the next tap on the main button opens it.
TEST_F(PopupMenuTest, SettingTheButtonTagsLeavesTheMenuClosed) {
    // The setters repeat tags the menu already has, or an empty row, so the layout stays the same
    // and only the closing is observed. The lambdas capture nothing, as they have to convert to
    // plain function pointers.
    const struct {
        const char* name;
        void (*set)(KTPopupMenu*);
    } setters[] = {
        {"main button tag", [](KTPopupMenu* m) { m->setMainButtonTag(kMain); }},
        {"horizontal tags", [](KTPopupMenu* m) { m->setHorizontalButtonTags({1}); }},
        {"vertical tags", [](KTPopupMenu* m) { m->setVerticalButtonTags({}); }},
    };
    for (const auto& setter : setters) {
        SCOPED_TRACE(setter.name);
        KTPopupMenu* menu = addMenu(100, 100);
        menu->addHorizontalButton("item.png", 1, 1.0f, nullptr, nullptr, 0);
        menu->openMenu(false);
        settle();
        setter.set(menu);
        EXPECT_FALSE(menu->isOpened());
        EXPECT_FALSE(button(menu, 1)->isVisible());
        tap(100, 100);
        settle();
        EXPECT_TRUE(menu->isOpened());
        EXPECT_TRUE(button(menu, 1)->isVisible());
        // The next round puts its menu at the same point, and the tap must not meet two of them.
        menu->removeFromParent();
        takeCalls();
    }
}

} // namespace
