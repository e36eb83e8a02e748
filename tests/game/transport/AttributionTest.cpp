// Attribution events as the Java side receives them (action 44001), and the
// social network's custom events sent to the activity.
#include "Classes/analytics/AppsflyerHelper.h"
#include "BridgeFixture.h"
#include "Classes/analytics/FBEventHelper.h"
#include "engine/base/Log.h"

namespace {

using Lines = std::vector<std::string>;

std::string sent(const std::string& eventText) { return "void 44001 0 " + eventText; }

} // namespace

TEST_F(BridgeTest, AttributionEventTexts) {
    struct Case {
        const char* what;
        std::function<void()> track;
        std::string expected;
        // How many captured log lines must contain "assert"; 0 means that the call is accepted
        // without complaint.
        size_t assertions;
    };
    // Fields are separated by ";" and each value carries its kind: s_ for text, i_ for integers,
    // d_ for decimals with three places. A faulty format or argument costs only its own parameter:
    // the event still goes out, with one assertion. A key given twice appears once with its later
    // value. A ";" inside a name or value becomes a blank, so "x;evil:s_1" stays within the alias,
    // while ":" is left as it is.
    const Case cases[] = {
        {"no parameters", [] { AppsflyerHelper::trackEvent("Click review"); }, "event:Click review;type:s_Click review",
         0},
        {"an integer", [] { AppsflyerHelper::trackEvent("Final Score", "score:%d", 120); },
         "event:Final Score;type:s_Final Score;score:i_120", 0},
        {"the later value of a key", [] { AppsflyerHelper::trackEvent("E", "k:%d k:%d", 1, 2); },
         "event:E;type:s_E;k:i_2", 0},
        {"an unknown conversion", [] { AppsflyerHelper::trackEvent("E", "%x"); }, "event:E;type:s_E", 1},
        {"a trailing %", [] { AppsflyerHelper::trackEvent("E", "k%"); }, "event:E;type:s_E", 1},
        {"an argument of the wrong kind", [] { AppsflyerHelper::trackEvent("E", "n:%d", "text"); }, "event:E;type:s_E",
         1},
        {"a missing argument", [] { AppsflyerHelper::trackEvent("E", "n:%d"); }, "event:E;type:s_E", 1},
        {"login", [] { AppsflyerHelper::trackLoginEvent(1); }, "event:AFEventLogin;type:s_AFEventLogin;source:i_1", 0},
        {"register: a value cannot add a parameter", [] { AppsflyerHelper::trackRegisterEvent(2, "x;evil:s_1"); },
         "event:AFEventCompleteRegistration;type:s_AFEventCompleteRegistration;source:i_2;alias:s_x evil:s_1", 0},
        {"level", [] { AppsflyerHelper::trackLevelUpEvent(4); },
         "event:AFEventLevelAchieved;type:s_AFEventLevelAchieved;AFEventParamLevel:i_4", 0},
        {"purchase", [] { AppsflyerHelper::trackIapEvent("gem", 1.5, "USD"); },
         "event:AFEventPurchase;type:s_AFEventPurchase;AFEventParamContentId:s_gem;AFEventParamContentType:s_Star;"
         "AFEventParamRevenue:d_1.500;AFEventParamCurrency:s_USD",
         0},
        {"a name with separators", [] { AppsflyerHelper::trackEvent("a;b:c"); }, "event:a b:c;type:s_a b:c", 0},
        {"a value of another kind",
         [] {
             // Filled by hand to pass a boolean, which has no kind letter. The key is still sent,
             // with nothing after its colon, and one assertion is logged.
             AppsFlyerEventParams params;
             params.set("type", engine::Value("E"));
             params.set("flag", engine::Value(true));
             AppsFlyerBridge::trackEvent("E", params);
         },
         "event:E;type:s_E;flag:", 1},
    };
    for (const Case& c : cases) {
        java_side::reset();
        // A capture of its own for each case, so that the assertions of earlier cases are not
        // counted again.
        engine::LogCapture capture;
        c.track();
        EXPECT_EQ(java_side::recorded(), Lines{sent(c.expected)}) << c.what;
        EXPECT_EQ(capture.count("assert"), c.assertions) << c.what;
    }
}

TEST_F(BridgeTest, SocialCustomEventsReachTheActivity) {
    // Parameters go out in the order of their keys, so "a" precedes "b" although it was given
    // second. Keys and values are joined by "||", and the "|" inside "1|x" becomes a blank so that
    // it cannot be taken for part of a separator.
    FBEventHelper::logCustomEvent("lvl", {{"b", "2"}, {"a", "1|x"}});
    FBEventHelper::logCustomEvent("n", "k", 5);
    // Without parameters the comma after the name remains, so the receiver can split there in
    // every case.
    FBEventHelper::logCustomEvent("none", {});
    EXPECT_EQ(takeRecorded(), (Lines{"facebook 0 0 lvl,a||1 x||b||2", "facebook 0 0 n,k||5", "facebook 0 0 none,"}));
}
