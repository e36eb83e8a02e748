/*
 * Runs the game's start-up and its moves to and from the background. Launch prepares fonts, screen
 * and language, shows the splash scene, then starts tracking and registers the sound listener.
 * Going to the background records the time and closes the current stretch of play; coming back
 * compares against that time to decide on an interstitial and a resumed session, then opens a new
 * stretch. Two separate start times are kept for this: the stored game start time and
 * QuillwickHelper::s_loginTime, and both must be reset on return.
 */
#include "AppLifecycle.h"

#include <string>

#include "Common.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/styles/GameFont.h"
#include "GameScale.h"
#include "library/notifications/KTLocalNotification.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/scenes/Splash.h"
#include "bridge/YKUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"

namespace {

const char kTag[] = "YKUtils";
const char kWindowName[] = "Orvane Game";
const char kMoreGameEvent[] = "ktMoreGameEvent";
// The bridge action whose text is the fourth value of "install".
constexpr int kActionInstallSource = 111;
constexpr double kFrameInterval = 1.0 / 60.0;

// The resource folder of a language, put in front of the search path; ""
// for English and for languages without one.
const char* languageFolder(engine::LanguageType language) {
    using L = engine::LanguageType;
    switch (language) {
    case L::CHINESE: return "zh-cn/";
    case L::FRENCH: return "fr-fr/";
    case L::ITALIAN: return "it-it/";
    case L::GERMAN: return "de-de/";
    case L::SPANISH: return "es-es/";
    case L::DUTCH: return "nl-nl/";
    case L::RUSSIAN: return "ru-ru/";
    case L::KOREAN: return "ko-kr/";
    case L::JAPANESE: return "ja-jp/";
    case L::HUNGARIAN: return "hu-hu/";
    case L::PORTUGUESE: return "pt-pt/";
    case L::ARABIC: return "ar-sa/";
    default: return "";
    }
}

} // namespace

AppLifecycle::~AppLifecycle() {
    // The listener's lambda captures this, so leaving it registered would let a later event call
    // into a destroyed object.
    if (moreGameListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(moreGameListener);
    }
}

void AppLifecycle::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppLifecycle::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    GameFont::install();
    // Comes before createScene so that the projection, design resolution and scale factors are
    // already set when the first scene is built.
    setUpScreen();

    ConfigLanguageSetting* language = ConfigLanguageSetting::instance();
    language->setCurLanguage(engine::LanguageType::ENGLISH);
    const char* folder = languageFolder(language->getCurLanguage());
    // The folder goes to the front of the search path, so a file in it is found before one of the
    // same name elsewhere. Without a language folder the path stays as it is.
    if (folder[0] != '\0') engine::FileUtils::getInstance()->addSearchPath(folder, true);

    director->setAnimationInterval(kFrameInterval);
    director->runWithScene(Splash::createScene());

    // Must precede the first tracking event, because the request body carries getConfVersion,
    // which reads the stored team.
    Common::initGameABTeam();
    // Read before YKUtils::start, which moves the first-run flags on.
    if (YKUtils::isInstallRun()) {
        // These texts are kept in locals because the c_str() pointers passed below must stay valid
        // during the call. They arrive as "v1" to "v4", with the fixed "3" as "v3".
        const std::string deviceType = YKUtils::getTesselBIStyleDeviceType();
        const std::string os = YKUtils::getDeviceOSFullname();
        const std::string source = YKUtils::callaction_retstr(kActionInstallSource, "");
        QuillwickHelper::trackSingleEvent("install", deviceType.c_str(), os.c_str(), "3", source.c_str());
        // Sets the day that later runs count from; with it, the check in the other branch sends
        // "Day 3 Retained" on the third calendar day after this one.
        PUtils::saveInstallDay();
    } else {
        PUtils::StatisticsFaceBookDayInfor();
    }
    YKUtils::start();
    YKUtils::randomize();
    sessionTimer.sessionStart();
    Common::loadCommonEffect();
#ifdef DEBUG_NO_ADS
    YKUtils::setAdsDisabled(true);
#endif
    YKUtils::setMoreGameEventCallbackEnabled();
    // Keeps a second launch call from adding another listener, which would play each sound twice.
    if (moreGameListener == nullptr) {
        moreGameListener = director->getEventDispatcher()->addCustomEventListener(
            kMoreGameEvent, [this](engine::EventCustom* event) { onMoreGameEvent(event); });
    }
    KTLocalNotification::clearLocalNotification();
    PUtils::saveGameStartTime();
    PUtils::saveLocalTime();
    engine::log(engine::LOG_DEBUG, kTag, "%s: %s", "applicationDidFinishLaunching", "-- APP TARGET Google --");
    QuillwickHelper::trackSingleEvent("login");
    // Starts the session that the "background" event will measure.
    QuillwickHelper::s_loginTime = QuillwickHelper::getEpochTimeInSecond();
    return true;
}

