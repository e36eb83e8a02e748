// Replies from the Java side through the bridge's native callback: what each
// does at once, what it posts 0.1 s later, and the held callback.
#include <functional>

#include "BridgeFixture.h"
#include "bridge/YKBridgeEvent.h"
#include "bridge/YKUtilsTimer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"

namespace {

// What a listener heard: the event, its data read as text and as integer.
struct Heard {
    std::string name;
    std::string text;
    // The same event data is read twice, as text and as a number: "12x" gives 12, while "b" gives
    // 0.
    int number;
    bool operator==(const Heard& o) const { return name == o.name && text == o.text && number == o.number; }
};
// GoogleTest finds this operator through the argument's namespace and uses it to print both lists
// when a comparison fails; without it a Heard would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << "{" << h.name << ", \"" << h.text << "\", " << h.number << "}";
}

// Only the events named here are recorded. One that is missing from the list would go unnoticed,
// even in a case that expects silence.
const char* const kListened[] = {"ktGetFreeRewardNotif",
                                 "_ktGetFreeStartedYKBase",
                                 "ktGetFreeStartedNotif",
                                 "ktGetFreeClosedNotif",
                                 "ktMoreGameEvent",
                                 "ktOfferwallNotifi",
                                 "ktInterstitialStartedNotif",
                                 "ktInterstitialClosedNotif",
                                 "ktInterstitialFailNotif",
                                 "ktAdsClick",
                                 "a",
                                 "fromJava"};

// Adds two records to BridgeTest: heard takes the listened events in order of arrival, and calls
// takes the value and text given to the callback that holdRecorder installs.
class RepliesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        listen();
    }
    // Director::reset drops every listener.
    void listen() {
        // Runs in SetUp and again after each Director::reset in the table test. Calling it twice
        // without a reset in between would add a second set of listeners.
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const char* name : kListened) {
            dispatcher->addCustomEventListener(name, [this](engine::EventCustom* e) {
                heard.push_back({e->getEventName(), yk_bridge_event::text(e), yk_bridge_event::integer(e)});
            });
        }
    }
    void TearDown() override {
        // Replies such as 94 leave the sound paused, so it is resumed before the base fixture is
        // taken down.
        YKUtils::resumeGameSound();
        BridgeTest::TearDown();
    }
    void holdRecorder() {
        YKUtils::callaction_void_callback(
            3, 0, "", [this](int value, const std::string& text) { calls.emplace_back(value, text); });
    }

    std::vector<Heard> heard;
    std::vector<std::pair<int, std::string>> calls;
};

// After one frame a post is still waiting, which lets a test check both sides of the delay. Being
// 1/16, the value adds up in float without rounding.
constexpr float kFrame = 0.0625f; // two frames pass the 0.1 s of a posted event

} // namespace

