// Touches outside the content stop at the dialog; the back key and a tap
// outside press the content's back or close button, or close the top dialog.
#include "DialogFixture.h"

namespace {

// The dialog exists but is hidden when a test body starts, so a test can add buttons or change
// settings before it calls open.
class OpenDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = addDialog("d");
    }
    void open() {
        dialog->show(2);
        run(0.6f);
        // Drops the "d:shown" of the opening, so the checks that follow see just what the test
        // itself causes.
        takeCalls();
    }
    KTModalDialog* dialog = nullptr;
};

TEST_F(OpenDialogTest, TapOutsideStopsAtTheDialog) {
    open();
    // The content covers 284..484 by 412..612, so (50, 50) falls on the mask. A tap that got
    // through would record "below".
    tap(50, 50);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(dialog->isShown());

    dialog->setOnClickOutside([this](engine::Node*, YKTouchEvent* event) { calls.push_back("outside"); });
    tap(50, 50);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"outside"});
    // After this call the callback set above no longer runs, and the tap is still stopped at the
    // dialog.
    dialog->setClickOutsideClose(false);
    tap(50, 50);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(OpenDialogTest, TapOutsideClosesWhenAsked) {
    dialog->setClickOutsideClose(true);
    open();
    tap(50, 50);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
    // Closing still blocks the nodes below.
    tap(60, 60);
    EXPECT_TRUE(takeCalls().empty());
    // The close and the removal are over within 0.7 s, after which the same point belongs to the
    // node below.
    run(0.7f);
    tap(60, 60);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"});
}

TEST_F(OpenDialogTest, TapsInsideTheContentReachItsButtons) {
    addButton(dialog, 7, "button");
    // The middle of the button, which spans 294..334 by 422..462. While the dialog is hidden,
    // neither the button nor the mask takes the tap.
    tap(314, 442);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"}); // not shown yet
    open();
    tap(314, 442);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"button touch"});
    tap(450, 580); // inside the content, off the button
    EXPECT_TRUE(takeCalls().empty());
}

// With both buttons present the back button wins, though the close button was added first. The
// null event lets a callback tell the key from a touch. The press stands in for closing, so the
// dialog stays open.
TEST_F(OpenDialogTest, BackKeyPressesTheBackButtonWithANullEvent) {
    addButton(dialog, KTToolbar::TAG_CLOSE, "close");
    addButton(dialog, KTToolbar::TAG_BACK, "back");
    open();
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"back null"});
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(OpenDialogTest, BackKeyOnADisabledButtonDoesNothing) {
    YKTestNode* button = addButton(dialog, KTToolbar::TAG_CLOSE, "close");
    open();
    // A disabled button still uses up the key press: its callback does not run, and the dialog
    // does not fall back to closing itself.
    button->setEnabled(false);
    backKey();
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(OpenDialogTest, BackKeyWithoutButtonsClosesWithTheOpeningType) {
    // Opened with type 1 instead of through open, which uses 2, so that the 1.3 swell below proves
    // which type the key passed on.
    dialog->show(1);
    run(0.5f);
    takeCalls();
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
    run(0.2f);
    EXPECT_NEAR(dialog->getContentNode()->getScaleX(), 1.3f, 1e-4);
}

TEST_F(OpenDialogTest, ButtonWithoutCallbackLetsTheDialogClose) {
    // A button without a callback does not count as an answer to the key, so the press goes on to
    // close the dialog.
    addButton(dialog, KTToolbar::TAG_BACK, "back")->setOnClick(nullptr);
    open();
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
}

TEST_F(OpenDialogTest, TopDialogClosesFirst) {
    KTModalDialog* top = addDialog("top", true, 20);
    open();
    top->show(2);
    run(0.6f);
    takeCalls();
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"top:close"});
    // Moves the clock 801 ms past the last press, so that the missing call below is due to the
    // closing dialog and not to two presses close together.
    clock.advance(801);
    backKey(); // the top one, still visible while closing, takes the press
    EXPECT_TRUE(takeCalls().empty());
    run(0.7f);
    clock.advance(801);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
}

TEST_F(OpenDialogTest, HiddenDialogLetsTheBackKeyThrough) {
    KTToolbar* sceneBar = KTToolbar::createBackKey([this] { calls.push_back("scene"); });
    scene->addChild(sceneBar, 0);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"scene"});

    open();
    // Switching the key off removes the dialog's toolbar, so the press reaches the scene's bar at
    // z 0 although the dialog is open above it.
    dialog->setKeyEscapeClose(false);
    EXPECT_EQ(dialog->getBackKeyToolbar(), nullptr);
    clock.advance(801);
    backKey();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"scene"});
    EXPECT_TRUE(dialog->isShown());
}

} // namespace

TEST_F(OpenDialogTest, ClosingDialogClaimsTapsOnItsContent) {
    open();
    // Closing disables the content at once, but it must still claim taps while it shrinks, or a
    // second tap on a button would fall through to the scene.
    dialog->close(KTModalDialog::CLOSE_AS_OPENED);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
    tap(kCentreX, kCentreY); // the content's middle, as it shrinks away
    EXPECT_TRUE(takeCalls().empty());
    run(0.7f);
    tap(kCentreX, kCentreY);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"});
}
