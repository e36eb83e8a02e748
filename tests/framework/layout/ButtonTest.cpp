// The image view's sizing and the button's title, sound and animations.
#include "LayoutFixture.h"

#include <memory>

#include "framework/button/YKButton.h"
#include "framework/button/YKSpriteImageView.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

using ImageViewTest = LayoutTest;

// Once keepContentSize(true) is set, the view's size and the picture's size part ways. The first
// size set afterwards is held, and later sizes and loads only change how the picture is fitted
// into it.
TEST_F(ImageViewTest, KeptContentSizeSticksAndOnlyRescalesThePicture) {
    YKSpriteImageView* view = YKSpriteImageView::create("blue.png", true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(12, 12));
    view->keepContentSize(true);
    // The 12 x 12 size already in place is not what gets kept: this call is still accepted, and
    // the 50 x 50 after it is dropped.
    view->setContentSize(engine::Size(24, 12));
    view->setContentSize(engine::Size(50, 50));
    EXPECT_EQ(view->getContentSize(), engine::Size(24, 12));
    engine::NineSliceSprite* picture = view->getScale9Sprite();
    EXPECT_FLOAT_EQ(picture->getScaleX(), 2.0f); // scale-9 off: the 12 x 12 picture stretched
    EXPECT_FLOAT_EQ(picture->getScaleY(), 1.0f);
    EXPECT_EQ(picture->getContentSize(), engine::Size(12, 12));

    view->loadSpriteTexture("green.png", false, true);
    EXPECT_EQ(view->getContentSize(), engine::Size(24, 12));
    // Asked for again, so that the checks hold whether or not the load put another sprite in
    // place. A scale of 1.2 on both axes means a 20 x 10 picture: 24 / 20 and 12 / 10.
    picture = view->getScale9Sprite();
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 1.2f);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2::ZERO);

    // With scale-9 on, the kept size is carried by the picture's content size and its scale
    // returns to 1. The pointer from before is used on purpose: switching has to work on the same
    // sprite.
    view->setScale9Enabled(true);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.0f);
    EXPECT_EQ(picture->getContentSize(), engine::Size(24, 12));
}

TEST_F(ImageViewTest, LoadsAtOnceAndClonesAsAPlainImageView) {
    YKSpriteImageView* view = YKSpriteImageView::create();
    ASSERT_NE(view, nullptr);
    view->setSpriteFileName("red.png");
    // Neither naming the file nor the lazy request has loaded the picture by the next line. The
    // call with true has done so by the time it returns, and the view takes the picture's 10 x 10
    // size.
    view->loadLazySpriteTexture();
    EXPECT_FALSE(view->isSpriteLoaded());
    view->loadSpriteTexture(true);
    EXPECT_TRUE(view->isSpriteLoaded());
    EXPECT_EQ(view->getContentSize(), engine::Size(10, 10));

    YKButton* button = YKButton::create("btn.png");
    ASSERT_NE(button, nullptr);
    button->setContentSize(engine::Size(32, 16));
    button->setTitle("Go");
    button->setOnClick([](engine::Node*, YKTouchEvent*) {});
    // A button's clone is only an image view: file name, size and being clickable carry over,
    // while the button type and its title do not.
    YKBase* copy = button->clone(true, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<YKButton*>(copy), nullptr);
    auto* copyView = dynamic_cast<YKSpriteImageView*>(copy);
    ASSERT_NE(copyView, nullptr);
    EXPECT_STREQ(copyView->getSpriteFileName(), "btn.png");
    EXPECT_EQ(copyView->getContentSize(), engine::Size(32, 16));
    EXPECT_TRUE(copyView->isClickAble());
    // The single protected child counted below is therefore the picture itself; a copied title
    // would make it two.
    EXPECT_EQ(copyView->getScale9Sprite()->getParent(), copyView->getProtectedNode());
    EXPECT_EQ(copyView->getProtectedNode()->getChildrenCount(), 1u); // no title
}

