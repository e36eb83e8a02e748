// The game-over dialog: the scores and their count-up, the new-record
// effect, the end-of-game analytics and the buttons' requests.
#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/Common.h"
#include "Classes/app/Gold.h"
#include "Classes/config/CommonTemplate.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/scenes/P002.h"
#include "Classes/stats/PUtils.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/game/GameWorldTest.h"

namespace {

using Lines = std::vector<std::string>;

// World points of the buttons: the 600 x 760 layout is centred on the
// 768 x 1024 window at scale 1, so its origin is (84, 132).
constexpr float kContinueX = 384, kContinueY = 422;
// Taking away the origin gives the places in the layout: x is 150, 300 and 450, and y is 130.
constexpr float kLikeX = 234, kShareX = 384, kRankX = 534, kRoundY = 262;
// The coin widget's place beside the score, and the video button's.
constexpr float kGoldX = 189, kVideoX = 579, kCoinRowY = 572;

constexpr int kActionTrackEvent = 44001;

// The game scene the dialog ends, with its flags and score taken from the
// test and its restarts and milestones recorded.
class RecordingGameScene : public P002 {
public:
    // The test and the scene share this record through a pointer, so a value the test changes is
    // seen by the scene's next getter call. The record must outlive the scene, and `calls` must
    // point to a list before a restart or milestone is recorded.
    struct Record {
        bool gameOver = false;
        bool newRecord = false;
        int score = 0;
        Lines* calls = nullptr;
    };
    // The scene is handed to the autorelease pool before init() runs, so a scene whose init fails
    // is still released by the pool while the caller gets null.
    static RecordingGameScene* create(Record* record) {
        auto* scene = new RecordingGameScene(record);
        scene->autorelease();
        return scene->init() ? scene : nullptr;
    }
    bool getIsGameOver() const override { return _record->gameOver; }
    void setIsGameOver(bool over) override { _record->gameOver = over; }
    bool getIsNewRecord() override { return _record->newRecord; }
    int getGameScoreNum() override { return _record->score; }
    // The two texts keep a restart from the pause menu apart from a plain one, so a test can check
    // which argument the dialog passed.
    void resetGame(bool fromPause) override { _record->calls->push_back(fromPause ? "reset from pause" : "reset"); }
    void statisFaceBookGameInformation() override { _record->calls->push_back("milestones"); }

private:
    explicit RecordingGameScene(Record* record) : _record(record) {}
    Record* _record;
};

class GameOverDialogTest : public GameWorldTest {
protected:
    GameOverDialogTest() : GameWorldTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        GameWorldTest::SetUp();
        // Being static, the time carries over from test to test, and each test starts an hour
        // after the one before. Times that an earlier test left in static state, such as the last
        // video request, are then long past.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
        // Set before the scene is created, since its overrides write through this pointer.
        record.calls = &calls;
        scene = RecordingGameScene::create(&record);
        ASSERT_NE(scene, nullptr);
        // The fixture's own `scene` hides the inherited one, so the running scene that serves as
        // parent has to be named with its class.
        RunningSceneTest::scene->addChild(scene);
    }
    void TearDown() override {
        // The pointer is null when SetUp stopped at its ASSERT. Dropping the scene here, before
        // the base TearDown, means that it goes while the base fixture is still set up.
        if (scene) scene->removeFromParent();
        scene = nullptr;
        GameWorldTest::TearDown();
    }

    // Runs 0.6 s after a successful open, enough to get past the open transition of 0.5 s. Null is
    // passed on without running any frame.
    GameOverDialog* openDialog() {
        GameOverDialog* dialog = GameOverDialog::showDialog(scene.get());
        if (dialog) run(0.6f);
        return dialog;
    }
    // A missing node or one that is not a label gives a "no label" text instead of a crash, so the
    // failing comparison names the node.
    static std::string text(GameOverDialog* dialog, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(dialog->getLayerJson()->getSubNode(name));
        return label ? label->getString() : "no label " + std::string(name);
    }
    RecordingGameScene::Record record;
    // These references let a test write `score = 12` and have the scene report it. They must stay
    // below `record`, because members are initialised in the order of their declaration.
    bool& gameOver = record.gameOver;
    bool& newRecord = record.newRecord;
    int& score = record.score;
    engine::RefPtr<RecordingGameScene> scene;
};

