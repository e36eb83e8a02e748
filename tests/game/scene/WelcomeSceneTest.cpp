// The welcome scene, its registration as scene 1, the intro movie and the
// test menu, on the headless view with real touches and the stand-in Java
// side.
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "Classes/scenes/CGMovie.h"
#include "Classes/scenes/Loading.h"
#include "Classes/scenes/P001.h"
#include "Classes/scenes/PLoader.h"
#include "Classes/scenes/TestGameMenu.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "Classes/stats/PUtils.h"
#include "GameSceneFixture.h"
#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "framework/nodes/YKSprite.h"
#include "library/dialog/KTModalDialog.h"
#include "tests/support/JavaStandIn.h"

namespace {

// Layout points are world points: the layout is the window's size at scale 1.
constexpr float kX = 384, kStartY = 640, kButtonsY = 380, kLikeX = 214, kEmailX = 554;

// Puts the welcome scene into the fixture's scene and drives it with touches. A test stores its
// settings first, calls startWelcome, taps, and then reads the result from the layout, from the
// bridge's request lines or from the children of the running scene. The movie tests use the same
// helpers without starting the welcome scene.
class WelcomeSceneTest : public GameSceneTest {
protected:
    void TearDown() override {
        // The reference goes before the fixture is taken down, so the welcome scene does not
        // outlive what it was built on. The loading flag is static and some tests leave it true;
        // the next test would start with it.
        welcome = nullptr;
        Loading::s_isLoading = false;
        GameSceneTest::TearDown();
    }
    P001* startWelcome() {
        auto* node = dynamic_cast<P001*>(P001::createSceneNode(nullptr));
        // The cast gives null both for a failed creation and for a node of another type, so
        // callers have one thing to assert.
        if (!node) return nullptr;
        welcome = node;
        scene->addChild(node);
        run(kFrame);
        return node;
    }
    std::string soundIcon() const {
        YKSprite* sound = welcome->getLayerJson()->getSubSprite("sound");
        // A missing sprite yields a text, so the comparison fails with a readable message and no
        // null pointer is followed.
        return sound ? sound->getSpriteFileName() : "no sound sprite";
    }
    // The child of the running scene of that type, or null.
    template <class T>
    static T* runningChild() {
        // The running scene is asked for on each call because a transition may have replaced it.
        // Only direct children are looked at, and the first match wins.
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    // Bridge requests of the action since the last call, any transport.
    std::vector<std::string> takeAction(int action) {
        std::vector<std::string> lines;
        // The blanks on both sides make the number match as a whole word: for action 90, "callback
        // 90 0 ..." matches at its first blank, while 900 there, or a 90 further along the line,
        // does not.
        const std::string tag = " " + std::to_string(action) + " ";
        const int n = java_side::recordedCount();
        // The counter moves past lines of other actions too, so a later call will not return them.
        for (; requestsTaken < n; ++requestsTaken) {
            const std::string line = java_side::recordedAt(requestsTaken);
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space, tag.size(), tag) == 0) lines.push_back(line);
        }
        return lines;
    }

    engine::RefPtr<P001> welcome;
};

TEST_F(WelcomeSceneTest, IsSceneOneOfTheRegistry) {
    PLoader* loader = PLoader::getLoader(kGameNumberWelcome);
    ASSERT_NE(loader, nullptr);
    // The node is never added to a scene, so this reference is what keeps it alive for the check.
    engine::RefPtr<engine::Node> node = loader->getCreateSceneSelector()(nullptr);
    EXPECT_NE(dynamic_cast<P001*>(node.get()), nullptr);
    EXPECT_EQ(Common::getGameName(kGameNumberWelcome), "P001Welcome");
}

TEST_F(WelcomeSceneTest, ShowsTheBestScoreAndTheLogoAtTheTop) {
    PUtils::saveGameMaxScore(4321);
    ASSERT_NE(startWelcome(), nullptr);
    EXPECT_EQ(welcome->getLayerJson()->getSubLabel("score")->getString(), "4321");
    engine::Node* logo = welcome->getLayerJson()->getSubNode("logo");
    const engine::Vec2 at = logo->getParent()->convertToWorldSpace(logo->getPosition());
    const engine::Rect visible = Common::getVisibleRect();
    EXPECT_NEAR(at.x, visible.getMidX(), 0.5f);
    EXPECT_NEAR(at.y, visible.getMaxY(), 0.5f);
}

TEST_F(WelcomeSceneTest, SoundTogglesTwiceBackToTheSameStateAndIcon) {
    YKUtils::setIsEffectMute(false);
    ASSERT_NE(startWelcome(), nullptr);
    EXPECT_EQ(soundIcon(), P001::SOUND_ON_ICON);
    tap(kX, kButtonsY);
    EXPECT_TRUE(YKUtils::getIsEffectMute());
    EXPECT_EQ(soundIcon(), P001::SOUND_OFF_ICON);
    tap(kX, kButtonsY);
    EXPECT_FALSE(YKUtils::getIsEffectMute());
    EXPECT_EQ(soundIcon(), P001::SOUND_ON_ICON);
}