// The label does not exist until a title is set, and from then on the button keeps that one label,
// so a pointer to it stays good through later setTitle calls.
TEST_F(ImageViewTest, ButtonTitleShowsHidesAndIsMadeOnce) {
    YKButton* button = YKButton::create("btn.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleControl(), nullptr);
    button->setTitle("Go");
    engine::Label* title = button->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getLocalZOrder(), 1);
    // The title is centred: (8, 4) is the middle of a 16 x 8 button.
    EXPECT_EQ(title->getPosition(), engine::Vec2(8, 4));
    // An empty title hides the label and does not remove it.
    button->setTitle("");
    EXPECT_FALSE(title->isVisible());
    // With a label already made, the styled form neither replaces it nor changes its text, which
    // is still the empty one set before.
    button->setTitle("Other", "fonts/DejaVuSans-Bold.ttf", 30, engine::Color3B::RED);
    EXPECT_EQ(button->getTitleControl(), title);
    EXPECT_EQ(title->getString(), "");
    button->setTitle(nullptr);
    EXPECT_FALSE(title->isVisible());

    YKButton* styled = YKButton::create("btn.png");
    // On a button without a label the styled form makes one with its font, size and colour; the
    // three-part red becomes an opaque text colour.
    styled->setTitle("Styled", "fonts/DejaVuSans-Bold.ttf", 30, engine::Color3B::RED);
    ASSERT_NE(styled->getTitleControl(), nullptr);
    EXPECT_EQ(styled->getTitleControl()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    // The fraction of a font size is cut, not rounded: 21.7 gives 21.
    styled->setTitleFontSize(21.7f);
    EXPECT_FLOAT_EQ(styled->getTitleControl()->getTTFConfig().fontSize, 21.0f);
}

// A button on stage at (200, 200), 32 x 16, scaled by 2, with a recorded
// click sound and counted clicks.
class ButtonTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The click sound and the key-value store both live in this folder, so nothing below makes
        // sense without it.
        ASSERT_FALSE(folder.path().empty());
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move hands the recorder over; from then on this is a borrowed pointer
        // that plays() reads.
        audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        engine::KeyValueStore::getInstance()->setFolder(folder.path());
        YKUtils::resetSoundState();
        YKUtils::addEffect("click", folder.write("click.mp3", "x"));
    }
    void TearDown() override {
        YKUtils::resetSoundState();
        engine::AudioEngine::end();
        // The store is shared by the whole process, while the folder is a member that goes away
        // after TearDown, so the store must let go of it here.
        engine::KeyValueStore::getInstance()->setFolder("");
        LayoutTest::TearDown();
    }

    YKButton* addButton(int clickType) {
        YKButton* button = YKButton::create("btn.png");
        button->setContentSize(engine::Size(32, 16));
        // A base scale other than 1 shows that the animations multiply the button's own scale and
        // come back to it, not to 1.
        button->setScale(2.0f);
        button->setPosition(engine::Vec2(200, 200));
        button->setClickAniType(clickType);
        button->setClickSoundName("click");
        button->setOnClick([this](engine::Node*, YKTouchEvent*) { ++clicks; });
        scene->addChild(button);
        return button;
    }
    int plays() const {
        int count = 0;
        // The recorder notes other operations too; each comparison adds 1 for a "play" and 0 for
        // the rest.
        for (const auto& op : audio->ops()) count += op.op == "play";
        return count;
    }

    TempDir folder;
    engine::RecordingAudioBackend* audio = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, PulseSwallowsASecondTapWhileItRuns) {
    YKButton* button = addButton(1);
    tap(200, 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plays(), 1);
    ASSERT_NE(button->getActionByTag(YKButton::TAG_CLICK_PULSE), nullptr);
    frames(6); // 0.1 s: the first step reaches s × 1.2
    EXPECT_NEAR(button->getScaleX(), 2.4f, 1e-3f);
    // The pulse is still running after these 18 frames in all, so the next tap gives neither click
    // nor sound.
    frames(12); // 0.3 s after the first tap
    tap(200, 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plays(), 1);
    // Now 48 frames, 0.8 s, have passed since the first tap: the pulse has ended, its tag is free
    // and taps count again.
    frames(30);
    EXPECT_EQ(button->getActionByTag(YKButton::TAG_CLICK_PULSE), nullptr);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
    tap(200, 200);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(plays(), 2);
}

TEST_F(ButtonTest, SquashButtonBouncesWhenTheFingerLeavesAndNeverMoves) {
    YKButton* button = addButton(2);
    EXPECT_TRUE(button->isMoveAble());
    down(0, 200, 200);
    EXPECT_TRUE(button->isPressed());
    ASSERT_NE(button->getActionByTag(YKButton::TAG_SQUASH), nullptr);
    // After 0.1 s the squash has widened the button to 2 × 1.1 and flattened it to 2 × 0.8.
    frames(6);
    EXPECT_NEAR(button->getScaleX(), 2.2f, 1e-3f);
    EXPECT_NEAR(button->getScaleY(), 1.6f, 1e-3f);
    // The finger leaves the button, which ends the press and starts the bounce at once. Although
    // the button reports itself as movable, it does not follow the finger.
    move(0, 300, 300);
    EXPECT_FALSE(button->isPressed());
    EXPECT_NE(button->getActionByTag(YKButton::TAG_BOUNCE), nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(200, 200));
    // One second lets the first bounce run out, so that a bounce found after the release could
    // only be a new one.
    frames(60);
    up(0, 300, 300);
    EXPECT_EQ(button->getActionByTag(YKButton::TAG_BOUNCE), nullptr); // no bounce on release
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(plays(), 0);

    // Pressed and released in place: sound and click first, then the bounce.
    tap(200, 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plays(), 1);
    EXPECT_NE(button->getActionByTag(YKButton::TAG_BOUNCE), nullptr);
    frames(60);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 2.0f);
}

TEST_F(ButtonTest, IdleAnimationRunsUnderItsTagAndDefaultsApplyToNewButtons) {
    YKButton::setDefaultNormalAniType(2);
    YKButton::setDefaultClickSoundName("click");
    YKButton* button = YKButton::create("btn.png");
    // The defaults are static and are read when a button is made. They are put back before the
    // first ASSERT, which could otherwise leave the test early and let them reach later tests.
    YKButton::setDefaultNormalAniType(0);
    YKButton::setDefaultClickSoundName(nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalAniType(), 2);
    EXPECT_EQ(button->getClickSoundName(), "click");
    EXPECT_EQ(YKButton::create()->getClickSoundName(), "");
    scene->addChild(button);
    ASSERT_NE(button->getActionByTag(YKButton::TAG_IDLE), nullptr);
    frames(60);
    EXPECT_NEAR(button->getScaleX(), 0.8f, 1e-3f);
    button->setNormalAniType(0);
    EXPECT_EQ(button->getActionByTag(YKButton::TAG_IDLE), nullptr);
    button->playJumpAni();
    EXPECT_NE(button->getActionByTag(YKButton::TAG_JUMP), nullptr);
    // Starting the click scale stops the jump and returns true; a second call while it runs
    // returns false and starts nothing.
    EXPECT_TRUE(button->playClickAniScale());
    EXPECT_EQ(button->getActionByTag(YKButton::TAG_JUMP), nullptr);
    EXPECT_FALSE(button->playClickAniScale());
}

} // namespace