TEST_F(GameOverDialogTest, ScoreCountsUpToItsExactValue) {
    struct Case {
        int score;
        Lines shown; // the label's texts in order, from the open, frame by frame
    };
    // For 45 the twentieth step (to 40) and the exact value fall in the
    // same frame, so 40 is never drawn.
    const std::vector<Case> cases = {
        {0, {"0"}},
        {7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {45, {"0",  "2",  "4",  "6",  "8",  "10", "12", "14", "16", "18", "20",
              "22", "24", "26", "28", "30", "32", "34", "36", "38", "45"}},
    };
    // The label climbs by 1 for a score of 7 and by 2 for 45, so the last change drawn for 45 is
    // from 38 to 45.
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // The dialog opens only while the game is not yet over, and opening it sets the flag.
        // Without this line the second case would get null.
        gameOver = false;
        score = c.score;
        PUtils::saveGameMaxScore(120);
        GameOverDialog* dialog = GameOverDialog::showDialog(scene.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "best"), "120");
        // Read before the first frame, so the list starts with the text the dialog opens with.
        // After that only changes are added, which is why a score of 0 leaves a single entry.
        Lines shown{text(dialog, "score")};
        for (int frame = 0; frame < 200; ++frame) { // 4 s in steps of 0.02 s
            run(0.02f, 0.02f);
            if (text(dialog, "score") != shown.back()) shown.push_back(text(dialog, "score"));
        }
        EXPECT_EQ(shown, c.shown);
        // The next case has to start without the dialog of this one in the scene.
        dialog->removeFromParent();
    }
}

TEST_F(GameOverDialogTest, StarSoundStartsAfterTheWaitAndStopsAtTheEnd) {
    score = 3;
    GameOverDialog* dialog = GameOverDialog::showDialog(scene.get());
    ASSERT_NE(dialog, nullptr);
    // The checks bracket the sound: silent at 0.5 s, started by 1.1 s and stopped by 2.1 s, when
    // the label shows the exact score.
    run(0.5f); // the open transition
    EXPECT_EQ(soundOps("play", "sound/star.mp3"), 0);
    run(0.6f);
    EXPECT_EQ(soundOps("play", "sound/star.mp3"), 1);
    run(1.0f);
    EXPECT_EQ(soundOps("stop", "sound/star.mp3"), 1);
    EXPECT_EQ(text(dialog, "score"), "3");
}

TEST_F(GameOverDialogTest, NewRecordEffectOnlyOnANewRecord) {
    // The loop variable hides the fixture's `record`, so the flag is set through the `newRecord`
    // reference.
    for (bool record : {false, true}) {
        SCOPED_TRACE(record ? "new record" : "no record");
        gameOver = false;
        newRecord = record;
        // The count of sounds carries over from one round to the next, so each round compares with
        // its own starting value.
        const int recordSounds = soundOps("play", "sound/score.mp3");
        GameOverDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        engine::Node* badge = dialog->getLayerJson()->getSubNode("newrecord");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), record);
        EXPECT_EQ(soundOps("play", "sound/score.mp3") - recordSounds, record ? 1 : 0);
        int bursts = 0;
        for (engine::Node* child : dialog->getLayerJson()->getChildren()) {
            if (!dynamic_cast<engine::ParticleSystemQuad*>(child)) continue;
            ++bursts;
            EXPECT_EQ(child->getLocalZOrder(), 1000);
            // The effect and the badge are placed in the same coordinates only if they share a
            // parent. The loop looks at the layout's direct children, and the badge's position is
            // compared as it stands.
            EXPECT_EQ(child->getPosition(), badge->getPosition());
        }
        EXPECT_EQ(bursts, record ? 1 : 0);
        dialog->removeFromParent();
    }
}

