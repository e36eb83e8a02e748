#pragma once

#include <map>
#include <string>

#include "Classes/services/GameEnums.h"
#include "Classes/services/GameSound.h"
#include "bridge/YKBridgeTypes.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// Static helpers of the game shell: the visible screen area (corrected on
// screens 1663 points tall), banner and interstitial requests with their
// tracking, the player's A/B team, rating and the contact e-mail, the names
// of the game scenes and the common sounds. The banner unit id is a build
// setting (YK_BANNER_UNIT_ID). Main thread only.
class Common : public GameSound {
public:
    Common() = delete;

    // ---- Screen (CommonScreen.cpp) -----------------------------------------
    // The engine's visible area without the parts that tall screens
    // (larger side strictly between 1660 and 1665 points) keep for the
    // system bars.
    static engine::Size getVisibleSize();
    static engine::Vec2 getVisibleOrigin();
    static engine::Rect getVisibleRect();
    // Corrected visible height / width above 1.7747.
    static bool isIPhoneXOrHeigherDevice();
    // The device type starts with "iPad".
    static bool isIPad();
    // A small screen that is not tall.
    static bool isIPhone();

    // ---- Ads (CommonAds.cpp) ----------------------------------------------
    // The banner (kind 53) at the top or the bottom of the screen.
    static void showAds(bool top);
    // At the top unless the last banner went to the bottom.
    static void showAds();
    // The banner's size in design points.
    static engine::Size getAdsSize();
    // An interstitial at the location on every call; when none is ready
    // the tracking event "ads" says so first, with the interstitial kind.
    static void showChartBoost(YKChartboostLocation location, bool force, bool always);
    static void showChartBoostOnPlayButton(bool flag);
    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();

    // ---- Player and support (CommonPlayer.cpp) ----------------------------
    // Chooses and stores the A/B team once per installation ("initABTeam").
    static void initGameABTeam();
    // The first-time rating prompt, once per installation ("first_rate_show").
    static void showFirstTimeRate();
    // Opens the game's store page.
    static void jumpRate();
    // Opens the contact e-mail with the version and the user id.
    static void showContactEmail();

    // ---- Scenes and sounds (CommonScenes.cpp) -----------------------------
    // The names of the known scenes, by game number, filled on first use so
    // that code running while the program starts finds them too.
    static const std::map<int, std::string>& gameNamesMap();
    // The known name, else "P" and the number with at least three digits.
    static std::string getGameName(GameNumber number);
    // The number of the known name, else the integer value of the name
    // from its second character on (0 when there is none).
    static GameNumber getGameNumber(const std::string& name);
    // Preloads every sound whose key lies in the "Common" group.
    static void loadCommonEffect();
};
