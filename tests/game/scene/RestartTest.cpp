// The game scene's restart, its game-over dialog opening once, the pause
// button and the day check.
#include <algorithm>
#include <ctime>

#include "Classes/dialogs/GameOverDialog.h"
#include "GameSceneFixture.h"
#include "Classes/scenes/GameState.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/dialogs/SettingDialog.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"

namespace {

constexpr int kReplyInterstitialClosed = 120;
constexpr int kReplyInterstitialFailed = 121;

// `rfind` from position 0 can match only at the start of the line. Callers end the prefix with a
// space, so that "void 31 " does not match a request numbered 310.
bool hasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// A reply the Java side sends on its own, through the native callback.
void reply(int action) {
    JNIEnv* env = engine::jni::getEnv();
    jstring text = env->NewStringUTF("");
    Java_yk_utils_YKUtils_cppcallback(env, nullptr, 0, text, action);
    // The call comes from native code, so no return to Java would release the local reference.
    env->DeleteLocalRef(text);
}

// Asks for the check whether a piece still fits without having to drop one first.
void checkCanPut() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(BlockLayer::kCheckCanPutEvent);
}

// A tutorial step of the given type, for the pause button.
class TutorialStepState : public GameState {
public:
    explicit TutorialStepState(int type) : _type(type) {}
    // The new state belongs to the autorelease pool, so whoever keeps it must retain it.
    static TutorialStepState* create(int type) {
        auto* state = new TutorialStepState(type);
        state->autorelease();
        return state;
    }
    int getGameStateType() const override { return _type; }

private:
    int _type;
};

// Epoch milliseconds of noon UTC on the day.
int64_t noonOf(int year, int month, int day) {
    std::tm t{};
    // `tm` counts years from 1900 and months from 0: 1 February 2027 becomes year 127, month 1,
    // day 1.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // Noon keeps the same calendar date in any time zone less than 12 hours from UTC, so the tests
    // do not depend on the machine's zone.
    t.tm_hour = 12;
    return static_cast<int64_t>(timegm(&t)) * 1000;
}

} // namespace

// The rows pin down three choices. An ended game is reported when the restart comes from the pause
// dialog and at least one game was counted. The rating request comes at 5 games if not shown
// before, from either dialog. The interstitial needs the pause dialog and 2 games, and gives way
// to the rating request.
TEST_F(GameSceneTest, RestartByRows) {
    struct Case {
        int games;  // "totalGame" when the restart begins
        bool rated; // "first_rate_show" set
        bool fromPause;
        bool interstitial;
        bool rating;
        bool reported;
    };
    const std::vector<Case> cases = {
        {0, false, true, false, false, false},  {1, false, true, false, false, true},
        {1, false, false, false, false, false}, {2, false, true, true, false, true},
        {2, false, false, false, false, false}, {5, true, true, true, false, true},
        {5, true, false, false, false, false},  {5, false, true, false, true, true},
        {5, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("games " + std::to_string(c.games) + (c.rated ? ", rated" : "") +
                     (c.fromPause ? ", from the pause dialog" : ", from the game-over dialog"));
        // The first pass undoes gtest's own `SetUp`, and gtest's final `TearDown` pairs with the
        // last one here, so each row gets a new world.
        TearDown();
        SetUp();
        P002* scene = startScene();
        ASSERT_NE(scene, nullptr);
        run(1.2f);
        // Puts a cell on (3, 3) and a point on the score, so that the checks for an empty board
        // and a zero score below have something to detect.
        drop(inSlot(1), 3, 3);
        engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
        // Written after the start and the drop, so that nothing they do can alter the row's
        // numbers.
        store->setIntegerForKey("totalGame", c.games);
        store->setIntegerForKey("first_rate_show", c.rated ? 1 : 0);
        MapManager::getInstance()->setChartBoostType(1);
        // Discards what the start and the drop sent; the list taken after `resetGame` then holds
        // the restart's requests alone.
        takeRequests();

        scene->resetGame(c.fromPause);
        // No frame runs in between, so the requests must go out within `resetGame` itself.
        const std::vector<std::string> requests = takeRequests();
        EXPECT_EQ(hasPrefix(requests, "void 31 "), c.interstitial);
        EXPECT_EQ(MapManager::getInstance()->getChartBoostType(), c.interstitial ? 4 : 1);
        EXPECT_EQ(hasPrefix(requests, "void 22 "), c.rating);
        EXPECT_EQ(mentions(requests, "Played game"), c.reported);
        EXPECT_EQ(mentions(requests, "Final Score"), c.reported);
        EXPECT_TRUE(hasPrefix(requests, "void 123 ")); // the return reminders again

        // Whatever the row: a new game, counted, on an empty board.
        EXPECT_EQ(PUtils::getGameTimeNumber(), c.games + 1);
        EXPECT_EQ(scene->getGameScoreNum(), 0);
        EXPECT_EQ(scene->getScoreLabel()->getString(), "0");
        EXPECT_FALSE(scene->getIsNewRecord());
        EXPECT_EQ(MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(3, 3)), nullptr);
        EXPECT_EQ(scene->getBlockInitTime(), 1);
        std::vector<int> numbers = trayNumbers();
        // The seeded shuffle decides which slot gets which piece; only the set of numbers matters
        // here.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(savePath()));
    }
}