TEST_F(GameOverDialogTest, OpeningMarksTheGameOverDeletesTheSaveAndSendsTheEndOfGame) {
    // The stored best, 300, is above the score of 250 set below, so this game ends without beating
    // it.
    PUtils::saveGameMaxScore(300);
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeStringToFile("<plist/>", files->writablePath() + "map_data.plist"));
    // Makes sure that the save is seen before the dialog opens. Otherwise the later check that it
    // is gone would pass without proving a deletion.
    ASSERT_TRUE(PUtils::isSavedPListData());
    PUtils::addGameTimeNumber(); // a new game: starts now, counters at 0
    PUtils::saveCostInGameTime(40);
    PUtils::saveOneGameCleanRowAndColoumNum(6);
    PUtils::saveHighTwoCleanNum(2);
    PUtils::saveCostTiledNumber(31);
    // Read before the dialog opens, because the "Played game" event is expected to carry the
    // number of the game that is just ending.
    const int games = PUtils::getGameTimeNumber();
    clock.advance(25'000);
    score = 250;
    GameOverDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(gameOver);
    EXPECT_FALSE(PUtils::isSavedPListData());
    EXPECT_EQ(takeCalls(), Lines{"milestones"});
    // The fields are best 300, score 250, time 65, then the counters 6, 2 and 31 saved above. The
    // time is the 40 s already stored plus the 25 s by which the clock moved on.
    EXPECT_EQ(tracking->waitForEvents(1), Lines{"levelEnd 300 250 65 6 2 31"});
    const std::string attribution = "void " + std::to_string(kActionTrackEvent) + " 0 ";
    EXPECT_EQ(takeRequests(),
              (Lines{attribution + "event:Played game;type:s_Played game;number:i_" + std::to_string(games),
                     attribution + "event:Final Score;type:s_Final Score;score:i_250"}));

    // Shown once per game.
    EXPECT_EQ(GameOverDialog::showDialog(scene.get()), nullptr);
}