TEST_F(WelcomeSceneTest, AMutedPlayerSeesTheOffIcon) {
    YKUtils::setIsEffectMute(true);
    ASSERT_NE(startWelcome(), nullptr);
    EXPECT_EQ(soundIcon(), P001::SOUND_OFF_ICON);
    // The setting is stored outside the scene, so it is put back for whatever runs next.
    YKUtils::setIsEffectMute(false);
}

TEST_F(WelcomeSceneTest, StartBuildsTheGameSceneBehindAOneSecondFade) {
    ASSERT_NE(startWelcome(), nullptr);
    tap(kX, kStartY);
    // Half a second is inside the fade, so the game scene must not be there yet; 0.5 + 0.7 = 1.2 s
    // is past its end.
    run(0.5f);
    EXPECT_EQ(runningChild<P002>(), nullptr);
    run(0.7f);
    EXPECT_NE(runningChild<P002>(), nullptr);
}

TEST_F(WelcomeSceneTest, LikeOpensTheStorePageAndEmailWritesToSupport) {
    ASSERT_NE(startWelcome(), nullptr);
    // Drops the requests made while the scene started, so the count of one below belongs to the
    // tap alone.
    takeRequests();
    tap(kLikeX, kButtonsY);
    const std::vector<std::string> like = takeRequests();
    ASSERT_EQ(like.size(), 1u);
    EXPECT_NE(like[0].find("example.com"), std::string::npos) << like[0];
    tap(kEmailX, kButtonsY);
    const std::vector<std::string> email = takeRequests();
    ASSERT_EQ(email.size(), 1u);
    EXPECT_NE(email[0].find("support@example.com"), std::string::npos) << email[0];
}

// ---- The intro movie

constexpr int kActionPlayVideo = 90;

TEST_F(WelcomeSceneTest, TheMovieHasNoSkipButtonOnTheFirstRun) {
    // skipButton reads this stored flag when it is called, so the flag has to be set first.
    engine::KeyValueStore::getInstance()->setBoolForKey("isFirstRunAfterInstall", true);
    const CGMovie::SkipButton skip = CGMovie::skipButton();
    EXPECT_EQ(skip.picture, "");
    EXPECT_TRUE(skip.rect.equals(engine::Rect::ZERO));
}

TEST_F(WelcomeSceneTest, TheMovieSkipButtonSits20PointsFromTheRightAndBottomLater) {
    engine::KeyValueStore::getInstance()->setBoolForKey("isFirstRunAfterInstall", false);
    const CGMovie::SkipButton skip = CGMovie::skipButton();
    EXPECT_EQ(skip.picture, engine::FileUtils::getInstance()->fullPathForFilename(CGMovie::SKIP_PICTURE));
    EXPECT_FLOAT_EQ(skip.rect.size.width, 150);
    EXPECT_FLOAT_EQ(skip.rect.size.height, 64);
    EXPECT_FLOAT_EQ(skip.rect.getMaxX(), Common::getVisibleSize().width - 20);
    EXPECT_FLOAT_EQ(skip.rect.origin.y, 20);
}

TEST_F(WelcomeSceneTest, TheMoviePlaysThroughTheBridgeAndItsEndLeavesForTheWelcomeScene) {
    engine::KeyValueStore::getInstance()->setBoolForKey("isFirstRunAfterInstall", false);
    engine::Scene* movieScene = CGMovie::createScene();
    ASSERT_NE(movieScene, nullptr);
    // Drops earlier play requests; the single one counted below then comes from the scene being
    // shown.
    takeAction(kActionPlayVideo);
    engine::Director::getInstance()->replaceScene(movieScene);
    run(kFrame);
    const std::vector<std::string> requests = takeAction(kActionPlayVideo);
    ASSERT_EQ(requests.size(), 1u);
    const std::string video = engine::FileUtils::getInstance()->fullPathForFilename(CGMovie::VIDEO);
    // Without this check a missing movie would leave the same gap in the expected line and in the
    // real one, and the two could still agree.
    ASSERT_NE(video, "") << "the movie is shipped";
    const std::string skip = engine::FileUtils::getInstance()->fullPathForFilename(CGMovie::SKIP_PICTURE);
    // The fields are joined with bars. The button's rectangle is x, y, width and height: in a
    // window 768 wide, x = 768 - 20 - 150 = 598.
    EXPECT_EQ(requests[0], "callback 90 0 " + video + "|" + skip + "|598,20,150,64|0,0,0,0");
    EXPECT_FALSE(Loading::s_isLoading);
    // The stand-in Java side reports the end of the video 100 ms later.
    run(0.2f);
    EXPECT_TRUE(Loading::s_isLoading);
    // The flag is set as soon as the end is reported; the change of scene takes longer, so the new
    // child is looked for only after another second.
    run(1.0f);
    EXPECT_NE(runningChild<Loading>(), nullptr);
}