// Takes each case through one cycle: reset, set the state, reply, check at once, then run two
// frames and expect the posts on the second but not on the first. The cases share the Director,
// the sound and the clock, so the loop renews that state before each reply.
TEST_F(RepliesTest, EachReplyActsAtOnceAndPostsItsEvents) {
    struct ReplyCase {
        int value;
        const char* text;
        int action;
        std::function<void()> before;      // state the reply acts on
        std::function<void()> immediately; // checks right after the reply
        std::vector<Heard> atOnce;         // dispatched inside the reply
        std::vector<Heard> posted;         // dispatched 0.1 s later
    };
    auto stopped = [] { EXPECT_TRUE(engine::Director::getInstance()->isAnimationStopped()); };
    auto silent = [] { EXPECT_EQ(engine::AudioEngine::getAllVolume(), 0.0f); };
    auto audible = [] { EXPECT_EQ(engine::AudioEngine::getAllVolume(), 1.0f); };
    auto running = [=] {
        EXPECT_FALSE(engine::Director::getInstance()->isAnimationStopped());
        audible();
    };
    // Sets up what a started ad leaves behind, paused sound and a stopped animation, so that the
    // closing replies 55 and 120 have something to undo.
    auto adShowing = [] {
        YKUtils::pauseGameSound();
        engine::Director::getInstance()->stopAnimation();
    };
    auto nothing = [] {};
    // With action 56 only the first comma divides the text: "a,b,c" dispatches "a" with "b,c", and
    // "a," dispatches "a" with no text. A text without a comma, without a name before it, or null
    // dispatches nothing.
    const ReplyCase cases[] = {
        // A memory warning names no event, whatever the action says.
        {15, "a,b", 56, nothing, nothing, {}, {}},
        {0, "a,b", 56, nothing, nothing, {{"a", "b", 0}}, {}},
        {0, "a,", 56, nothing, nothing, {{"a", "", 0}}, {}},
        {0, "a,b,c", 56, nothing, nothing, {{"a", "b,c", 0}}, {}},
        {0, ",a", 56, nothing, nothing, {}, {}},
        {0, "a", 56, nothing, nothing, {}, {}},
        {0, nullptr, 56, nothing, nothing, {}, {}},
        // An event the bridge itself posts with an integer, named by Java
        // with a text: listeners still read it safely.
        {0, "ktGetFreeRewardNotif,12x", 56, nothing, nothing, {{"ktGetFreeRewardNotif", "12x", 12}}, {}},
        {0, "ktMoreGameEvent,", 56, nothing, nothing, {{"ktMoreGameEvent", "", 0}}, {}},
        {0, "", 16, nothing, [] { EXPECT_TRUE(engine::Director::getInstance()->isEnding()); }, {}, {}},
        {5,
         "r",
         53,
         [] { YKUtils::playGetFreeRewardVideo("lock"); },
         [] { EXPECT_TRUE(YKUtils::isGetFreeUnlocked("lock")); },
         {},
         {{"ktGetFreeRewardNotif", "5", 5}}},
        {5,
         "r",
         53,
         [] {
             // Drops the unlock made by the case above, so the check after the reply sees only
             // what this reply does.
             YKUtils::clearGetFreeUnlocked();
             YKUtils::playGetFreeRewardVideo("");
         },
         [] { EXPECT_FALSE(YKUtils::isGetFreeUnlocked("")); },
         {},
         {{"ktGetFreeRewardNotif", "5", 5}}},
        {0,
         "v",
         54,
         nothing,
         [=] {
             stopped();
             silent();
         },
         {},
         {{"_ktGetFreeStartedYKBase", "", 0}, {"ktGetFreeStartedNotif", "v", 0}}},
        {0, "v", 55, adShowing, running, {}, {{"ktGetFreeClosedNotif", "v", 0}}},
        {0, "", 68, nothing, nothing, {}, {{"ktMoreGameEvent", "show", 0}}},
        {0, "", 69, nothing, nothing, {}, {{"ktMoreGameEvent", "close", 0}}},
        {0, "", 70, nothing, nothing, {}, {{"ktMoreGameEvent", "selected", 0}}},
        {0, "", 76, [] { YKUtils::pauseGameSound(); }, audible, {}, {}},
        {0, "", 95, [] { YKUtils::pauseGameSound(); }, audible, {}, {}},
        {0, "", 94, nothing, silent, {}, {}},
        {7, "", 91, nothing, nothing, {}, {{"ktOfferwallNotifi", "7", 7}}},
        {0,
         "i",
         119,
         nothing,
         [=] {
             stopped();
             silent();
         },
         {},
         {{"_ktGetFreeStartedYKBase", "", 0}, {"ktInterstitialStartedNotif", "i", 0}}},
        {0, "i", 120, adShowing, running, {}, {{"ktInterstitialClosedNotif", "i", 0}}},
        {0, "why", 121, nothing, nothing, {}, {{"ktInterstitialFailNotif", "why", 0}}},
        {0, nullptr, 122, nothing, nothing, {}, {{"ktAdsClick", "", 0}}},
    };
    for (const ReplyCase& c : cases) {
        // Appending a null char pointer to a std::string is undefined, so a null text is given a
        // printable name.
        const std::string what = "reply " + std::to_string(c.action) + " value " + std::to_string(c.value) + " \"" +
                                 (c.text ? c.text : "(null)") + "\"";
        engine::Director::getInstance()->reset();
        listen();
        YKUtils::resumeGameSound();
        // Ten seconds between cases carry the requests sent by before() and holdRecorder() past
        // the click throttles.
        clock.advance(10'000);
        c.before();
        // Whatever before() raised is dropped here, so heard holds only what the reply causes.
        heard.clear();
        holdRecorder();     // a handled reply never reaches the held callback
        java_side::reset(); // drop the stand-in's own answer to that request

        // Read ahead of the reply because replies 55 and 120 restart the animation, and that shows
        // only when both states are compared.
        const bool stoppedBefore = engine::Director::getInstance()->isAnimationStopped();
        java_side::reply(c.value, c.text, c.action);
        c.immediately();
        if (stoppedBefore && !engine::Director::getInstance()->isAnimationStopped()) {
            // Used up here so that each of the two timed frames below counts its full 0.0625 s.
            loop.frame(kFrame); // the first frame after a restart has dt 0
        }
        EXPECT_EQ(heard, c.atOnce) << what;
        heard.clear();
        // Started ads stop the animation; the posts wait for the restart.
        if (engine::Director::getInstance()->isAnimationStopped()) {
            // Three frames make 0.1875 s, past the 0.1 s delay. An empty record therefore shows
            // that the stopped animation holds the posts back, not that they are merely early.
            loop.frames(3, kFrame);
            EXPECT_TRUE(heard.empty()) << what;
            engine::Director::getInstance()->startAnimation();
            loop.frame(kFrame); // the first frame after a restart has dt 0
        }
        loop.frame(kFrame);
        EXPECT_TRUE(heard.empty()) << what << ": posted before 0.1 s";
        loop.frame(kFrame);
        EXPECT_EQ(heard, c.posted) << what;
        EXPECT_TRUE(calls.empty()) << what;
        // The check above is not fatal, so clearing keeps one failing case from failing those
        // after it.
        calls.clear();
    }
}

TEST_F(RepliesTest, MemoryWarningFreesUnusedTextures) {
    const unsigned char pixel[4] = {1, 2, 3, 4};
    engine::Image* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(pixel, 4, 1, 1));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    ASSERT_NE(cache->addImage(image, "bridge-unused"), nullptr);
    // Gives up the test's own reference to the image. The texture that addImage returned was not
    // retained here, so as far as this test goes the cache is its one holder and may free it.
    image->release();
    // The value 15 makes this a memory warning, whatever the action. It acts within the call, so
    // the check needs no frame in between.
    java_side::reply(15, "", 200);
    EXPECT_EQ(cache->getTextureForKey("bridge-unused"), nullptr);
}

