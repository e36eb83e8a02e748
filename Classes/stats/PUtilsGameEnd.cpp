#include <cstdint>
#include <string>

#include "Classes/analytics/AppsflyerHelper.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "PUtils.h"

void PUtils::reportGameEnd(int score) {
    const int64_t seconds = QuillwickHelper::getEpochTimeInSecond() + getSavedCostInGameTime() - getGameStartTime();
    const std::string values[] = {std::to_string(getGameMaxScore()),
                                  std::to_string(score),
                                  std::to_string(seconds),
                                  std::to_string(getOneGameCleanRowAndColoumNum()),
                                  std::to_string(getHighTwoCleanNum()),
                                  std::to_string(getCostTiledNumber())};
    QuillwickHelper::trackSingleEvent("levelEnd", values[0].c_str(), values[1].c_str(), values[2].c_str(),
                                      values[3].c_str(), values[4].c_str(), values[5].c_str());
    AppsflyerHelper::trackEvent("Played game", "number:%d", getGameTimeNumber());
    AppsflyerHelper::trackEvent("Final Score", "score:%d", score);
}
