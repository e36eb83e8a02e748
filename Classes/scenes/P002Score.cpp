// The game scene's score: the count-up, the best score and the milestones.
#include <algorithm>
#include <cstdlib>

#include "Classes/analytics/AppsflyerHelper.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

namespace {

// At most 20 steps of 0.04 seconds, so a count-up lasts 0.8 seconds at the longest, after its
// delay.
constexpr int kMaxCountUpSteps = 20;
constexpr float kCountUpStep = 0.04f;
constexpr float kExactScoreDelay = 0.05f;
constexpr int kScoreMilestones[] = {1000, 5000, 10000, 20000, 30000};

} // namespace

// The score and the saved best change at once; the label catches up through a tagged sequence.
// Several count-ups may overlap, as each adds its own share to the label's text.
void P002::addGameScore(int points, float delay) {
    gameScoreNum += points;
    // Equalling the best is not a record.
    if (PUtils::getGameMaxScore() < gameScoreNum) {
        isNewRecord = true;
        PUtils::saveGameMaxScore(gameScoreNum);
    }
    // 45 points give 20 steps of 45 / 20 = 2, which adds 40; the exact write at the end supplies
    // the other 5. With 7 points there are 7 steps of 1. With 0 the loop doesn't run, so nothing
    // is divided by zero.
    const int steps = std::min(points, kMaxCountUpSteps);
    engine::Vector<engine::FiniteTimeAction*> actions;
    actions.pushBack(engine::DelayTime::create(delay));
    for (int i = 0; i < steps; ++i) {
        actions.pushBack(engine::DelayTime::create(kCountUpStep));
        actions.pushBack(engine::CallFunc::create([this, step = points / steps] { scoreCountUpStep(step); }));
    }
    actions.pushBack(engine::CallFunc::create([this] { playAddGameScoreActionCallBack(); }));
    engine::Action* countUp = engine::Sequence::create(actions);
    countUp->setTag(TAG_SCORE_COUNT_UP);
    runAction(countUp);
    statisFaceBookGameScoredNumber();
}

void P002::scoreCountUpStep(int stepPoints) {
    if (!scoreLabel) return;
    scoreLabel->setString(std::to_string(std::atoi(scoreLabel->getString().c_str()) + stepPoints));
}

// Waits a moment so that the finished count-up is gone when setExactScoreLabel looks for its tag.
void P002::playAddGameScoreActionCallBack() {
    // The count-up calling this is itself still running for this frame.
    runAction(engine::Sequence::create(engine::DelayTime::create(kExactScoreDelay),
                                       engine::CallFunc::create([this] { setExactScoreLabel(); })));
}

void P002::setExactScoreLabel() {
    // Another count-up is still adding steps; the exact score is left to the one that ends last.
    if (getActionByTag(TAG_SCORE_COUNT_UP)) return;
    setScoreLabelText(std::to_string(gameScoreNum));
}

void P002::statisFaceBookGameScoredNumber() {
    for (int milestone : kScoreMilestones) PUtils::saveGameScoreNumberFB(milestone);
}

void P002::statisFaceBookGameInformation() {
    const int games = PUtils::getGameTimeNumber();
    // The flag limits the event to one per milestone, even if the count is still 5 or 10 at a
    // later call.
    for (int milestone : {5, 10}) {
        if (games == milestone && !PUtils::isDayStatisticsHaved(milestone)) {
            PUtils::setDayStatisticsHaved(milestone);
            AppsflyerHelper::trackEvent("Played " + std::to_string(milestone) + " Games");
        }
    }
}
