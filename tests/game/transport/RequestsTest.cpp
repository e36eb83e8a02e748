// Every numbered request the bridge's operations send, read back from the
// Java side's record: transport, action, request value and argument text.
#include <functional>

#include "Classes/analytics/AppsFlyerBridge.h"
#include "BridgeFixture.h"

namespace {

// A real but idle callback for operations that take one. The rows look only at the request sent,
// so nothing here waits for a reply or reads its value and text.
const YKActionCallback kIgnore = [](int, const std::string&) {};

// One operation together with the full record it must leave on the Java side. The operation is
// stored as a function so that the loop can clear the record and move the clock before it runs;
// building the table sends nothing.
struct RequestCase {
    const char* what;
    std::function<void()> send;
    // Each string is one recorded request, its parts divided by single spaces: "callback 27 2
    // a|b|c" is action 27 with value 2 and the text "a|b|c". An empty text leaves a trailing
    // space, as in "void 20 0 ". An operation that makes two requests lists both in the order
    // sent, and an empty list means that no request may go out.
    std::vector<std::string> expected;
};

} // namespace

// Fields are joined by "|" or ",", depending on the action, and that character inside a field
// becomes a space, so the field count stays right: "a", "b,x", "c" and false go out as "a,b
// x,c,0". A null field is sent empty, so an e-mail of four nulls gives "|||", but a null message
// box title takes its separator with it. An address, or a text the caller has already joined such
// as "a|b|c", passes unchanged. In an event a null ends the list, and later arguments are dropped.
TEST_F(BridgeTest, EveryRequestCarriesItsActionAndExactText) {
    // The design area is 320 x 480 at scale 3 with the viewport origin at
    // (0, -400) (see JavaSide.cpp).
    const RequestCase cases[] = {
        // Messages and dialogs.
        {"yes/no", [] { YKUtils::showMessageYesNo("Sure?", 4, kIgnore); }, {"callback 3 4 Sure?"}},
        {"yes/no titled", [] { YKUtils::showMessageYesNo("T", "M|x", 4, kIgnore); }, {"callback 3 4 T|M x"}},
        {"yes/no null title", [] { YKUtils::showMessageYesNo(nullptr, "M", 4, kIgnore); }, {"callback 3 4 M"}},
        {"message", [] { YKUtils::showMessage("Hi"); }, {"callback 7 -1 Hi"}},
        {"message titled", [] { YKUtils::showMessage("T", "M"); }, {"callback 7 -1 T|M"}},
        {"message null title", [] { YKUtils::showMessage(nullptr, "M|N"); }, {"callback 7 -1 M N"}},
        {"3 buttons as given", [] { YKUtils::showMessage3Button("a|b|c", 2, kIgnore); }, {"callback 27 2 a|b|c"}},
        {"3 buttons, one given",
         [] { YKUtils::showMessage3Button("T", "M", "One", nullptr, nullptr, 2, kIgnore); },
         {"callback 27 2 T|M|One"}},
        {"3 buttons, all",
         [] { YKUtils::showMessage3Button(nullptr, "M", "1", "2", "3|4", 2, kIgnore); },
         {"callback 27 2 |M|1|2|3 4"}},
        {"award", [] { YKUtils::showAwardDialog("a", "b"); }, {"void 29 0 a|b"}},
        {"for parents", [] { YKUtils::showForParentDialog("a", "b|c"); }, {"void 63 0 a|b c"}},
        {"verification", [] { YKUtils::showVerificationDialog(42); }, {"void 108 0 42"}},
        // Web, e-mail, sharing, rating.
        {"url", [] { YKUtils::openURL("https://x.test/a?b=1|2"); }, {"void 1 0 https://x.test/a?b=1|2"}},
        {"product page", [] { YKUtils::openBrindleTale("https://p.test"); }, {"void 1 0 https://p.test"}},
        {"e-mail, all null", [] { YKUtils::sendEMail(nullptr, nullptr, nullptr, nullptr); }, {"void 2 0 |||"}},
        {"e-mail", [] { YKUtils::sendEMail("to", "sub|j", "body", "x"); }, {"void 2 0 to|sub j|body|x"}},
        {"share", [] { YKUtils::sharePhoto("/p.png", "Look", "app"); }, {"void 8 0 app|/p.png|Look"}},
        {"share, nulls", [] { YKUtils::facebookUploadPhoto("/p.png", nullptr, nullptr); }, {"void 8 0 |/p.png|"}},
        {"rich share", [] { YKUtils::richSharePhoto("/p.png", "t", "x", "y"); }, {"void 8 0 |/p.png|t"}},
        {"rating on startup", [] { YKUtils::checkRatingOnStartup("a", "b", "c", true); }, {"void 22 0 a,b,c,1"}},
        {"first rating", [] { YKUtils::firstTimeRating(nullptr, "b", "c"); }, {"void 22 0 ,b,c,0"}},
        {"prompt rating",
         [] { YKUtils::promptForRating("a", "b,x", "c", false); },
         {"void 23 0 a,b x,c,0", "void 43 0 initiativeRate"}},
        {"rate click callback", [] { YKUtils::setRateClickCallbackEnabled(true); }, {"void 86 0 1"}},
        // More games and offerwall.
        {"more-game button",
         [] { YKUtils::showMoreGameButton(10, 20, 30, 40, "a", "b", kYKAlignmentDesign, 'L'); },
         {"void 19 0 30,-340,90,120,L,a,b"}},
        {"more-game button, negative",
         [] { YKUtils::showMoreGameButton(-1, -1, 30, 40, "a,b", nullptr, kYKAlignmentDesign, ','); },
         {"void 19 0 -1,-1,90,120, ,a b,"}},
        {"hide more-game button", [] { YKUtils::hideMoreGameButton(); }, {"void 20 0 "}},
        {"more-game data", [] { YKUtils::updateMoreGameData("s", true, "app"); }, {"void 21 0 s,1,app"}},
        {"more-game data, debug id",
         [] { YKUtils::updateMoreGameData("s", false, "debug_appid"); },
         {"callback 7 -1 ERROR|please set APPID", "void 21 0 s,0,debug_appid"}},
        {"more-game data, no id",
         [] { YKUtils::updateMoreGameData("s,t", false, nullptr); },
         {"callback 7 -1 ERROR|please set APPID", "void 21 0 s t,0,"}},
        {"more-game folder", [] { YKUtils::setMoreGameFolder("/f"); }, {"void 24 0 /f"}},
        {"more-game dialog", [] { YKUtils::showMoreGameDialog("a", "b"); }, {"void 25 0 a,b"}},
        {"more games enabled", [] { YKUtils::isMoreGameEnabled(); }, {"retstring 79 0 "}},
        {"dialog click callback", [] { YKUtils::setMoreGameDialogClickCallbackEnabled(false); }, {"void 83 0 0"}},
        {"more-game events", [] { YKUtils::setMoreGameEventCallbackEnabled(); }, {"void 89 0 "}},
        {"offerwall", [] { YKUtils::showOfferwall(); }, {"void 92 0 "}},
        {"offerwall ready", [] { YKUtils::isOfferwallReady(); }, {"retstring 93 0 "}},
        {"offerwall on startup", [] { YKUtils::checkOfferwallRewardOnStartup(); }, {"void 96 0 "}},
        {"parent control", [] { YKUtils::setChartboostParentControlEnabled(); }, {"void 97 0 "}},
        // Device, network, notifications.
        {"back pressed", [] { YKUtils::backPressed(); }, {"retstring 32 0 "}},
        {"network", [] { YKUtils::isNetworkAvailable(); }, {"retstring 64 0 "}},
        {"wifi", [] { YKUtils::isWifiNetworkAvailable(); }, {"retstring 104 0 "}},
        {"uptime", [] { YKUtils::getSystemUptime(); }, {"retstring 80 0 "}},
        {"os name", [] { YKUtils::getDeviceOSFullname(); }, {"retstring 106 0 "}},
        {"bi device type", [] { YKUtils::getTesselBIStyleDeviceType(); }, {"retstring 107 0 "}},
        {"localized", [] { YKUtils::getLocalizedString("key"); }, {"retstring 114 0 key"}},
        {"temporary folder", [] { YKUtils::getTemporaryFolderPath(); }, {"retstring 40 0 "}},
        {"folder files",
         [] {
             // The list filled here is not looked at, because the row is about the request: folder
             // and extension travel as two fields, and the final 0 is not sent.
             std::vector<std::string> out;
             YKUtils::getFolderFiles("/sd/shots", out, ".png", 0);
         },
         {"retstring 28 0 /sd/shots|.png"}},
        {"folder files, private storage is listed locally",
         [] {
             // A path under /data/data takes the native route, so the Java side must see nothing.
             // The row checks only that, not what the local listing finds.
             std::vector<std::string> out;
             YKUtils::getFolderFiles("/data/data/no.such.app/files", out, ".png", 0);
         },
         {}},
        {"folder files, a separator in the folder is refused",
         [] {
             // A "|" in a folder is not turned into a space as in a message field, since the
             // changed path would name another folder. The operation gives up before any request
             // is sent.
             std::vector<std::string> out;
             YKUtils::getFolderFiles("/sd/a|b", out, ".png", 0);
         },
         {}},
        {"vibrate", [] { YKUtils::playVibrateEffect(); }, {"void 117 0 "}},
        {"clear notifications", [] { YKUtils::clearAllLocalNotifications(); }, {"void 49 0 "}},
        {"notification",
         [] { YKUtils::addLocalNotification("Come|back", 1.5f, true, nullptr); },
         {"void 50 0 Come back|1.500000|1|"}},
        // Camera, voice, video.
        {"camera",
         [] { YKUtils::showARCamera(5, "s", true, false, true, false, kIgnore, true, "x|y"); },
         {"callback 30 5 s|1|0|1|0|1|x y"}},
        {"album",
         [] { YKUtils::selectPhotoFromDeviceAlbum(6, kIgnore, true); },
         {"callback 30 6 |0|0|0|0|0|OPEN_ALBUM,1"}},
        {"photo",
         [] { YKUtils::selectPhotoFromDeviceCamera(6, kIgnore, false); },
         {"callback 30 6 |0|0|0|0|0|OPEN_CAMERA,0"}},
        {"record",
         [] { YKUtils::talkingStartRecord(1, 2, 3.5f, true, 0.25f, 8, kIgnore); },
         {"callback 45 8 1.000000,2.000000,3.500000,1,0.250000"}},
        {"stop record", [] { YKUtils::talkingStopRecord(); }, {"void 46 0 "}},
        {"play last", [] { YKUtils::talkingStartPlayLast(2, 9, kIgnore); }, {"callback 47 9 2.000000"}},
        {"stop playing", [] { YKUtils::talkingStopPlaying(true); }, {"void 48 0 1"}},
        {"video",
         [] {
             // Both rectangles are cut to whole numbers before they are scaled by 3: x 10.7
             // becomes 10 and then 30, not 32. They also keep their own origin, so y 20 becomes
             // 60, whereas a banner placed with kYKAlignmentDesign turns 20 into 20 * 3 - 400 =
             // -340. The null ahead of the rectangles is sent as the empty second field.
             YKUtils::playVideo("movie/cg.mp4", kIgnore, nullptr, engine::Rect(10.7f, 20, 30, 40),
                                engine::Rect(0, 0, 320, 480));
         },
         {"callback 90 0 movie/cg.mp4||30,60,90,120|0,0,960,1440"}},
        // Analytics.
        {"event", [] { YKUtils::umengEvent("name", "a", "b,c", nullptr, "ignored"); }, {"void 43 0 name,a,b c"}},
        {"event 0", [] { YKUtils::umengEvent0("n"); }, {"void 43 0 n"}},
        {"event 1", [] { YKUtils::umengEvent1("n", "v"); }, {"void 43 0 n,v"}},
        {"attribution id", [] { AppsFlyerBridge::getAppsFlyerUniqueID(); }, {"retstring 44002 0 "}},
        // Banner and interstitials.
        {"banner",
         [] { YKUtils::showAds("unit", 'B', 10, 20, 100, 50, kYKAlignmentDesign, engine::Vec2(1.9f, -2.5f)); },
         {"void 12 0 B,30,-340,300,150,unit,3,-6"}},
        {"banner, unconverted",
         [] { YKUtils::showAds("u,x", 'T', -1, -1, 0, -5, kYKAlignmentRightTop, engine::Vec2()); },
         {"void 12 0 T,-1,-1,0,-5,u x,0,0"}},
        {"banner, from the top",
         [] { YKUtils::showAds("u", 'B', 0, 20, 1, 1, kYKAlignmentRightTop, engine::Vec2()); },
         {"void 12 0 B,0,-740,3,3,u,0,0"}},
        {"banner, from the bottom",
         [] { YKUtils::showAds("u", 'B', 0, 20, 1, 1, kYKAlignmentLeftBottom, engine::Vec2()); },
         {"void 12 0 B,0,60,3,3,u,0,0"}},
        {"hide banner", [] { YKUtils::hideAds(); }, {"void 13 0 "}},
        {"banner visible", [] { YKUtils::isAdsVisible(); }, {"retstring 36 0 "}},
        {"banner really visible", [] { YKUtils::isAdsReallyVisible(); }, {"retstring 57 0 "}},
        {"banner size", [] { YKUtils::getAdsSize('B'); }, {"retstring 102 0 B"}},
        {"prepare full screen", [] { YKUtils::prepareAdsFullScreen("id"); }, {"void 41 0 id"}},
        {"full screen", [] { YKUtils::showAdsFullScreen(); }, {"void 42 0 "}},
        {"interstitial ready", [] { YKUtils::isInterstitialReady(kYKChartboostStartup); }, {"retstring 118 0 "}},
        {"interstitial", [] { YKUtils::showChartboost(kYKChartboostGameScene); }, {"void 31 0 3"}},
        {"paced interstitial", [] { YKUtils::showChartboostOnAppResume(true, false, 5); }, {"void 31 0 2"}},
        {"rewarded video", [] { YKUtils::playGetFreeRewardVideo("k"); }, {"void 51 0 "}},
        {"rewarded ready", [] { YKUtils::isGetFreeRewardVideoReady("never-unlocked"); }, {"retstring 52 0 "}},
    };
    // The rows run in order within one test and share its clock and the Java record, so each pass
    // first clears what the row before left behind.
    for (const RequestCase& c : cases) {
        java_side::reset();
        // The clock stands still unless a test moves it. Without this jump, two rows under the
        // same throttle would follow each other at one instant and the second could be dropped.
        clock.advance(10'000); // past every click throttle
        c.send();
        // The whole list is compared, so an extra request fails just as a missing one does, and
        // the rows with an empty list prove that nothing was sent.
        EXPECT_EQ(java_side::recorded(), c.expected) << c.what;
    }
}

TEST_F(BridgeTest, ProductPageOfTheBuildSettingsWhenNoAddressIsGiven) {
    // Null selects the page from the build settings; the table above covers an address given by
    // the caller.
    YKUtils::openBrindleTale(nullptr);
    // takeRecorded hands over the requests so far and starts a new record, which the device type
    // test below relies on between its two halves.
    const std::vector<std::string> lines = takeRecorded();
    // This has to be fatal, because the next check reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    // The rest of the address depends on the build settings, so only the start is compared. rfind
    // with position 0 tries index 0 alone: it returns 0 on a match and npos otherwise.
    EXPECT_EQ(lines[0].rfind("void 1 0 http", 0), 0u) << lines[0];
}

// Each action has its own rule for an answer. Action 32 wants a leading "1", so "10" is true and
// "01" false. Actions 64 and 104 want a capital "Y", and 93 wants "1", so the "Y" that suits the
// network check means false there. Action 79 counts as on when the answer is empty and off on "0".
// The uptime is 0 for an empty answer and stops at the largest int, 2147483647, for a number too
// big to hold.
TEST_F(BridgeTest, AnswersAreReadAsTheJavaSideMeansThem) {
    struct AnswerCase {
        int action;
        const char* answer;
        // Turns the result into text, so that flags, numbers, sizes and strings can share one
        // table and one comparison.
        std::function<std::string()> read;
        const char* expected;
    };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    const AnswerCase cases[] = {
        {32, "10", [&] { return flag(YKUtils::backPressed()); }, "true"},
        {32, "01", [&] { return flag(YKUtils::backPressed()); }, "false"},
        {32, "", [&] { return flag(YKUtils::backPressed()); }, "false"},
        {64, "Y", [&] { return flag(YKUtils::isNetworkAvailable()); }, "true"},
        {64, "y", [&] { return flag(YKUtils::isNetworkAvailable()); }, "false"},
        {104, "Y", [&] { return flag(YKUtils::isWifiNetworkAvailable()); }, "true"},
        {79, "0", [&] { return flag(YKUtils::isMoreGameEnabled()); }, "false"},
        {79, "", [&] { return flag(YKUtils::isMoreGameEnabled()); }, "true"},
        {93, "1", [&] { return flag(YKUtils::isOfferwallReady()); }, "true"},
        {93, "Y", [&] { return flag(YKUtils::isOfferwallReady()); }, "false"},
        {80, "123", [] { return std::to_string(YKUtils::getSystemUptime()); }, "123"},
        {80, "", [] { return std::to_string(YKUtils::getSystemUptime()); }, "0"},
        {80, "99999999999", [] { return std::to_string(YKUtils::getSystemUptime()); }, "2147483647"},
        {36, "Y", [&] { return flag(YKUtils::isAdsVisible()); }, "true"},
        {57, "N", [&] { return flag(YKUtils::isAdsReallyVisible()); }, "false"},
        {118, "1", [&] { return flag(YKUtils::isInterstitialReady(kYKChartboostStartup)); }, "true"},
        {118, "0", [&] { return flag(YKUtils::isInterstitialReady(kYKChartboostStartup)); }, "false"},
        {102, "{90,150}",
         [] {
             // The answer is in frame pixels and is divided by the view's scale of 3: 90 by 150
             // comes back as 30 by 50 design units.
             const engine::Size s = YKUtils::getAdsSize('B');
             return std::to_string(s.width) + "x" + std::to_string(s.height);
         },
         "30.000000x50.000000"},
        {102, "{90}",
         [] {
             // With one number instead of two the whole answer is refused: the width does not come
             // back as 30, and both sides are 0.
             const engine::Size s = YKUtils::getAdsSize('B');
             return std::to_string(s.width) + "x" + std::to_string(s.height);
         },
         "0.000000x0.000000"},
        {114, "Bonjour", [] { return YKUtils::getLocalizedString("hello"); }, "Bonjour"},
        {44002, "af-1", [] { return AppsFlyerBridge::getAppsFlyerUniqueID(); }, "af-1"},
    };
    for (const AnswerCase& c : cases) {
        java_side::setProperty("ret." + std::to_string(c.action), c.answer);
        EXPECT_EQ(c.read(), c.expected) << "action " << c.action << " answering \"" << c.answer << "\"";
    }
}

TEST_F(BridgeTest, DeviceTypeIsAskedUntilKnownThenKept) {
    // Runs once per process: the device answers are kept for the process.
    java_side::setProperty("ret.33", "");
    // An empty answer is passed on but not kept, so the next call asks again. If the test were
    // repeated in one process, this first read would already return the name kept from the run
    // before.
    EXPECT_EQ(YKUtils::getDeviceType(), "");
    java_side::setProperty("ret.33", "Android-x");
    EXPECT_EQ(YKUtils::getDeviceType(), "Android-x");
    // These four checks work from the kept name and send nothing themselves, as the count of
    // requests below confirms.
    EXPECT_TRUE(YKUtils::isLowPerformanceDevice());
    EXPECT_FALSE(YKUtils::isIPhone5());
    EXPECT_FALSE(YKUtils::isSmallScreen());
    EXPECT_FALSE(YKUtils::isIosLowPerformanceDeviceIPad2Mini1());
    // A different answer is now on offer, so the next read shows whether the kept name wins over
    // it.
    java_side::setProperty("ret.33", "iPhone5");
    EXPECT_EQ(YKUtils::getDeviceType(), "Android-x");
    // Three reads of the type and four checks based on it make only two requests: the one answered
    // with nothing and the one that brought the name.
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{"retstring 33 0 ", "retstring 33 0 "}));

    // The store name follows the same rule under action 78: an empty answer is asked for again, a
    // known one is kept.
    java_side::setProperty("ret.78", "");
    EXPECT_EQ(YKUtils::getPlatformStoreName(), "");
    java_side::setProperty("ret.78", "google");
    EXPECT_EQ(YKUtils::getPlatformStoreName(), "google");
    EXPECT_EQ(YKUtils::getPlatformStoreName(), "google");
    // The third read adds no line, because the name was known by then.
    EXPECT_EQ(takeRecorded(), (std::vector<std::string>{"retstring 78 0 ", "retstring 78 0 "}));
}
