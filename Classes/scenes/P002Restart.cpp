// The game scene's restart, pause button and day check.
#include <cstdlib>

#include "Classes/board/BlockLayer.h"
#include "Classes/app/Common.h"
#include "GameState.h"
#include "library/notifications/KTLocalNotification.h"
#include "Classes/board/MapManager.h"
#include "P002.h"
#include "Classes/stats/PUtils.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/dialogs/SettingDialog.h"
#include "bridge/YKUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/platform/KeyValueStore.h"

namespace {

constexpr float kDayCheckInterval = 60.0f;
constexpr int kRestartInterstitial = 4;

// An absent key reads as 0, which means the rating prompt hasn't been shown yet.
bool firstRateShown() { return engine::KeyValueStore::getInstance()->getIntegerForKey("first_rate_show", 0) != 0; }

// The restart interstitial, asked for as type 4.
void showRestartInterstitial() {
    // The type is set before the request because PBase's interstitial handlers read it back from
    // MapManager when the ad's events arrive.
    MapManager::getInstance()->setChartBoostType(kRestartInterstitial);
    Common::showChartBoost(kYKChartboostGameScene, false, false);
}

} // namespace

// Closes the game that was running, then clears the scene and deals again. The report has to come
// first: it needs the old score, and the milestone check needs the game count before
// addGameTimeNumber raises it.
void P002::resetGame(bool fromPause) {
    const int games = PUtils::getGameTimeNumber();
    showGameAds();
    KTLocalNotification::registerNotification();

    bool report = false;
    // The first game brings up neither an ad nor the rating dialog. From the third game on, the
    // dialog takes the interstitial's place until first_rate_show is set, and it appears even when
    // the restart didn't come from the pause dialog.
    if (games == 1) {
        report = fromPause;
    } else if (games == 2 || (games >= 3 && firstRateShown())) {
        if (fromPause) {
            showRestartInterstitial();
            report = true;
        }
    } else if (games >= 3) {
        Common::showFirstTimeRate();
        report = fromPause;
    }
    if (report) {
        PUtils::reportGameEnd(gameScoreNum);
        statisFaceBookGameInformation();
    }

    if (gameState) gameState->doEventNovice3ResetCallBack();
    PUtils::addGameTimeNumber();
    QuillwickHelper::trackSingleEvent("levelStart");
    Common::sound.play("Common:refresh");

    // The pieces are taken off the layout here because clearing the list, here or in
    // initThreeBlockLayer, doesn't detach them.
    for (BlockLayer* piece : trayPieces) piece->removeFromParentAndCleanup(true);
    trayPieces.clear();

    gameScoreNum = 0;
    isNewRecord = false;
    isGameOverDialogRequested = false;
    gameOverDialogPending = false;
    gameOverStarted = false;
    gameEnded = false;
    stopActionByTag(TAG_GAME_OVER_DIALOG_TIMER);
    // A count-up left running would add its remaining steps to the "0" written below. An
    // exact-score write still waiting does no harm, since it shows gameScoreNum, which is already
    // 0.
    stopAllActionsByTag(TAG_SCORE_COUNT_UP);
    if (YKBase* pause = YKBase::convertToYKBase(pauseButton)) pause->setEnabled(true, true);
    setScoreLabelText("0");
    if (maxScoreLabel) maxScoreLabel->setString(std::to_string(PUtils::getGameMaxScore()));

    MapManager::getInstance()->resetGridAttribute();
    // Back to zero before the deal, so the new pieces are numbered 1 to 3 again.
    blockInitTime = 0;
    initThreeBlockLayer(0.3f, false);
    MapManager::getInstance()->saveData();
}

void P002::onPauseClick() {
    // Without a game state the scene counts as normal play. In types 1 and 2 the tap is dropped
    // before the sound, so it stays silent.
    const int type = gameState ? gameState->getGameStateType() : GameState::kNormalPlay;
    if (type == 1 || type == 2) return;
    Common::sound.play("Common:button");
    SettingDialog::showDialog(this);
}

void P002::startDayChangeTimer() {
    // Stopping the old timer first keeps a second call from leaving two running. The first check
    // comes a full interval after the start, not at once.
    stopActionByTag(TAG_DAY_CHANGE_TIMER);
    engine::Action* timer = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kDayCheckInterval), engine::CallFunc::create([this] { checkDayChange(); })));
    timer->setTag(TAG_DAY_CHANGE_TIMER);
    runAction(timer);
}

void P002::checkDayChange() {
    const std::string today = YKUtils::getSystemYMD();
    const std::string saved = PUtils::getSavedLocalTime();
    // "%Y%m%d": the month is characters 5-6, the day 7-8.
    if (today.size() < 8 || saved.size() < 8) return;
    // A leading zero does no harm: atoi reads "07" as 7.
    const int todayMonth = std::atoi(today.substr(4, 2).c_str());
    const int todayDay = std::atoi(today.substr(6, 2).c_str());
    const int savedMonth = std::atoi(saved.substr(4, 2).c_str());
    const int savedDay = std::atoi(saved.substr(6, 2).c_str());
    if (todayDay != savedDay + 1 && todayMonth == savedMonth) return;
    // Stored before tracking, so that the check a minute later compares against the new date.
    PUtils::saveLocalTime();
    const int session = QuillwickHelper::getQuillwickSessionTime();
    if (session > 0) QuillwickHelper::trackSingleEvent("background", std::to_string(session).c_str());
}