void AppLifecycle::setUpScreen() {
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // A view that already exists is kept; the headless one is created only when the director has
    // none.
    if (view == nullptr) {
        view = engine::GLView::createHeadless(engine::Size(kDesignWidth, kDesignHeight), kWindowName);
        director->setOpenGLView(view);
    }
    director->setProjection(engine::Director::Projection::_2D);
    const bool tall = Common::isIPhoneXOrHeigherDevice();
    const float designHeight = tall ? kTallDesignHeight : kDesignHeight;
    view->setDesignResolutionSize(kDesignWidth, designHeight, engine::ResolutionPolicy::NO_BORDER);
    // Read after the design resolution is set, because NO_BORDER fills the screen by cropping one
    // axis, so the visible part can be smaller than the design size. A visible width of three
    // quarters of kDesignWidth gives TO_SCALE_WIDTH 0.75.
    const engine::Size visible = Common::getVisibleSize();
    TO_SCALE_WIDTH = visible.width / kDesignWidth;
    TO_SCALE_HEIGHT = visible.height / designHeight;
    if (tall) TO_SCALE_HEIGHT *= kTallScaleHeight;
}

void AppLifecycle::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    YKUtils::pauseSound3x();
    backgroundTimeMs = YKUtils::millisecond();
    // Adds the stretch since the last launch or return. With a start at 1000 and the background at
    // 1090, 90 seconds are added; a return at 1500 moves the start to 1500, so the 410 seconds
    // away are not counted.
    PUtils::saveCostInGameTime(QuillwickHelper::getEpochTimeInSecond() - PUtils::getGameStartTime());
    KTLocalNotification::setLocalNotification();
    sendQuillwickEventEnterBackground();
}

void AppLifecycle::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    YKUtils::resumeSound();
    ++foregroundCount;
    const int64_t awayMs = YKUtils::millisecond() - backgroundTimeMs;
    // Either a long absence or enough returns is sufficient, and both start the count again. The
    // count is raised first and the test is strict, so after a reset kReturnsPerInterstitial short
    // returns pass without an interstitial and the next one shows it.
    if (awayMs > kInterstitialAwayMs || foregroundCount > kReturnsPerInterstitial) {
        foregroundCount = 0;
        // The type is set before the interstitial is requested, so that the request is made with
        // the resume type in place.
        MapManager::getInstance()->setChartBoostType(kInterstitialTypeResume);
        Common::showChartBoost(kYKChartboostGameScene, false, false);
    }
    bool resumed = false;
    // A shorter absence continues the old session; onAppResume below is called in both cases and
    // told which one it was.
    if (awayMs > kSessionResumeAwayMs) {
        sessionTimer.sessionResume();
        resumed = true;
    } else {
        // Prints the limit plus one because the test is strict: that is the shortest absence in
        // milliseconds that resumes the session.
        engine::log(engine::LOG_DEBUG, kTag, "%s: %s %d", "applicationWillEnterForeground",
                    "session resume less than:", static_cast<int>(kSessionResumeAwayMs + 1));
    }
    YKUtils::onAppResume(resumed);
    KTLocalNotification::clearLocalNotification();
    QuillwickHelper::trackSingleEvent("login");
    // Without this the next move to the background would add the earlier stretch and the time away
    // again.
    PUtils::saveGameStartTime();
    // getQuillwickSessionTime moved this to the moment of leaving. Left at 1090 after a return at
    // 1500, it would make a background at 1560 report 470 seconds instead of 60.
    QuillwickHelper::s_loginTime = QuillwickHelper::getEpochTimeInSecond();
    PUtils::saveLocalTime();
    // Repeated here because the process can stay alive across midnight, when the launch check
    // would not run again.
    PUtils::StatisticsFaceBookDayInfor();
}

void AppLifecycle::sendQuillwickEventEnterBackground() {
    // This call also restarts the session clock, so it must run once per move to the background. A
    // result of 0 or less, from a missing start or a clock that went back, sends nothing.
    const int seconds = QuillwickHelper::getQuillwickSessionTime();
    if (seconds > 0) QuillwickHelper::trackSingleEvent("background", std::to_string(seconds).c_str());
}

void AppLifecycle::onMoreGameEvent(engine::EventCustom* event) {
    const char* what = static_cast<const char*>(event->getUserData());
    if (what == nullptr) return;
    // Copied into a std::string so that == compares the characters and not the pointers. The
    // event's user data must therefore be null-terminated text; words other than the three below
    // play nothing.
    const std::string text = what;
    if (text == "show") Common::sound.play("Common:popup");
    else if (text == "close") Common::sound.play("Common:close");
    else if (text == "selected") Common::sound.play("Common:button");
}
