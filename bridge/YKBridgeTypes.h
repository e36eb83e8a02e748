#pragma once

#include <functional>
#include <string>

// How a design coordinate is placed on a screen whose viewport does not fill
// it: from the screen's left or bottom edge, from its right or top edge, or
// (any other value) from the design area.
enum YKAlignment : int {
    kYKAlignmentDesign = 0,
    kYKAlignmentLeftBottom = 1,
    kYKAlignmentRightTop = 2,
};

// The place of an interstitial, sent to the Java side in decimal.
enum YKChartboostLocation : int {
    kYKChartboostAfterSnapshot = 0,
    kYKChartboostStartup = 1,
    kYKChartboostResume = 2,
    kYKChartboostGameScene = 3,
};

// The answer to a request with callback: the reply's value and text.
using YKActionCallback = std::function<void(int value, const std::string& text)>;
