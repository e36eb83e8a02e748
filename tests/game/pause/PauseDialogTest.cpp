// The pause dialog: a new game, continuing, the sound switch and the
// finger that points at "continue" after 10 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/dialogs/SettingDialog.h"
#include "Classes/scenes/P002.h"
#include "Classes/config/SoundTemplate.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

namespace {

// The tables the dialog reads live for the process; they go at its end.
class TablesEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        emptyTable<SoundTemplate>();
        emptyTable<FontsTemplate>();
    }
};
// This initialiser runs before main, so the environment is registered by the time the tests run.
// GoogleTest takes ownership of the pointer and deletes it, so nothing here may.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new TablesEnvironment);

// World points of the layout's nodes: the 560 x 620 layout is centred on
// the 768 x 1024 window at scale 1, so its origin is (104, 202).
constexpr float kX = 384;
// In layout coordinates these are 410, 260 and 130 above the origin: 612 - 202 = 410, for
// instance. kX is 104 + 280, the middle of the layout's width. All four move if the window size or
// the layout size changes.
constexpr float kSoundY = 612, kRefreshY = 462, kContinueY = 332;

// The game scene the dialog pauses, recording the restarts asked of it.
class RecordingGameScene : public P002 {
public:
    // The scene comes back autoreleased, so the caller must retain it, as the fixture does through
    // its RefPtr. The calls vector is only pointed to and has to outlive the scene.
    static RecordingGameScene* create(std::vector<std::string>* calls) {
        auto* scene = new RecordingGameScene(calls);
        scene->autorelease();
        return scene->init() ? scene : nullptr;
    }
    // The base version isn't called, so a restart only leaves an entry in the list and the scene
    // under the dialog stays as it was.
    void resetGame(bool fromPause) override { _calls->push_back(fromPause ? "reset from pause" : "reset"); }

private:
    explicit RecordingGameScene(std::vector<std::string>* calls) : _calls(calls) {}
    std::vector<std::string>* _calls;
};

class PauseDialogTest : public ClockedSceneTest {
protected:
    PauseDialogTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        // This static outlives a test. It is reset here and again in TearDown so that a touch left
        // over from one test can't reach the next.
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
        audio = recordingBackend();
        // The backend is shared by the whole run and its list still holds the plays of earlier
        // tests, so buttonSounds() subtracts this count.
        soundsAtStart = countButtonSounds();
        YKUtils::resetSoundState();
        // The controller forgets its keys with the sound layer's registrations.
        Common::sound.clearAllExcept(std::vector<std::string>{});
        // A new hour per test: the sound layer's throttles see a fresh start.
        static int64_t epochMs = 1'800'000'000'000;
        // The static keeps its value between tests: the first one runs at 1,800,003,600,000 ms,
        // the second 3,600,000 ms later, and so on.
        epochMs += 3'600'000;
        clock.set(epochMs);
        game = RecordingGameScene::create(&calls);
        ASSERT_NE(game, nullptr);
        scene->addChild(game);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, so game can still be
        // null here.
        if (game) game->removeFromParent();
        game = nullptr;
        ClockedSceneTest::TearDown();
        YKUtils::resetSoundState();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    // The dialog, open over the game scene.
    SettingDialog* openDialog(engine::Node* parent = nullptr) {
        SettingDialog* dialog = SettingDialog::showDialog(parent ? parent : game.get());
        // This lets the opening animation finish, so taps meet a settled dialog. Tests that
        // measure time must count these 0.6 s as already gone.
        if (dialog) run(0.6f);
        return dialog;
    }
    // One recording backend for the whole executable: the sound layer keeps
    // what it registered with the audio engine for the process's life.
    static engine::RecordingAudioBackend* recordingBackend() {
        // The lambda runs once, at the first call. The engine then owns the backend and this
        // pointer only observes it, so a test must not install another backend.
        static engine::RecordingAudioBackend* backend = [] {
            engine::AudioEngine::end();
            auto owned = std::make_unique<engine::RecordingAudioBackend>();
            engine::RecordingAudioBackend* raw = owned.get();
            engine::AudioEngine::setBackend(std::move(owned));
            return raw;
        }();
        return backend;
    }
    // Button sounds played since the test began.
    int buttonSounds() const { return countButtonSounds() - soundsAtStart; }
    int countButtonSounds() const {
        int plays = 0;
        for (const auto& op : audio->ops()) {
            const std::string end = "sound/button.mp3";
            // Each matching play adds 1. The length is tested first because size() - end.size() is
            // unsigned and would wrap for a shorter path, making compare() throw. Only the ending
            // is compared, so the folder in front of it doesn't matter.
            plays += op.op == "play" && op.path.size() >= end.size() &&
                     op.path.compare(op.path.size() - end.size(), end.size(), end) == 0;
        }
        return plays;
    }
    static std::string soundIcon(SettingDialog* dialog) {
        // The cast gives null when the node is missing or is no YKSprite; the text then makes the
        // comparison fail readably instead of crashing the test.
        auto* sprite = dynamic_cast<YKSprite*>(dialog->getLayerJson()->getSubNode("sound"));
        return sprite ? sprite->getSpriteFileName() : "no sound sprite";
    }