TEST_F(RepliesTest, UnknownReplyReachesTheHeldCallbackOneFrameLater) {
    // A real round trip: the stand-in answers a request with callback with
    // its own action after 100 ms.
    java_side::setProperty("reply.3", "yes");
    // The 7 travels with the request and comes back with the answer, so the callback is expected
    // to get 7 and "yes".
    YKUtils::showMessageYesNo("Sure?", 7,
                              [this](int value, const std::string& text) { calls.emplace_back(value, text); });
    EXPECT_EQ(YKUtils::getLastActionCallbackType(), 3);
    int frames = 0;
    while (java_side::pump(static_cast<long>(clock.wallMs())) == 0 && frames < 100) {
        ASSERT_TRUE(calls.empty());
        clock.advance(25);
        engine::Director::getInstance()->step(0.025f);
        ++frames;
    }
    ASSERT_LT(frames, 100);
    EXPECT_TRUE(calls.empty()) << "delivered inside the reply";
    // The first step after the delivery, and the one that runs the callback.
    engine::Director::getInstance()->step(0.025f);
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{7, "yes"}}));

    // Still held: a later unknown reply reaches it again, a null text as "".
    java_side::reply(8, nullptr, 200);
    engine::Director::getInstance()->step(0.025f);
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{7, "yes"}, {8, ""}}));

    // The empty callback of a plain message box clears it.
    YKUtils::showMessage("Note");
    // The reply bears the action of the earlier yes/no box and is dropped all the same: what
    // counts is the callback held now, not the action that once requested it.
    java_side::reply(9, "late", 3);
    engine::Director::getInstance()->step(0.025f);
    EXPECT_EQ(calls.size(), 2u);
    // The message box request set this to 7, and the late reply with action 3 leaves it alone.
    EXPECT_EQ(YKUtils::getLastActionCallbackType(), 7);
}

TEST_F(RepliesTest, TwoRepliesInOneFrameEachKeepTheirOwnValueAndText) {
    holdRecorder();
    // Three replies arrive before any step. If the deferred calls read the last reply instead of a
    // copy of their own, both would deliver 3 and "failed".
    java_side::reply(1, "first", 200);
    java_side::reply(2, "second", 201);
    java_side::reply(3, "failed", 121); // handled: changes the last reply, reaches no callback
    EXPECT_TRUE(calls.empty());
    engine::Director::getInstance()->step(kFrame);
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{1, "first"}, {2, "second"}}));

    // The step above gave only 0.0625 s, too little for an event posted for 0.1 s, so the failure
    // event is looked for after two more frames.
    loop.frames(2, kFrame);
    EXPECT_EQ(heard, (std::vector<Heard>{{"ktInterstitialFailNotif", "failed", 0}}));

    // A posted event keeps the value of its own reply.
    heard.clear();
    // Both events are pending together when the second reply brings the value 0; the first must
    // still be read as 5.
    java_side::reply(5, "", 53);
    java_side::reply(0, "", 122);
    loop.frames(2, kFrame);
    EXPECT_EQ(heard, (std::vector<Heard>{{"ktGetFreeRewardNotif", "5", 5}, {"ktAdsClick", "", 0}}));
}