TEST_F(GameSceneTest, RestartReportsTheEndedGameWithItsScore) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(1.2f);
    drop(inSlot(1), 3, 3);
    drop(inSlot(2), 5, 3);
    // `RestartByRows` shows that with a count of 0 the ended game is left out of the reports.
    engine::KeyValueStore::getInstance()->setIntegerForKey("totalGame", 1);
    scene->resetGame(true);
    const std::vector<std::string> events = tracking->waitForEvents(3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "levelStart");
    // Index 11 is where the second number starts, so the cut falls at the space behind it. A score
    // of 25 would stay "levelEnd 2 25" and fail, where a plain prefix check would let it pass.
    EXPECT_EQ(events[1].substr(0, events[1].find(' ', 11)), "levelEnd 2 2");
    EXPECT_EQ(events[2], "levelStart");
}

// Each row starts one game, triggers the fit check once and then watches 10 s of frames, noting
// when a dialog first appears and how many are there at the end.
TEST_F(GameSceneTest, GameOverDialogOpensExactlyOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> javaSide;
        bool gameOver;               // no piece fits: the sequence runs
        float opensAt;               // seconds after the check; < 0: never
        std::vector<int> ownReplies; // replies the Java side sends on its own at 1 s
    };
    const std::vector<Case> cases = {
        {"no interstitial ready", {{"ret.118", "0"}}, true, 2.0f, {}},
        {"no network", {{"ret.64", "N"}}, true, 2.0f, {}},
        {"interstitial closes before 5 s", {}, true, 3.5f, {}},
        {"interstitials failing", {{"ads.fail", "1"}}, true, 2.0f, {}},
        {"interstitial closes after 5 s",
         {{"delay.interstitial.start", "6000"}, {"delay.interstitial.end", "6500"}},
         true,
         7.0f,
         {}},
        {"stale close mid-game", {}, false, -1.0f, {kReplyInterstitialClosed}},
        {"stray failure mid-game", {}, false, -1.0f, {kReplyInterstitialFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const auto& [key, value] : c.javaSide) java_side::setProperty(key, value);
        // With no free tile the one-cell piece fits nowhere and the game ends; with (5, 6) free it
        // still fits and the game goes on.
        const std::vector<std::pair<int, int>> free =
            c.gameOver ? std::vector<std::pair<int, int>>{} : std::vector<std::pair<int, int>>{{5, 6}};
        P002* scene = startOnBoard(free, {{"Shape001", 2, 1}});
        ASSERT_NE(scene, nullptr);
        MapManager::getInstance()->setChartBoostType(1); // as left by an earlier game over
        checkCanPut();
        float openedAt = -1.0f;
        // The latest expected opening is at 7 s, which leaves 3 s for a second dialog to show up
        // in the count.
        for (int frame = 1; frame <= 500; ++frame) { // 10 s
            if (frame == 50) {
                for (int action : c.ownReplies) reply(action);
            }
            run(kFrame);
            // Keeps the first sighting only: a dialog first seen in frame 100 gives 2.0 s. If none
            // appears the value stays -1, which also fails the time check below.
            if (openedAt < 0 && openDialogs() > 0) openedAt = frame * kFrame;
        }
        EXPECT_EQ(openDialogs(), c.opensAt < 0 ? 0 : 1);
        if (c.opensAt >= 0) {
            EXPECT_NEAR(openedAt, c.opensAt, 0.2f);
        }
        EXPECT_EQ(scene->getIsGameOver(), c.opensAt >= 0);
        // A game that goes on keeps its save.
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(savePath()), c.opensAt < 0);
    }
}