    TempDir temp;
    engine::RefPtr<RecordingGameScene> game;
    engine::RecordingAudioBackend* audio = nullptr;
    int soundsAtStart = 0;
};

TEST_F(PauseDialogTest, OpensOverTheSceneAtTheDialogLayer) {
    SettingDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), game.get());
    EXPECT_EQ(dialog->getLocalZOrder(), 9999);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->getBackKeyToolbar(), nullptr);
    EXPECT_EQ(soundIcon(dialog), SettingDialog::SOUND_ON_ICON);
}

TEST_F(PauseDialogTest, ContinueAndTapOutsideClose) {
    // The layout covers x 104 to 664 and y 202 to 822, so (20, 20) lies outside it. Both taps
    // close the dialog, but only the button makes a sound.
    for (auto [x, y] : {std::pair{kX, kContinueY}, std::pair{20.0f, 20.0f}}) {
        SettingDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // Closing takes the dialog out of its parent, which could destroy it. This reference keeps
        // it alive for the checks that follow.
        engine::RefPtr<SettingDialog> held(dialog);
        const int soundsBefore = buttonSounds();
        tap(x, y);
        run(0.7f);
        EXPECT_EQ(dialog->getParent(), nullptr) << "tap at " << x << "," << y;
        EXPECT_EQ(buttonSounds() - soundsBefore, x == kX ? 1 : 0) << "tap at " << x << "," << y;
    }
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PauseDialogTest, RefreshRestartsFromPauseOnceAndCloses) {
    SettingDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<SettingDialog> held(dialog);
    tap(kX, kRefreshY);
    // takeCalls() also empties the list, so the check after the second tap sees only what that tap
    // caused.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"reset from pause"});
    EXPECT_EQ(buttonSounds(), 1);
    tap(kX, kRefreshY); // during the close animation
    EXPECT_TRUE(takeCalls().empty());
    run(0.7f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(PauseDialogTest, RefreshOverAnotherParentOnlyCloses) {
    // The dialog hangs on the plain root scene here. The recording scene is still running beside
    // it, so a restart sent to it by mistake would show up in the list.
    SettingDialog* dialog = openDialog(scene.get());
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<SettingDialog> held(dialog);
    tap(kX, kRefreshY);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(buttonSounds(), 1);
    run(0.7f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(PauseDialogTest, SoundSwitchPersistsTheMuteAndKeepsTheDialogOpen) {
    SettingDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tap(kX, kSoundY);
    // The default is the opposite of the expected value, here and in the later check that expects
    // false, so a key that was never written fails the test.
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("isEffectMute", false));
    EXPECT_EQ(soundIcon(dialog), SettingDialog::SOUND_OFF_ICON);
    EXPECT_TRUE(dialog->isShown());

    // The stored mute is what a new dialog shows, after a restart too.
    YKUtils::resetSoundState();
    SettingDialog* second = openDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(soundIcon(second), SettingDialog::SOUND_OFF_ICON);
    // The second dialog has to be gone before the next tap, which is meant for the first one,
    // still open underneath.
    second->close(KTModalDialog::CLOSE_AS_OPENED);
    run(0.7f);

    tap(kX, kSoundY);
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->getBoolForKey("isEffectMute", true));
    EXPECT_FALSE(YKUtils::getIsEffectMute());
    EXPECT_EQ(soundIcon(dialog), SettingDialog::SOUND_ON_ICON);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PauseDialogTest, FingerTipPulsesBesideContinueAfterTenSeconds) {
    SettingDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    float waited = 0.0f; // since the dialog finished opening
    // The 12 s limit ends the loop if the finger never appears; the checks below then fail instead
    // of the test hanging.
    while (!dialog->getFingerTip() && waited < 12.0f) {
        run(0.05f);
        waited += 0.05f;
    }
    // The ten seconds count from showDialog(), and openDialog() has used 0.6 of them, which leaves
    // 9.4. The tolerance allows for about two steps of 0.05 s.
    EXPECT_NEAR(waited, 10.0f - 0.6f, 0.11f);
    YKSprite* tip = dialog->getFingerTip();
    ASSERT_NE(tip, nullptr);
    engine::Node* next = dialog->getLayerJson()->getSubNode("continue");
    EXPECT_EQ(tip->getParent(), next->getParent());
    EXPECT_EQ(tip->getPosition(), next->getPosition() + engine::Vec2(90, -90));
    EXPECT_EQ(tip->getLocalZOrder(), next->getLocalZOrder() + 1000);
    EXPECT_NE(tip->getActionByTag(SettingDialog::PULSE_ACTION_TAG), nullptr);

    // One cycle: three pulses to 1.1 in 0.9 s, then a rest of 3 s.
    std::vector<float> scales;
    // Entry i is the scale (i + 1) * 0.05 s after the finger was found. The 82 frames cover 4.1 s:
    // one cycle of 3.9 s and the first 0.2 s of the next.
    for (int frame = 0; frame < 82; ++frame) {
        run(0.05f);
        scales.push_back(tip->getScaleX());
    }
    int peaks = 0;
    // The first 20 samples reach to 1.0 s and so hold all three pulses. The limit lies just under
    // 1.1 to count the top of a pulse and not its slopes.
    for (size_t i = 0; i < 20; ++i) peaks += scales[i] > 1.09f;
    EXPECT_EQ(peaks, 3);
    // Samples 20 to 75 were taken from 1.05 s to 3.8 s, inside the rest that lasts from 0.9 s to
    // 3.9 s, with a margin at both ends.
    for (size_t i = 20; i < 76; ++i) EXPECT_FLOAT_EQ(scales[i], 1.0f) << "frame " << i;
    EXPECT_GT(scales[81], 1.03f); // the next cycle has begun

    run(20.0f);
    EXPECT_EQ(dialog->getFingerTip(), tip); // shown once
}

TEST_F(PauseDialogTest, ClosedWithinTenSecondsShowsNoFingerTip) {
    SettingDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<SettingDialog> held(dialog);
    run(5.0f);
    tap(kX, kContinueY);
    // The tap came 5.6 s after opening, so this run goes well past the ten-second mark at which an
    // open dialog would show the finger.
    run(10.0f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getFingerTip(), nullptr);
}

TEST_F(PauseDialogTest, MissingLayoutShowsNothing) {
    // Only the test's own temporary folder is searched now, so the layout can't be found. SetUp
    // puts the resource folder back for the next test.
    engine::FileUtils::getInstance()->setSearchPaths({temp.path()});
    EXPECT_EQ(SettingDialog::showDialog(game.get()), nullptr);
    for (engine::Node* child : game->getChildren()) EXPECT_EQ(dynamic_cast<SettingDialog*>(child), nullptr);
}

} // namespace
