// The not-enough-gold dialog through the stand-in Java side: its video
// button asks for a rewarded video at most once per 500 ms, each request
// takes the next lock key, and without network or video a message box says
// why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/GameScale.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/dialogs/LesGoldDialog.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKBridgeCallback.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

namespace {

class JavaSideEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The native callback is handed over as a plain pointer, so the compiler can't check its
        // signature against what the Java side calls.
        ASSERT_TRUE(java_side::startJvm(reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)));
    }
    void TearDown() override { emptyTable<FontsTemplate>(); }
};
// Registered during static initialisation, so the Java side is up before the first test runs.
// GoogleTest owns the environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JavaSideEnvironment);

// The 560 x 520 layout is centred on the 768 x 1024 window at scale 1, so
// its origin is (104, 252); "video" is at (280, 120) in it.
constexpr float kVideoX = 384, kVideoY = 372;

// Message boxes go out with no answer expected; a video start carries no text.
const std::string kNoNetwork = "callback 7 -1 Message|No network connection. Please try again later.";
const std::string kPlay = "void 51 0 ";
const std::string kNoVideo = "callback 7 -1 Message|No video is ready yet. Please try again later.";

class LesGoldDialogTest : public ClockedSceneTest {
protected:
    LesGoldDialogTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        TO_SCALE_HEIGHT = 1.0f;
        // This touch id is global and would otherwise carry over from one test to the next. It is
        // set back to -1 both before and after each test.
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
        java_side::reset();
        // A new hour per test: the click throttle sees a fresh start.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        ClockedSceneTest::TearDown();
        java_side::reset();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }
    // Waits 0.6 s for the dialog to open before a test taps it. Null is returned at once, for the
    // caller to check.
    LesGoldDialog* openDialog() {
        LesGoldDialog* dialog = LesGoldDialog::showDialog(scene.get());
        if (dialog) run(0.6f);
        return dialog;
    }
    void tapVideo() {
        down(0, kVideoX, kVideoY);
        up(0, kVideoX, kVideoY);
    }
    // The messages and video starts since the last call.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> requests;
        const int n = java_side::recordedCount();
        // `taken` remembers how far the record has been read, so each line is handed out at most
        // once. Lines of other kinds are passed over for good.
        for (; taken < n; ++taken) {
            const std::string line = java_side::recordedAt(taken);
            if (line.rfind("callback 7 ", 0) == 0 || line.rfind("void 51 ", 0) == 0) requests.push_back(line);
        }
        return requests;
    }

    TempDir temp;
    int taken = 0;
};

TEST_F(LesGoldDialogTest, TheVideoButtonSaysWhyNoVideoPlays) {
    struct Case {
        const char* what;
        const char* network;
        const char* ready;
        bool plays;
        std::string message;
    };
    // The second row fixes the order of the checks: with neither network nor video, the message is
    // about the network.
    const Case cases[] = {
        {"no network", "N", "1", false, kNoNetwork},
        {"no network and no video", "N", "0", false, kNoNetwork},
        {"no video ready", "Y", "0", false, kNoVideo},
        {"a video ready", "Y", "1", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java_side::reset();
        // The reset above starts the record afresh, so the reading position has to go back too.
        // Left at its old value, it would make takeRequests skip the first new lines.
        taken = 0;
        java_side::setProperty("ret.64", c.network);
        java_side::setProperty("ret.52", c.ready);
        // Read before the tap, because the tap uses this key up.
        const std::string lockKey = PUtils::nextFreeVideoLockKey();
        LesGoldDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        tapVideo();
        const std::vector<std::string> expected = {c.plays ? kPlay : c.message};
        EXPECT_EQ(takeRequests(), expected);
        if (c.plays) {
            // Checked only when a video starts, since the other rows ask for none and so have no
            // reward key to compare.
            EXPECT_EQ(YKUtils::getLastRewardVideoLockKey(), lockKey);
        }
        // substr(5) drops the word "video", so after "video3" the next free key has to be
        // "video4". This holds for every row, also when only a message was shown.
        EXPECT_EQ(PUtils::nextFreeVideoLockKey(), "video" + std::to_string(std::stoi(lockKey.substr(5)) + 1));
        dialog->removeFromParent();
        // Past the bridge's own 2 s guard against a second video start.
        clock.advance(3000);
    }
}

TEST_F(LesGoldDialogTest, TheVideoButtonIsThrottledToOneRequestPer500Ms) {
    java_side::setProperty("ret.64", "N");
    ASSERT_NE(openDialog(), nullptr);
    takeRequests();
    tapVideo();
    // The second tap comes 300 ms after the first and is dropped. The third comes after 600 ms and
    // gets through, so the wait counts from the last accepted request and not from the last tap.
    clock.advance(300);
    tapVideo();
    EXPECT_EQ(takeRequests().size(), 1u);
    clock.advance(300);
    tapVideo();
    EXPECT_EQ(takeRequests(), std::vector<std::string>{kNoNetwork});
}

TEST_F(LesGoldDialogTest, EveryRequestTakesTheNextLockKeyWhetherOrNotAVideoPlays) {
    java_side::setProperty("ret.64", "Y");
    java_side::setProperty("ret.52", "1");
    const std::string first = PUtils::nextFreeVideoLockKey();
    // The test counts on from whatever key is free now, so it doesn't depend on how many requests
    // were made before.
    const int n = std::stoi(first.substr(5));
    PUtils::playGetFreeVideo();
    EXPECT_EQ(YKUtils::getLastRewardVideoLockKey(), "video" + std::to_string(n));
    // The clock moves 3 s between requests, so that neither the 500 ms throttle nor the bridge's 2
    // s guard holds back the next one.
    clock.advance(3000);
    java_side::setProperty("ret.64", "N");
    PUtils::playGetFreeVideo();
    clock.advance(3000);
    java_side::setProperty("ret.64", "Y");
    PUtils::playGetFreeVideo();
    // The request without network used up n + 1 although it showed only a message, so the second
    // video gets n + 2.
    EXPECT_EQ(YKUtils::getLastRewardVideoLockKey(), "video" + std::to_string(n + 2));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{kPlay, kNoNetwork, kPlay}));
    EXPECT_EQ(PUtils::nextFreeVideoLockKey(), "video" + std::to_string(n + 3));
}

// A null parent is a permitted argument: the result is null, with nothing to attach the dialog to.
TEST_F(LesGoldDialogTest, NoParentNoDialog) { EXPECT_EQ(LesGoldDialog::showDialog(nullptr), nullptr); }

} // namespace
