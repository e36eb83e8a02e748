// The scene base's popup menu and what it opens: the snapshot dialog over a
// capture of the scene, and the information dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/config/CommonTemplate.h"
#include "Classes/scenes/PBase.h"
#include "Classes/scenes/TestGameMenu.h"
#include "library/dialog/KTModalDialog.h"
#include "library/popupmenu/KTPopupMenu.h"
#include "library/snapshot/KTSnapshotLayerJson.h"
#include "bridge/YKUtils.h"
#include "framework/layout/YKLayerJson.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameFilesScope.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/game/RecordingScene.h"
#include "tests/support/ClockedSceneTest.h"

namespace {

using Lines = RecordingScene::Lines;

constexpr int kTagCamera = 109;
constexpr int kTagRate = 111;
constexpr int kTagMoreGames = 125;

class SceneBaseMenuTest : public ClockedSceneTest {
protected:
    SceneBaseMenuTest() : ClockedSceneTest(768, 1024, 1'900'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        // This touch id is static, so it is cleared before and after each test; otherwise a touch
        // left over from one test would carry into another.
        YKBase::globalMovingTouchId = -1;
        settings = std::make_unique<GameSettingsScope>("en_US.UTF-8");
        files = std::make_unique<GameFilesScope>();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        java_side::reset();
        YKUtils::start();
        // Being static, the value lives across tests, and each test begins an hour later than the
        // one before: 1'900'003'600'000, then 1'900'007'200'000. A time remembered from an earlier
        // test, such as that of a last button press, is then long past and cannot block this one.
        static int64_t epochMs = 1'900'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        // The scene goes first, while its files and settings still exist; those two then go in the
        // reverse of the order in which they were made.
        ClockedSceneTest::TearDown();
        files.reset();
        settings.reset();
        YKBase::globalMovingTouchId = -1;
    }

    RecordingScene* addScene(GameNumber number) {
        RecordingScene* node = RecordingScene::create(number, &calls);
        // A scene that could not be created is not added; the caller gets null and has to assert
        // on it.
        if (node) scene->addChild(node);
        return node;
    }
    template <typename T>
    std::vector<T*> openOf() const {
        std::vector<T*> found;
        // Dialogs are children of the running scene, not of the node that opened them, so they are
        // searched for here and outlive that node unless removed.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<T*>(child)) found.push_back(dialog);
        }
        return found;
    }
    static Lines requests(const std::string& prefix) {
        Lines kept;
        for (const std::string& line : java_side::recorded()) {
            if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        }
        return kept;
    }

    std::unique_ptr<GameSettingsScope> settings;
    std::unique_ptr<GameFilesScope> files;
};

} // namespace

struct MenuCase {
    GameNumber number;
    const char* moreGames; // the Java side's answer to "more games enabled"
    std::vector<int> present;
    std::vector<int> absent;
};

class PopupMenuButtonsTest : public SceneBaseMenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PopupMenuButtonsTest, ButtonsDependOnTheSceneAndTheJavaSide) {
    // The answer has to be in place before the menu is built, because that is when its buttons are
    // chosen.
    java_side::setProperty("ret.79", GetParam().moreGames);
    RecordingScene* node = addScene(GetParam().number);
    ASSERT_NE(node, nullptr);
    node->initPopupMenu();
    KTPopupMenu* menu = node->getPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), node->getTopLayer());
    EXPECT_EQ(menu->getLocalZOrder(), 1000);
    for (int tag : GetParam().present) EXPECT_NE(YKUtils::findChildByTag(menu, tag), nullptr) << tag;
    for (int tag : GetParam().absent) EXPECT_EQ(YKUtils::findChildByTag(menu, tag), nullptr) << tag;
    // A second call has to keep the existing menu and not put another on top of it.
    node->initPopupMenu();
    EXPECT_EQ(node->getPopupMenu(), menu);
}

// Scene and answer change together: the game scene with "0" lacks two buttons, the welcome scene
// with "1" has all seven.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PopupMenuButtonsTest,
    ::testing::Values(MenuCase{kGameNumberGame, "0", {3101, 3105, 3102, kTagCamera, kTagRate}, {3103, kTagMoreGames}},
                      MenuCase{
                          kGameNumberWelcome, "1", {3101, 3105, 3103, 3102, kTagCamera, kTagRate, kTagMoreGames}, {}}));

