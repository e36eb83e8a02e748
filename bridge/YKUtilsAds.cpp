#include <cmath>
#include <limits>

#include "YKBridgeText.h"
#include "YKUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/KeyValueStore.h"

// Banner placement, interstitial pacing and the design-to-pixel conversions
// that every overlay request of the Java side needs.

namespace {

const char* const kTag = "YKUtils";
constexpr int kActionShowBanner = 12;
constexpr int kActionHideBanner = 13;
constexpr int kActionShowInterstitial = 31;
constexpr int kActionBannerVisible = 36;
constexpr int kActionPrepareFullScreen = 41;
constexpr int kActionShowFullScreen = 42;
constexpr int kActionBannerReallyVisible = 57;
constexpr int kActionBannerSize = 102;
constexpr int kActionInterstitialReady = 118;
// The Java side reads the banner request from a text of at most this size.
constexpr size_t kMaxBannerText = 254;

bool s_adsDisabled = false;
int s_adsLastPosY = -1;
int s_pacingCounter = 0;

struct ViewScale {
    float x = 1.0f, y = 1.0f;
    float originX = 0.0f, originY = 0.0f;
};

// The GL view's design-to-pixel scale and viewport origin; scale 1 and
// origin 0 without a view.
ViewScale viewScale() {
    ViewScale s;
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view) {
        if (view->getScaleX() > 0.0f) s.x = view->getScaleX();
        if (view->getScaleY() > 0.0f) s.y = view->getScaleY();
        s.originX = view->getViewPortRect().origin.x;
        s.originY = view->getViewPortRect().origin.y;
    }
    return s;
}

// Truncated toward zero, clamped to the int range (0 for NaN).
int truncated(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int designToRuntime(int v, float scale, float origin, YKAlignment a) {
    double r = static_cast<double>(scale) * v + origin;
    if (a == kYKAlignmentRightTop) {
        r += origin;
    } else if (a == kYKAlignmentLeftBottom) {
        r -= origin;
    }
    return truncated(r);
}

// A one-character field: a separator becomes a space, NUL an empty field.
std::string charField(char c, const char* separators) {
    return c == '\0' ? std::string() : yk_bridge::safeField(std::string(1, c), separators);
}

} // namespace

int YKUtils::design2RuntimeX(int x, YKAlignment a) {
    const ViewScale s = viewScale();
    return designToRuntime(x, s.x, s.originX, a);
}

int YKUtils::design2RuntimeY(int y, YKAlignment a) {
    const ViewScale s = viewScale();
    return designToRuntime(y, s.y, s.originY, a);
}

int YKUtils::design2RuntimeW(int w) { return truncated(static_cast<double>(viewScale().x) * w); }

int YKUtils::design2RuntimeH(int h) { return truncated(static_cast<double>(viewScale().y) * h); }

float YKUtils::runtime2DesignW(int w) { return static_cast<float>(w) / viewScale().x; }

float YKUtils::runtime2DesignH(int h) { return static_cast<float>(h) / viewScale().y; }

void YKUtils::showAds(const char* unitId, char type, int x, int y, int w, int h, YKAlignment a,
                      const engine::Vec2& offset) {
    if (!isBridgeStarted()) {
        engine::log(engine::LOG_DEBUG, kTag, "%s: %s", "showAds", "please call ::start");
        return;
    }
    s_adsLastPosY = y;
    if (s_adsDisabled) {
        return;
    }
    if (x >= 0) x = design2RuntimeX(x, a);
    if (y >= 0) y = design2RuntimeY(y, a);
    if (w > 0) w = design2RuntimeW(w);
    if (h > 0) h = design2RuntimeH(h);
    const int offsetX = design2RuntimeW(truncated(offset.x));
    const int offsetY = design2RuntimeH(truncated(offset.y));
    const std::string text = charField(type, ",") + "," + std::to_string(x) + "," + std::to_string(y) + "," +
                             std::to_string(w) + "," + std::to_string(h) + "," + yk_bridge::safeField(unitId, ",") +
                             "," + std::to_string(offsetX) + "," + std::to_string(offsetY);
    if (text.size() > kMaxBannerText) {
        engine::log(engine::LOG_DEBUG, kTag, "%s: %s", "showAds", "banner request too long, dropped");
        return;
    }
    callaction_void(kActionShowBanner, text.c_str());
}

void YKUtils::hideAds() { callaction_void(kActionHideBanner, ""); }

bool YKUtils::isAdsVisible() { return callaction_retstr(kActionBannerVisible, "") == "Y"; }

bool YKUtils::isAdsReallyVisible() { return callaction_retstr(kActionBannerReallyVisible, "") == "Y"; }

int YKUtils::getAdsLastPosY() { return s_adsLastPosY; }

engine::Size YKUtils::getAdsSize(char type) {
    const std::string answer = callaction_retstr(kActionBannerSize, std::string(1, type).c_str());
    float w = 0.0f;
    float h = 0.0f;
    parsePositionCString(answer.c_str(), w, h);
    return engine::Size(runtime2DesignW(truncated(w)), runtime2DesignH(truncated(h)));
}

void YKUtils::setAdsDisabled(bool disabled) { s_adsDisabled = disabled; }

bool YKUtils::isAdsDisabled() { return s_adsDisabled; }

void YKUtils::prepareAdsFullScreen(const char* id) {
    if (!s_adsDisabled) callaction_void(kActionPrepareFullScreen, id);
}

void YKUtils::showAdsFullScreen() {
    if (!s_adsDisabled) callaction_void(kActionShowFullScreen, "");
}

bool YKUtils::isInterstitialReady(YKChartboostLocation) {
    return !s_adsDisabled && callaction_retstr(kActionInterstitialReady, "") == "1";
}

void YKUtils::showChartboost(YKChartboostLocation loc) {
    if (!s_adsDisabled) callaction_void(kActionShowInterstitial, std::to_string(static_cast<int>(loc)).c_str());
}

void YKUtils::showChartboost(int every, bool force, bool always, YKChartboostLocation loc) {
    ++s_pacingCounter;
    if (s_pacingCounter == every || force || always) {
        showChartboost(loc);
        s_pacingCounter = 0;
    }
}

void YKUtils::showChartboostOnAppStartup(bool skip, bool force, bool always, int every) {
    if (skip || isFirstRunAfterInstall()) {
        return;
    }
    showChartboost(every, force, always, kYKChartboostStartup);
}

void YKUtils::showChartboostOnAppResume(bool force, bool always, int every) {
    showChartboost(every, force, always, kYKChartboostResume);
}

void YKUtils::showChartboostOnPlayButton(bool, bool force, bool always, int every) {
    if (!canClick("playClick", 3000)) {
        return;
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getBoolForKey("isFirstPlay", true)) {
        // The very first Play press shows nothing and does not count.
        store->setBoolForKey("isFirstPlay", false);
        store->flush();
        return;
    }
    showChartboost(every, force, always, kYKChartboostStartup);
}
