#include "Common.h"

#include <algorithm>

#include "bridge/YKUtils.h"
#include "engine/director/Director.h"

// The visible area. Screens laid out for the 1663-point design height keep
// bands for the system bars: in portrait 70.99836 points at the bottom and
// 90.1133 at the top, in landscape 90.1133 on each side and 43.008 at the
// bottom.

namespace {

constexpr float kPortraitTop = 90.1133f;
constexpr float kPortraitBottom = 70.99836f;
constexpr float kLandscapeLeft = 90.1133f;
constexpr float kLandscapeSides = 180.22661f;
constexpr float kLandscapeBottom = 43.008f;
constexpr float kTallRatio = 1.7747f;

bool isTallDesign(const engine::Size& visible) {
    const float larger = std::max(visible.width, visible.height);
    return larger > 1660.0f && larger < 1665.0f;
}

bool isPortrait(const engine::Size& visible) { return visible.height > visible.width; }

} // namespace

engine::Size Common::getVisibleSize() {
    engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if (!isTallDesign(size)) return size;
    if (isPortrait(size)) {
        size.height -= kPortraitTop + kPortraitBottom;
    } else {
        size.width -= kLandscapeSides;
        size.height -= kLandscapeBottom;
    }
    return size;
}

engine::Vec2 Common::getVisibleOrigin() {
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    if (!isTallDesign(size)) return origin;
    if (isPortrait(size)) {
        origin.y += kPortraitBottom;
    } else {
        origin.x += kLandscapeLeft;
        origin.y += kLandscapeBottom;
    }
    return origin;
}

engine::Rect Common::getVisibleRect() { return engine::Rect(getVisibleOrigin(), getVisibleSize()); }

bool Common::isIPhoneXOrHeigherDevice() {
    const engine::Size size = getVisibleSize();
    // No view yet: no area to measure.
    if (size.width <= 0.0f) return false;
    return size.height / size.width > kTallRatio;
}

bool Common::isIPad() { return YKUtils::startWith(YKUtils::getDeviceType(), "iPad"); }

bool Common::isIPhone() { return YKUtils::isSmallScreen() && !isIPhoneXOrHeigherDevice(); }
