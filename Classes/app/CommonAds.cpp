/*
 * Turns the shell's ad and sign-in requests into bridge calls with fixed kinds, positions and
 * action numbers. No banner state is kept here: the overload without arguments asks the bridge for
 * the last y. Interstitial requests consult the bridge first, and only the tracking depends on
 * that answer.
 */
#include "Common.h"

#include <string>

#include "Classes/board/MapManager.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "bridge/YKUtils.h"

#ifndef YK_BANNER_UNIT_ID
#error "YK_BANNER_UNIT_ID (the banner's ad unit id) must be defined by the build"
#endif

// Banner and interstitial requests of the game shell.

namespace {

// Used both to show the banner and to ask its size, so the two must keep the same kind.
constexpr char kBannerKind = 53;
// Negative banner coordinates are the Java side's own placements: -2
// centres, -1 is the top edge and -2 the bottom edge.
constexpr int kBannerCentreX = -2;
constexpr int kBannerTopY = -1;
constexpr int kBannerBottomY = -2;
constexpr int kActionShowSignIn = 115;
constexpr int kActionHideSignIn = 116;

} // namespace

void Common::showAds(bool top) {
    YKUtils::showAds(YK_BANNER_UNIT_ID, kBannerKind, kBannerCentreX, top ? kBannerTopY : kBannerBottomY, 0, 0,
                     kYKAlignmentDesign, engine::Vec2(0.0f, 0.0f));
}

// A last y of -1 asks for the top again; -2, or another value, asks for the bottom.
void Common::showAds() { showAds(YKUtils::getAdsLastPosY() == kBannerTopY); }

engine::Size Common::getAdsSize() { return YKUtils::getAdsSize(kBannerKind); }

void Common::showChartBoost(YKChartboostLocation location, bool force, bool always) {
    if (!YKUtils::isInterstitialReady(location)) {
        const std::string kind = std::to_string(MapManager::getInstance()->getChartBoostType());
        const std::string network = QuillwickHelper::getNetworkStatus();
        QuillwickHelper::trackSingleEvent("ads", "3", kind.c_str(), "NotReady", network.c_str());
    }
    // Outside the check on purpose of order: the event is sent before the request, which goes out
    // ready or not.
    YKUtils::showChartboost(1, force, always, location);
}

void Common::showChartBoostOnPlayButton(bool flag) { YKUtils::showChartboostOnPlayButton(flag, true, true, 1); }

void Common::showHuaweiSignInButton() { YKUtils::callaction_void(kActionShowSignIn, ""); }

void Common::hideHuaweiSignInButton() { YKUtils::callaction_void(kActionHideSignIn, ""); }