TEST_F(GameSceneTest, PauseButtonOpensThePauseDialogExceptInTheFirstTwoTutorialSteps) {
    struct Case {
        int stateType;
        bool opens;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE("state type " + std::to_string(c.stateType));
        TearDown();
        SetUp();
        P002* scene = startScene();
        ASSERT_NE(scene, nullptr);
        // Type 0 stands for play without a tutorial step, so the scene keeps the state it started
        // with.
        if (c.stateType != 0) scene->setGameState(TutorialStepState::create(c.stateType));
        engine::Node* pause = scene->getPauseButton();
        const engine::Vec2 at = pause->getParent()->convertToWorldSpace(pause->getPosition());
        down(0, at.x, at.y);
        up(0, at.x, at.y);
        run(0.1f);
        int dialogs = 0;
        for (engine::Node* child : scene->getChildren()) dialogs += dynamic_cast<SettingDialog*>(child) != nullptr;
        EXPECT_EQ(dialogs, c.opens ? 1 : 0);
        // The click sound shows whether the button itself took the touch, apart from whether a
        // dialog followed.
        EXPECT_EQ(plays("button.mp3"), c.opens ? 1 : 0);
    }
}

// Only a step of exactly one calendar day forward is stored, also across a month's end where the
// day number falls from 31 to 1. In the other rows the saved text must stay as it was.
TEST_F(GameSceneTest, DayCheckStoresANewDayAndNothingElse) {
    struct Case {
        const char* name;
        int64_t saved;
        int64_t today;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"31st to 1st", noonOf(2027, 1, 31), noonOf(2027, 2, 1), true},
        {"one day on", noonOf(2027, 1, 14), noonOf(2027, 1, 15), true},
        {"two days on", noonOf(2027, 1, 13), noonOf(2027, 1, 15), false},
        {"clock gone back", noonOf(2027, 1, 20), noonOf(2027, 1, 15), false},
        {"same day", noonOf(2027, 1, 15), noonOf(2027, 1, 15), false},
        {"damaged saved date", 0, noonOf(2027, 1, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        P002* scene = startScene();
        ASSERT_NE(scene, nullptr);
        // A saved time of 0 marks the damaged row: "2027" is written directly, too short for the
        // eight digits of a date such as "20270309".
        if (c.saved == 0) {
            engine::KeyValueStore::getInstance()->setStringForKey("intoGameLocalTime", "2027");
        } else {
            // `saveLocalTime` writes the date of the current clock, so the clock visits the saved
            // day first and moves to today afterwards.
            clock.set(c.saved);
            PUtils::saveLocalTime();
        }
        // Read back rather than computed, so the comparison also holds for the damaged text.
        const std::string saved = PUtils::getSavedLocalTime();
        clock.set(c.today);
        scene->checkDayChange();
        EXPECT_EQ(PUtils::getSavedLocalTime(), c.stored ? YKUtils::getSystemYMD() : saved);
    }
}

TEST_F(GameSceneTest, DayCheckRunsEverySixtySeconds) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    clock.set(noonOf(2027, 3, 9));
    PUtils::saveLocalTime();
    clock.set(noonOf(2027, 3, 10));
    // The frame run by `startScene` counts too: the scene has run 59.02 s here and 60.12 s after
    // the next run, on either side of the 60 s mark. The clock moves with the frames but stays far
    // from midnight.
    run(59.0f);
    EXPECT_EQ(PUtils::getSavedLocalTime(), "20270309");
    run(1.1f);
    EXPECT_EQ(PUtils::getSavedLocalTime(), "20270310");
}

TEST_F(GameSceneTest, PauseDialogRefreshRestartsTheGameFromPause) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(1.2f);
    drop(inSlot(1), 3, 3);
    // Read after the start, so the test needs only the difference made by the restart and not the
    // absolute count.
    const int games = PUtils::getGameTimeNumber();
    engine::Node* pause = scene->getPauseButton();
    const engine::Vec2 at = pause->getParent()->convertToWorldSpace(pause->getPosition());
    down(0, at.x, at.y);
    up(0, at.x, at.y);
    // Gives the dialog time to open before its button is touched.
    run(0.6f);
    // "refresh" of the 560 x 620 pause layout, centred on the window.
    down(0, kWidth / 2, kHeight / 2 - 310 + 260);
    // The layout's lower edge is at 681.5 - 310 = 371.5 and the button 260 above it, so the touch
    // lands on (384, 631.5). No frame follows, so the restart must be complete when the finger
    // lifts.
    up(0, kWidth / 2, kHeight / 2 - 310 + 260);
    EXPECT_EQ(PUtils::getGameTimeNumber(), games + 1);
    EXPECT_EQ(scene->getGameScoreNum(), 0);
    EXPECT_EQ(MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(3, 3)), nullptr);
    // The drop had used up one piece, so three means the tray was dealt anew.
    EXPECT_EQ(scene->getBlockVector().size(), 3u);
}