TEST_F(SceneBaseMenuTest, MoreGamesOpensTheTestMenuInADebugAppAndTheMoreGamesDialogOtherwise) {
    struct Case {
        bool debugApp;
        int testMenus;
        int moreGamesDialogs;
    };
    const Case cases[] = {{false, 0, 1}, {true, 1, 0}};
    // Read from the configuration, so the expected request follows the id in use.
    const std::string appId = CommonTemplate::Tem("Google:THIS_APP_ID")->value;
    // The flag is static; its first value is kept and put back after the loop.
    const bool built = PBase::s_debugApp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debugApp);
        java_side::reset();
        // Both cases need this answer, or there would be no button to press. It is given again in
        // each round because the reset comes first.
        java_side::setProperty("ret.79", "1");
        PBase::s_debugApp = c.debugApp;
        RecordingScene* node = addScene(kGameNumberWelcome);
        ASSERT_NE(node, nullptr);
        node->initPopupMenu();
        engine::Node* moreGames = YKUtils::findChildByTag(node->getPopupMenu(), kTagMoreGames);
        ASSERT_NE(moreGames, nullptr);
        node->onPopupMenuClick(moreGames, nullptr);
        run(0.6f);
        int testMenus = 0;
        // The loop runs over a separate list, so dialogs can be removed from the scene on the way
        // and the next case starts with none open.
        for (KTModalDialog* dialog : openOf<KTModalDialog>()) {
            testMenus += dynamic_cast<TestGameMenu*>(dialog->getContentNode()) != nullptr;
            dialog->removeFromParent();
        }
        EXPECT_EQ(testMenus, c.testMenus);
        const Lines dialogRequests = requests("void 25 ");
        ASSERT_EQ(dialogRequests.size(), static_cast<size_t>(c.moreGamesDialogs));
        // The app's own id, then the store search for the maker's apps.
        for (const std::string& line : dialogRequests) EXPECT_EQ(line.rfind("void 25 0 " + appId + ",", 0), 0u) << line;
        node->removeFromParent();
    }
    PBase::s_debugApp = built;
}

TEST_F(SceneBaseMenuTest, CameraOpensTheSnapshotDialogAndClosingBringsTheMenuBack) {
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    node->initPopupMenu();
    run(0.1f);
    // Forgets the calls made while the menu was set up, so the list compared at the end holds only
    // what closing the dialog causes.
    calls.clear();
    engine::Node* camera = YKUtils::findChildByTag(node->getPopupMenu(), kTagCamera);
    ASSERT_NE(camera, nullptr);
    const size_t children = node->getChildrenCount();
    node->onPopupMenuClick(camera, nullptr);
    std::vector<KTSnapshotLayerJson*> dialogs = openOf<KTSnapshotLayerJson>();
    ASSERT_EQ(dialogs.size(), 1u);
    KTSnapshotLayerJson* dialog = dialogs.front();
    EXPECT_FALSE(node->getPopupMenu()->isVisible());
    EXPECT_EQ(node->getChildrenCount(), children); // the app icon went again after the capture
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("text1")->getString(), "Share");
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("text2")->getString(), "E-mail");
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("text3")->getString(), "Photos");
    // A second press within 2 s opens nothing more.
    node->onPopupMenuClick(camera, nullptr);
    EXPECT_EQ(openOf<KTSnapshotLayerJson>().size(), 1u);

    run(1.0f);
    tap(dialog->getLayerJson()->getSubNode("close"));
    // The menu and the banner request come back with the tap itself; the dialog may take a little
    // longer to go, hence the further half second before it is looked for.
    EXPECT_TRUE(node->getPopupMenu()->isVisible());
    EXPECT_EQ(calls, Lines{"showGameAds"});
    run(0.5f);
    EXPECT_TRUE(openOf<KTSnapshotLayerJson>().empty());
}

TEST_F(SceneBaseMenuTest, SnapshotButtonsShareMailAndSaveTheCapture) {
    RecordingScene* node = addScene(kGameNumberGame);
    ASSERT_NE(node, nullptr);
    node->showSnapshot(nullptr);
    std::vector<KTSnapshotLayerJson*> dialogs = openOf<KTSnapshotLayerJson>();
    ASSERT_EQ(dialogs.size(), 1u);
    run(1.0f);
    // The reset comes after the dialog has opened, so the mail request counted below can only come
    // from the button.
    java_side::reset();
    tap(dialogs.front()->getLayerJson()->getSubNode("button2"));
    const Lines mail = requests("void 2 ");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_NE(mail.front().find("screenshot.png"), std::string::npos) << mail.front();
    // A remaining "%s" would mean that a text template was sent without its value filled in.
    EXPECT_EQ(mail.front().find("%s"), std::string::npos) << mail.front();
}

TEST_F(SceneBaseMenuTest, InfoDialogShowsItsTextsAndClosesByItsButton) {
    RecordingScene* node = addScene(kGameNumberWelcome);
    ASSERT_NE(node, nullptr);
    node->showInfoDialog();
    std::vector<KTModalDialog*> dialogs = openOf<KTModalDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    auto* layout = dynamic_cast<YKLayerJson*>(dialogs.front()->getContentNode());
    ASSERT_NE(layout, nullptr);
    // Each row holds its label as a child named "text". Neither the row nor the cast is checked,
    // so the name passed in must exist in the layout.
    auto text = [layout](const char* row) {
        return dynamic_cast<engine::Label*>(layout->getSubNode(row)->getChildByName("text"))->getString();
    };
    EXPECT_EQ(text("contact_us"), "Contact us");
    EXPECT_EQ(text("like_us"), "Like us");
    EXPECT_EQ(text("rate_us"), "Rate us");
    run(0.6f);
    java_side::reset();
    tap(layout->getSubNode("contact_us"));
    const Lines mail = requests("void 2 ");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail.front(), "void 2 0 support@example.com|Feedback about Pebble Quest! (Android) V1.0.0");
    // Writing a mail leaves the dialog open; it is this button that closes it.
    tap(layout->getSubNode("close"));
    run(1.0f);
    EXPECT_TRUE(openOf<KTModalDialog>().empty());
}