TEST_F(RepliesTest, HeldCallbackMayReplaceItselfWhileRunning) {
    std::vector<std::string> log;
    const std::string label(64, 'x'); // long enough to live on the heap
    // The inner request replaces the held callback while the outer one is running. The outer then
    // reads its captured label, which works only if the bridge keeps the running callback alive
    // until it returns.
    YKUtils::callaction_void_callback(3, 0, "", [&log, label](int, const std::string& text) {
        YKUtils::callaction_void_callback(27, 0, "", [&log](int, const std::string& t) { log.push_back("new " + t); });
        log.push_back(label.substr(0, 2) + " " + text); // the running callback is still alive
    });
    java_side::reply(0, "one", 200);
    engine::Director::getInstance()->step(kFrame);
    java_side::reply(0, "two", 200);
    engine::Director::getInstance()->step(kFrame);
    // The first reply runs the outer callback, which logs two characters of its label and "one".
    // The second reaches the replacement, so the swap takes effect from the next reply.
    EXPECT_EQ(log, (std::vector<std::string>{"xx one", "new two"}));
    EXPECT_EQ(YKUtils::getLastActionCallbackType(), 27);
}

TEST_F(RepliesTest, InterstitialStartAndCloseAroundAStoppedAnimation) {
    std::vector<std::string> order;
    // These extra listeners note whether the animation was stopped at the moment of delivery,
    // which heard does not record.
    for (const char* name : {"_ktGetFreeStartedYKBase", "ktInterstitialStartedNotif", "ktInterstitialClosedNotif"}) {
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [&order](engine::EventCustom* e) {
                order.push_back(e->getEventName() +
                                (engine::Director::getInstance()->isAnimationStopped() ? " stopped" : ""));
            });
    }
    YKUtils::showChartboost(kYKChartboostGameScene); // the stand-in starts at +200 ms, closes at +1500 ms
    bool sawStop = false;
    // Not a volume the bridge sets, so the later comparison with 0 fails if the loop never met a
    // stopped animation.
    float silentWhileStopped = -1.0f;
    for (int i = 0; i < 60 && order.size() < 3; ++i) {
        loop.frame(0.05f);
        if (engine::Director::getInstance()->isAnimationStopped()) {
            sawStop = true;
            silentWhileStopped = engine::AudioEngine::getAllVolume();
            EXPECT_TRUE(order.empty()) << "an event reached a listener while the animation was stopped";
        }
    }
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(silentWhileStopped, 0.0f);
    // The start events wait while the ad stops the animation, and the closing reply restarts it.
    // All three are then heard in the order posted, none marked " stopped".
    EXPECT_EQ(order, (std::vector<std::string>{"_ktGetFreeStartedYKBase", "ktInterstitialStartedNotif",
                                               "ktInterstitialClosedNotif"}));
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_EQ(engine::AudioEngine::getAllVolume(), 1.0f);
}

TEST_F(RepliesTest, DeferralsGetKeysOfTheirOwnAndAllRun) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    YKUtilsTimer* timer = YKUtilsTimer::getInstance();
    int ran = 0;
    YKUtils::delayExecute(0, [&ran](float) { ++ran; });
    int first = 0;
    // The number of the next key may depend on deferrals made earlier, so the test searches for
    // the one in use instead of assuming 1. The bound ends the search if nothing is scheduled.
    for (int n = 1; n < 100000 && first == 0; ++n) {
        if (scheduler->isScheduled("_utilsTimer" + std::to_string(n), timer)) first = n;
    }
    ASSERT_GT(first, 0);
    // Added while the first deferral is still pending, so the three need separate keys, numbered
    // in sequence, for all of them to run.
    YKUtils::delayExecute(0, [&ran](float) { ++ran; });
    YKUtils::delayExecute(0, [&ran](float) { ++ran; });
    EXPECT_TRUE(scheduler->isScheduled("_utilsTimer" + std::to_string(first + 1), timer));
    EXPECT_TRUE(scheduler->isScheduled("_utilsTimer" + std::to_string(first + 2), timer));
    engine::Director::getInstance()->step(kFrame);
    EXPECT_EQ(ran, 3);
    // A second step shows that a deferral runs once; its key is no longer scheduled afterwards.
    engine::Director::getInstance()->step(kFrame);
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(scheduler->isScheduled("_utilsTimer" + std::to_string(first), timer));
}
