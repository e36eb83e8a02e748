// Opening and closing over the mask, with the canned animations landing on
// their end values.
#include "DialogFixture.h"

namespace {

// The constructor side leaves the content out of play: it is disabled and the mask fully
// transparent until show is called, so adding a dialog to a scene early costs no clicks.
TEST_F(DialogTest, CreatedHiddenWithItsContentDisabled) {
    KTModalDialog* dialog = addDialog("d");
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_FALSE(content(dialog)->isEnabled());
    EXPECT_EQ(dialog->getContentNode()->getParent(), dialog);
    EXPECT_EQ(dialog->getContentNode()->getLocalZOrder(), 100);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 0);
    EXPECT_EQ(dialog->getBackKeyToolbar()->getLocalZOrder(), -1);
    // Without content there is no dialog: create returns null, so a caller that may pass null has
    // to check the result before using it.
    EXPECT_EQ(KTModalDialog::create(nullptr, true), nullptr);
}

TEST_F(DialogTest, ZoomOpenGrowsTheContentAndFadesTheMaskIn) {
    KTModalDialog* dialog = addDialog("d");
    dialog->show(KTModalDialogAnimationZoom);
    engine::Node* node = dialog->getContentNode();
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_TRUE(content(dialog)->isEnabled());
    // The half scale is set by show itself, before a frame has run; the zoom then grows the
    // content from 0.5 to 1.
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(dialog->getMaskLayer()->getContentSize(), engine::Size(768, 1024));
    EXPECT_EQ(dialog->getMaskLayer()->getPosition(), engine::Vec2(0, 0));

    // Halfway through, the two state queries differ: isShowing is true from the call to show on,
    // while isShown and the shown callback wait until the opening has landed.
    run(0.25f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(dialog->isShown());
    EXPECT_TRUE(takeCalls().empty());

    run(0.3f);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 255);
    // 150 is the opacity the mask fades to when setMaskOpacity has not been called.
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:shown"});
}

TEST_F(DialogTest, PopOpenOvershootsThenSettles) {
    KTModalDialog* dialog = addDialog("d");
    // Opacity and duration are set before show, so this fade ends on 90 after 0.2 s.
    dialog->setMaskOpacity(90);
    dialog->setMaskDuration(0.2f);
    dialog->show(KTModalDialogAnimationPop);
    engine::Node* node = dialog->getContentNode();
    // The pop passes through 1.2 at 0.2 s and 0.8 at 0.3 s, and rests at 1 by 0.45 s. The run
    // times below add up to these moments, so changing one shifts the later checks.
    run(0.2f);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 1e-4);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 90);
    run(0.1f);
    EXPECT_NEAR(node->getScaleX(), 0.8f, 1e-4);
    run(0.15f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(DialogTest, SecondShowWhileVisibleDoesNothing) {
    KTModalDialog* dialog = addDialog("d");
    dialog->show(2);
    run(0.6f);
    // A restarted zoom would put the scale back to 0.5 at once and record a second "d:shown" after
    // the next run; neither happens.
    dialog->show(2);
    EXPECT_FLOAT_EQ(dialog->getContentNode()->getScaleX(), 1.0f);
    run(0.6f);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:shown"});
}

TEST_F(DialogTest, ZoomCloseShrinksToHalfThenHidesAndRemoves) {
    KTModalDialog* dialog = addDialog("d");
    // The dialog takes itself out of the scene at the end of the close. This reference keeps it
    // alive, so its parent can still be asked for afterwards.
    engine::RefPtr<KTModalDialog> held(dialog);
    dialog->show(2);
    run(0.6f);
    takeCalls();
    dialog->close(2);
    // The close callback runs inside close, before the animation, and the content is disabled in
    // the same call.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"d:close"});
    EXPECT_FALSE(content(dialog)->isEnabled());

    dialog->close(2); // already closing
    EXPECT_TRUE(takeCalls().empty());

    // Closing ends in steps: at 0.5 s the content and mask have reached their end values, by 0.6 s
    // isShowing turns false, and by 0.7 s the dialog has left its parent. Code that waits for
    // isShowing to turn false can still find the dialog in the scene.
    run(0.5f);
    engine::Node* node = dialog->getContentNode();
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f); // absolute, not half the saved scale
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 0);
    EXPECT_TRUE(dialog->isShowing());
    run(0.1f);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(dialog->getParent(), scene.get());
    run(0.1f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(DialogTest, CloseAsOpenedPlaysThePopClose) {
    KTModalDialog* dialog = addDialog("d");
    dialog->show(1);
    run(0.5f);
    // CLOSE_AS_OPENED takes the type given to show, here 1, so the content swells to 1.3 at 0.2 s
    // before it shrinks to 0.1 and is hidden.
    dialog->close(KTModalDialog::CLOSE_AS_OPENED);
    engine::Node* node = dialog->getContentNode();
    run(0.2f);
    EXPECT_NEAR(node->getScaleX(), 1.3f, 1e-4);
    run(0.2f);
    EXPECT_NEAR(node->getScaleX(), 0.1f, 1e-4);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(DialogTest, WithoutAutoRemoveItStaysAndShowsAgain) {
    KTModalDialog* dialog = addDialog("d", false);
    dialog->show(2);
    run(0.6f);
    dialog->close(-1);
    run(1.0f);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(dialog->getParent(), scene.get());

    // The zoom close left the content at scale 0.5 and opacity 0. Showing it again, even with
    // another type, has to bring back scale 1, opacity 255 and the enabled state.
    dialog->show(1);
    EXPECT_TRUE(content(dialog)->isEnabled());
    run(0.5f);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_FLOAT_EQ(dialog->getContentNode()->getScaleX(), 1.0f);
    EXPECT_EQ(dialog->getContentNode()->getOpacity(), 255);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"d:shown", "d:close", "d:shown"}));
}

TEST_F(DialogTest, OtherTypeFadesTheMaskButLeavesTheContentHidden) {
    KTModalDialog* dialog = addDialog("d");
    // Type 5 has no content animation, so nothing ends the opening: the mask reaches 150, but the
    // content stays hidden at half scale and the shown callback is not run.
    dialog->show(5);
    run(1.0f);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
    EXPECT_FALSE(dialog->getContentNode()->isVisible());
    EXPECT_FLOAT_EQ(dialog->getContentNode()->getScaleX(), 0.5f);
    EXPECT_FALSE(dialog->isShown());
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(DialogTest, MaskCoversTheWindowWhereverTheDialogLies) {
    KTModalDialog* dialog = addDialog("d", false);
    dialog->setPosition(engine::Vec2(100, 50));
    // The mask is a child placed in the dialog's coordinates, so the window's corner lies at minus
    // the dialog's position. The second round shows that the offset is worked out afresh: adding
    // it up would give (-200, -100).
    for (int round = 0; round < 2; ++round) {
        dialog->show(2);
        EXPECT_EQ(dialog->getMaskLayer()->getPosition(), engine::Vec2(-100, -50)) << "round " << round;
        EXPECT_EQ(dialog->getMaskLayer()->getContentSize(), engine::Size(768, 1024));
        run(0.6f);
        dialog->close(-1);
        // Long enough for the close to finish; a show during it would find the dialog still
        // visible.
        run(0.7f);
    }
}

} // namespace
