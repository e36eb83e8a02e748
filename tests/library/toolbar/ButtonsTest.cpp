// Buttons report their clicks by tag; the music button flips both mute
// flags and its picture.
#include "ToolbarFixture.h"

namespace {

TEST_F(ToolbarTest, TappedButtonReportsItsTagWithTheTouchEvent) {
    KTToolbar* toolbar = addToolbar("bar");
    addButton(toolbar, 7, 100, 100);
    addButton(toolbar, 8, 300, 100);
    // The touch lands on the second button's position, 200 to the right of the first, so only tag
    // 8 may report.
    down(0, 300, 100);
    up(0, 300, 100);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bar:click 8 touch"});
    EXPECT_EQ(toolbar->getButtonByTag(8)->getTag(), 8);
    EXPECT_EQ(toolbar->getButtonByTag(9), nullptr);
}

// The plain node carries tag 5, but a matching tag is not enough: the lookup returns only buttons.
TEST_F(ToolbarTest, GetButtonByTagIgnoresOtherNodes) {
    KTToolbar* toolbar = addToolbar("bar");
    toolbar->addChild(engine::Node::create(), 0, 5);
    EXPECT_EQ(toolbar->getButtonByTag(5), nullptr);
}

// Holds a toolbar with a music button that was already in place when the toolbar entered the
// scene.
class MusicButtonTest : public ToolbarTest {
protected:
    void SetUp() override {
        ToolbarTest::SetUp();
        toolbar = addToolbar("bar");
        // addToolbar has already put the toolbar into the scene, before it had a button. It is
        // taken out without cleanup, so that entering again finds the music button and sets its
        // picture.
        toolbar->removeFromParentAndCleanup(false);
        music = addButton(toolbar, KTToolbar::TAG_MUSIC, 200, 200);
        scene->addChild(toolbar); // entering refreshes the picture
    }
    void tapMusic() {
        down(0, 200, 200);
        up(0, 200, 200);
        clock.advance(1000); // clear of the double-click time
    }
    std::string picture() const { return music->getSpriteFileName(); }

    KTToolbar* toolbar = nullptr;
    YKButton* music = nullptr;
};

TEST_F(MusicButtonTest, TapMutesAndUnmutesMusicAndEffectsTogether) {
    EXPECT_EQ(picture(), "button/music_def_on.png"); // set on entering the scene
    tapMusic();
    EXPECT_TRUE(YKUtils::getIsBGMusicMute());
    EXPECT_TRUE(YKUtils::getIsEffectMute());
    EXPECT_EQ(picture(), "button/music_def_off.png");
    tapMusic();
    EXPECT_FALSE(YKUtils::getIsBGMusicMute());
    EXPECT_FALSE(YKUtils::getIsEffectMute());
    EXPECT_EQ(picture(), "button/music_def_on.png");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"bar:click 3102 touch", "bar:click 3102 touch"}));
}

// The flags start out different, effects muted and music not. The tap must copy the new music
// state to both; flipping each on its own would unmute the effects.
TEST_F(MusicButtonTest, EffectsFlagFollowsTheMusicFlag) {
    YKUtils::setIsEffectMute(true);
    tapMusic();
    EXPECT_TRUE(YKUtils::getIsBGMusicMute());
    EXPECT_TRUE(YKUtils::getIsEffectMute());
    tapMusic();
    EXPECT_FALSE(YKUtils::getIsEffectMute());
}

TEST_F(MusicButtonTest, OwnPicturesUntilResetToTheDefaults) {
    toolbar->setMusicButtonFile("btn.png", "btn_off.png");
    EXPECT_EQ(picture(), "button/music_def_on.png"); // changes at the next refresh
    toolbar->musicButtonStatus();
    EXPECT_EQ(picture(), "btn.png");
    tapMusic();
    EXPECT_EQ(picture(), "btn_off.png");
    // The tap above left the music muted, so going back to the defaults must show the default
    // "off" picture, not the "on" one.
    toolbar->setMusicButtonFile("", "");
    toolbar->resetMusicButtonStatus();
    EXPECT_EQ(picture(), "button/music_def_off.png");
}

// The button keeps the file it was created with until the toolbar enters the scene, and only then
// takes the picture for the stored state.
TEST_F(ToolbarTest, MusicPictureMatchesAStoredMuteWhenEntering) {
    YKUtils::setIsBGMusicMute(true);
    KTToolbar* toolbar = KTToolbar::create(nullptr);
    YKButton* button = addButton(toolbar, KTToolbar::TAG_MUSIC);
    EXPECT_EQ(std::string(button->getSpriteFileName()), "btn.png");
    scene->addChild(toolbar);
    EXPECT_EQ(std::string(button->getSpriteFileName()), "button/music_def_off.png");
}

} // namespace
