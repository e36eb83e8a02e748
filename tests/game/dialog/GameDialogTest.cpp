// The game's dialog base: a dialog built from a layout file under
// "game/json/", closed by its "close" and "confirm" buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/dialogs/FBModalDialog.h"
#include "Classes/app/GameScale.h"
#include "library/toolbar/KTToolbar.h"
#include "Classes/config/SoundTemplate.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

namespace {

// A game dialog as the game's own ones are made: created from a layout
// under "game/json/", added at z 9999 and shown with the zoom animation.
class TestGameDialog : public FBModalDialog {
public:
    // A failed init is reported as null, and the half-built object is deleted by hand because it
    // has not yet been handed to the autorelease pool. After autorelease the caller does not own
    // the dialog; it lives on only if something retains it, such as the parent it is added to.
    static TestGameDialog* create(const std::string& path) {
        auto* dialog = new TestGameDialog();
        if (!dialog->init(path)) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
    static TestGameDialog* showDialog(engine::Node* parent, const std::string& file) {
        TestGameDialog* dialog = create("game/json/" + file);
        // Leaves before the parent is touched, so a layout that cannot be loaded adds nothing to
        // the scene.
        if (!dialog) return nullptr;
        parent->addChild(dialog, 9999);
        dialog->show(KTModalDialogAnimationZoom);
        return dialog;
    }
};

// World points of the buttons of "test_dialog.json" (a 400x300 layout
// centred on the 768x1024 window at scale 1).
constexpr float kCloseX = 564, kCloseY = 642;
// The layout covers x 184 to 584 and y 362 to 662, which puts this button at (200, 50) inside it
// and the close button at (380, 280). Both points hold only at scale 1.
constexpr float kConfirmX = 384, kConfirmY = 412;

// A running scene on a manual clock, the dialog layouts and the game's
// resources on the search path, and a recording audio backend.
class GameDialogTest : public ClockedSceneTest {
protected:
    GameDialogTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        // A static that outlives the test, so it is set at both ends; a touch id left by one test
        // would otherwise reach the next.
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        // Folders are searched in this order, so the test layouts are found before the game's
        // resources.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(YK_TEST_DATA_DIR) + "/dialog", std::string(YK_TEST_DATA_DIR) + "/layout", YK_RESOURCES_DIR});
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The pointer is taken before the move hands the backend to the engine. From then on it is
        // only borrowed and must not be used once the engine has ended.
        audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        YKUtils::resetSoundState();
        // Kept across tests on purpose of order: each test starts an hour after the start of the
        // one before, so times remembered in statics by an earlier test lie in the past.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        // One test raises this global factor. Left at 1.1, it would enlarge the dialogs of later
        // tests and move their buttons away from the fixed tap points.
        TO_SCALE_HEIGHT = 1.0f;
        ClockedSceneTest::TearDown();
        YKUtils::resetSoundState();
        // Ends only after the scene has been torn down, so sounds stopped or played on the way out
        // still find the backend.
        engine::AudioEngine::end();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    // The dialog of "test_dialog.json", open, recording its callbacks.
    TestGameDialog* openDialog() {
        TestGameDialog* dialog = TestGameDialog::showDialog(scene.get(), "test_dialog.json");
        if (!dialog) return nullptr;
        // Each callback writes down how often the button sound had played by the time it ran, so a
        // single string shows both that it was called and whether the sound came first.
        dialog->setOnCloseCallBack([this](FBModalDialog*) { calls.push_back("close plays " + playCount()); });
        dialog->setOnConfirmCallBack([this](FBModalDialog*) { calls.push_back("confirm plays " + playCount()); });
        // Lets the opening zoom finish, so that taps meet a dialog that is fully shown.
        run(0.6f);
        return dialog;
    }
    // Counts only "play" entries for the button sound; each match adds one because a true
    // condition converts to 1.
    std::string playCount() const {
        int plays = 0;
        for (const auto& op : audio->ops()) plays += op.op == "play" && endsWith(op.path, "sound/button.mp3");
        return std::to_string(plays);
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The length test comes first, since the subtraction would wrap around for a text shorter
        // than the ending.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    TempDir temp;
    engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(GameDialogTest, BuiltFromTheLayoutCentredOverTheMask) {
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 9999);
    EXPECT_TRUE(dialog->isShown());
    YKLayerJsonEx* layout = dialog->getLayerJson();
    ASSERT_EQ(dialog->getContentNode(), layout);
    EXPECT_EQ(layout->getPosition(), engine::Vec2(384, 512));
    // The position refers to the anchor point. If the anchor were ignored, the layout's corner
    // would sit at the centre of the window.
    EXPECT_FALSE(layout->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layout->getSubNode("close")->getTag(), KTToolbar::TAG_CLOSE);
    // The dialog has no back key handler of its own, which is why the key passes on to the scene.
    EXPECT_EQ(dialog->getBackKeyToolbar(), nullptr);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
}

TEST_F(GameDialogTest, CloseButtonPlaysTheButtonSoundFirstThenCloses) {
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Closing takes the dialog off its parent and drops that reference; this one keeps the object
    // alive for the checks that follow.
    engine::RefPtr<TestGameDialog> held(dialog);
    tap(kCloseX, kCloseY);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"close plays 1"});
    // The button is switched off within the click itself, and this is what makes the second tap
    // below harmless.
    EXPECT_FALSE(YKBase::convertToYKBase(dialog->getLayerJson()->getSubNode("close"))->isClickAble());