TEST_F(WelcomeSceneTest, TheShippedMovieIsAnMp4WithItsIndexFirst) {
    const std::string data = engine::FileUtils::getInstance()->getStringFromFile(CGMovie::VIDEO);
    // This has to stop the test on a short or missing file, since taking a substring from position
    // 4 throws when the data is shorter than that.
    ASSERT_GT(data.size(), 1000u);
    EXPECT_LT(data.size(), 200u * 1024) << "a few seconds, kept small";
    // An MP4 opens with its "ftyp" box; the index ("moov") before the
    // frames ("mdat") lets a player start at once.
    EXPECT_EQ(data.substr(4, 4), "ftyp");
    const size_t index = data.find("moov"), frames = data.find("mdat");
    // A failed find returns the largest possible position, so without these two checks a file
    // lacking "mdat" would pass the comparison below.
    ASSERT_NE(index, std::string::npos);
    ASSERT_NE(frames, std::string::npos);
    EXPECT_LT(index, frames);
}

// ---- The test menu

class TestMenuTest : public WelcomeSceneTest {
protected:
    // The menu's items, in order, from the open dialog on the running scene.
    std::vector<engine::MenuItem*> openMenuItems() {
        TestGameMenu::show();
        run(0.6f);
        std::vector<engine::MenuItem*> items;
        auto* dialog = runningChild<KTModalDialog>();
        // Each failure gives an empty list, so callers assert the size before they index into it.
        if (!dialog) return items;
        auto* menuLayer = dynamic_cast<TestGameMenu*>(dialog->getContentNode());
        if (!menuLayer) return items;
        for (engine::Node* child : menuLayer->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                // An item of an unexpected type is kept as null, so the others keep their places
                // in the list.
                for (engine::Node* item : menu->getChildren()) items.push_back(dynamic_cast<engine::MenuItem*>(item));
            }
        }
        return items;
    }
    static std::string title(engine::MenuItem* item) {
        // The first cast is unchecked: the item passed in must be a MenuItemLabel. Only the label
        // inside it is tested.
        auto* label = dynamic_cast<engine::Label*>(static_cast<engine::MenuItemLabel*>(item)->getLabel());
        return label ? label->getString() : "";
    }
};

TEST_F(TestMenuTest, TwentyItemsInFourColumnsOfFiveAndABackItem) {
    const std::vector<engine::MenuItem*> items = openMenuItems();
    ASSERT_EQ(items.size(), 21u);
    // The height of the first row; for a window 1280 high it is 1280 - 490 = 790.
    const float c = kHeight - (kHeight - 300) * 0.5f;
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* item = items[i - 1];
        ASSERT_NE(item, nullptr);
        // Items fill the rows from left to right. Item 7 has column 6 % 4 = 2 and row 6 / 4 = 1,
        // so at width 768 its x is -116 + 125 + 500 = 509, and its y lies 60 below the first row.
        EXPECT_FLOAT_EQ(item->getPosition().x, (kWidth - 1000) * 0.5f + 125 + ((i - 1) % 4) * 250);
        EXPECT_FLOAT_EQ(item->getPosition().y, c - ((i - 1) / 4) * 60);
        EXPECT_EQ(title(item), Common::getGameName(static_cast<GameNumber>(i)));
    }
    EXPECT_EQ(title(items[0]), "P001Welcome");
    EXPECT_EQ(title(items[3]), "P004");
    EXPECT_EQ(title(items[20]), "Back");
    EXPECT_FLOAT_EQ(items[20]->getPosition().x, kWidth * 0.5f);
    // The fifth row lies 4 * 60 below the first, and the back item another 100 below that.
    EXPECT_FLOAT_EQ(items[20]->getPosition().y, c - 4 * 60 - 100);
}

TEST_F(TestMenuTest, BackClosesTheMenu) {
    const std::vector<engine::MenuItem*> items = openMenuItems();
    ASSERT_EQ(items.size(), 21u);
    items[20]->activate();
    run(1.0f);
    EXPECT_EQ(runningChild<KTModalDialog>(), nullptr);
}

TEST_F(TestMenuTest, AnItemOpensOnlyARegisteredScene) {
    const std::vector<engine::MenuItem*> items = openMenuItems();
    ASSERT_EQ(items.size(), 21u);
    // The unregistered scene has to come first: once the flag is true, this check could no longer
    // show that the item did nothing.
    items[4]->activate(); // scene 5 is not registered
    EXPECT_FALSE(Loading::s_isLoading);
    items[1]->activate(); // the game scene
    EXPECT_TRUE(Loading::s_isLoading);
}

} // namespace