TEST_F(GameOverDialogTest, ButtonsAndTheirRequests) {
    score = 12;
    GameOverDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Continue makes the dialog leave its parent. Without this reference it could be destroyed
    // then, and the getParent() call at the end would read freed memory.
    engine::RefPtr<GameOverDialog> held(dialog);
    // Lets the count-up finish. The requests and calls made by the opening are then taken away, so
    // the lists below hold only what the taps cause.
    run(2.0f);
    takeRequests();
    takeCalls();
    const int sounds = soundOps("play", "sound/button.mp3");

    // The rank button plays the click sound but sends no request, so the sound count is the proof
    // that the tap reached it.
    tap(kRankX, kRoundY);
    EXPECT_EQ(soundOps("play", "sound/button.mp3") - sounds, 1);
    EXPECT_TRUE(takeRequests().empty());

    tap(kLikeX, kRoundY);
    const std::string store = CommonTemplate::Tem("Google:THIS_APP_STORE_URL")->value;
    // One tap on the like button sends two requests in this order: the store address from the
    // config table, then the tracking event.
    EXPECT_EQ(takeRequests(), (Lines{"void 1 0 " + store, "void " + std::to_string(kActionTrackEvent) +
                                                              " 0 event:Click review;type:s_Click review"}));

    tap(kShareX, kRoundY);
    // No picture has been written in this test, so the request carries the bare file name. Compare
    // the next test, where it carries the full path.
    EXPECT_EQ(takeRequests(), Lines{"void 8 0 share-app-id|share.png|Beat my score!"});
    // Three taps so far, rank, like and share, each with one click sound.
    EXPECT_EQ(soundOps("play", "sound/button.mp3") - sounds, 3);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(takeCalls().empty());

    tap(kContinueX, kContinueY);
    // Plain "reset" means that the dialog passed false for `fromPause`.
    EXPECT_EQ(takeCalls(), Lines{"reset"});
    tap(kContinueX, kContinueY); // closing: the new game starts once
    tap(kShareX, kRoundY);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(takeRequests().empty());
    // Gives the close transition time to end, after which the dialog has removed itself from the
    // scene.
    run(0.7f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(GameOverDialogTest, SharesTheWrittenScorePictureWhenThereIsOne) {
    const std::string written = files->writablePath() + "share.png";
    // The file only has to exist: its content is the word "picture" and is no real image.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("picture", written));
    GameOverDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    takeRequests();
    tap(kShareX, kRoundY);
    EXPECT_EQ(takeRequests(), Lines{"void 8 0 share-app-id|" + written + "|Beat my score!"});
}

TEST_F(GameOverDialogTest, WithoutCoinsTheCardShowsNeitherTheCoinPlaceNorTheVideoButton) {
    java_side::setProperty("ret.64", "N");
    GameOverDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    YKLayerJsonEx* layout = dialog->getLayerJson();
    // Both nodes must be in the layout, so that the checks below prove they are hidden and not
    // merely absent. The last tap then shows that the hidden video button does not react.
    ASSERT_NE(layout->getSubNode("gold_1"), nullptr);
    ASSERT_NE(layout->getSubNode("viedo"), nullptr);
    EXPECT_FALSE(layout->getSubNode("gold_1")->isVisible());
    EXPECT_FALSE(layout->getSubNode("viedo")->isVisible());
    takeRequests();
    tap(kVideoX, kCoinRowY);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(GameOverDialogTest, CoinsPutTheWidgetInTheCoinPlaceAndTheVideoButtonAsksForAVideo) {
    // Stored before the dialog builds its coin widget, whose label is expected to start at this
    // balance.
    engine::KeyValueStore::getInstance()->setIntegerForKey("gold", 35);
    java_side::setProperty("ret.64", "N");
    GameOverDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The widget takes over the parent, z-order and position of the "gold_1" node and that node is
    // hidden, so the layout file decides where the coins appear.
    dialog->initGold();
    run(0.1f);
    YKLayerJsonEx* layout = dialog->getLayerJson();
    engine::Node* place = layout->getSubNode("gold_1");
    Gold* gold = dialog->getGold();
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(place->isVisible());
    EXPECT_EQ(gold->getParent(), place->getParent());
    EXPECT_EQ(gold->getLocalZOrder(), place->getLocalZOrder());
    EXPECT_EQ(gold->getPosition(), place->getPosition());
    EXPECT_EQ(gold->getLayerLabel()->getString(), "35");
    // The centred row sits on the place: the coin icon left of its middle.
    const engine::Vec2 coin = gold->getGoldWorldPoint();
    EXPECT_LT(coin.x, kGoldX);
    EXPECT_NEAR(coin.y, kCoinRowY, 1.0f);
    EXPECT_TRUE(layout->getSubNode("viedo")->isVisible());

    // Without network each request the throttle lets through shows its message box.
    const auto messageBoxes = [] {
        int n = 0;
        // rfind with position 0 matches only at the start of the line, so this is a prefix test.
        // Each match adds true, that is 1.
        for (int i = 0; i < java_side::recordedCount(); ++i) n += java_side::recordedAt(i).rfind("callback 7 ", 0) == 0;
        return n;
    };
    const auto tapVideo = [this] {
        down(0, kVideoX, kCoinRowY);
        up(0, kVideoX, kCoinRowY);
    };
    const int before = messageBoxes();
    tapVideo();
    EXPECT_EQ(messageBoxes(), before + 1);
    clock.advance(200);
    tapVideo();
    EXPECT_EQ(messageBoxes(), before + 1) << "within 500 ms of the last request";
    // Now 600 ms after the first request. The blocked tap at 200 ms must not have restarted the
    // wait, since only 400 ms have passed from there and the request would be held back again.
    clock.advance(400);
    tapVideo();
    EXPECT_EQ(messageBoxes(), before + 2);
}

TEST_F(GameOverDialogTest, MissingLayoutShowsNothing) {
    // Replaces the game's resources altogether, so the dialog's layout can't be found there.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/layout"});
    EXPECT_EQ(GameOverDialog::showDialog(scene.get()), nullptr);
    // A failed open must leave the game as it was: the flag stays false and no half-built dialog
    // hangs in the scene.
    EXPECT_FALSE(gameOver);
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<GameOverDialog*>(child), nullptr);
}

} // namespace