    tap(kCloseX, kCloseY); // during the close animation
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(playCount(), "1");
    run(0.7f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// The confirm button takes the same way out as the close button, but its callback sees a play
// count of 0.
TEST_F(GameDialogTest, ConfirmButtonRunsItsCallbackAndClosesWithoutTheSound) {
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<TestGameDialog> held(dialog);
    tap(kConfirmX, kConfirmY);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"confirm plays 0"});
    // After 0.5 s the content has shrunk to half size and is hidden. The dialog's removal is
    // checked 0.2 s later, 0.7 s after the tap.
    run(0.5f);
    EXPECT_FALSE(dialog->getContentNode()->isVisible());
    EXPECT_FLOAT_EQ(dialog->getContentNode()->getScaleX(), 0.5f); // the zoom close
    run(0.2f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// With no callbacks set, a click must skip them and still close. Each button gets a new dialog, as
// the previous one has left the scene.
TEST_F(GameDialogTest, ButtonsCloseWithoutCallbacks) {
    for (auto [x, y] : {std::pair{kCloseX, kCloseY}, std::pair{kConfirmX, kConfirmY}}) {
        TestGameDialog* dialog = TestGameDialog::showDialog(scene.get(), "test_dialog.json");
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<TestGameDialog> held(dialog);
        run(0.6f);
        tap(x, y);
        run(0.7f);
        EXPECT_EQ(dialog->getParent(), nullptr) << "button at " << x << "," << y;
    }
}

TEST_F(GameDialogTest, BackKeyDoesNotCloseAGameDialog) {
    // Stands in for the scene's own back key handler, added before the dialog opens. It must still
    // get the key while the dialog lies above it.
    KTToolbar* sceneBar = KTToolbar::createBackKey([this] { calls.push_back("scene back"); });
    scene->addChild(sceneBar);
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"scene back"});
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(GameDialogTest, MissingButtonSoundSkipsOnlyTheSound) {
    // Checked first because operator[] below would add a null row for a missing key.
    ASSERT_TRUE(SoundTemplate::isSoundKeyConfigured("Common:button"));
    // The row goes back into the table however the test ends.
    struct RowAway {
        SoundTemplate* row = SoundTemplate::mapdata["Common:button"];
        // The member initialiser has already saved the row when this body erases it; the other way
        // round there would be nothing left to save. The destructor also runs when an ASSERT
        // leaves the test early.
        RowAway() { SoundTemplate::mapdata.erase("Common:button"); }
        ~RowAway() { SoundTemplate::mapdata["Common:button"] = row; }
    } away;
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tap(kCloseX, kCloseY);
    // The callback still runs, with no sound before it, and the disabled content shows that
    // closing has begun.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"close plays 0"});
    EXPECT_FALSE(YKBase::convertToYKBase(dialog->getContentNode())->isEnabled());
}

// The close and confirm buttons are optional, so a layout without them still opens. A missing file
// makes init fail, which comes out of showDialog as null.
TEST_F(GameDialogTest, LayoutWithoutButtonsAndMissingLayout) {
    TestGameDialog* plain = TestGameDialog::showDialog(scene.get(), "plain_dialog.json");
    ASSERT_NE(plain, nullptr);
    run(0.6f);
    EXPECT_TRUE(plain->isShown());
    EXPECT_EQ(TestGameDialog::showDialog(scene.get(), "missing_dialog.json"), nullptr);
}

TEST_F(GameDialogTest, ContentScaledByTheScreenHeightFactorAndCentred) {
    // Set before the dialog is built. The 400 point wide layout then measures 440, and its middle
    // has to stay at (384, 512).
    TO_SCALE_HEIGHT = 1.1f;
    TestGameDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::Node* layout = dialog->getContentNode();
    EXPECT_FLOAT_EQ(layout->getScaleX(), 1.1f);
    const engine::Rect box = layout->getBoundingBox();
    EXPECT_NEAR(box.size.width, 440, 1e-3);
    EXPECT_NEAR(box.getMidX(), 384, 1e-3);
    EXPECT_NEAR(box.getMidY(), 512, 1e-3);
}

} // namespace
