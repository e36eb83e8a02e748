/*
 * Ends a game in two phases. showDialog turns away a scene whose game is already over, then marks
 * it over, fills the labels, wires the buttons and deletes the save, all before the dialog joins
 * the scene. Once the enter transition finishes, the record effect plays, the result is reported
 * and an action sequence on the dialog counts the score up. The scene pointer stored by
 * initFromBase feeds the score, the record flag and the restart, so initFromBase has to run before
 * the dialog enters.
 */
#include "GameOverDialog.h"

#include <cstdlib>
#include <string>

#include "Classes/analytics/AppsflyerHelper.h"
#include "Classes/app/Common.h"
#include "Classes/app/Gold.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/stats/PUtils.h"
#include "Classes/scenes/P002.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "bridge/YKUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"

// YK_GAME_OVER_SHARE_APP_ID, the social-network application id of the
// score share, is a build setting.

namespace {

constexpr float kCountStartDelay = 0.3f;
constexpr float kCountStepDelay = 0.08f;
constexpr float kStarFadeIn = 0.2f;
constexpr float kStarFadeOut = 0.3f;

void playButtonSound() { Common::sound.play(FBModalDialog::BUTTON_SOUND); }

// A name that yields no YKBase is skipped without a word, so a layout may leave a button out.
void wire(YKLayerJsonEx* layout, const char* name, std::function<void()> handler) {
    if (YKBase* button = YKBase::convertToYKBase(layout->getSubNode(name))) {
        button->setOnClick([handler](engine::Node*, YKTouchEvent*) { handler(); });
    }
}

} // namespace

void GameOverDialog::initGold() {
    YKLayerJsonEx* layout = getLayerJson();
    engine::Node* place = layout ? layout->getSubNode("gold_1") : nullptr;
    if (!place) return;
    place->setVisible(false);
    _gold = Gold::create();
    if (_gold) {
        _gold->setLayerCenter();
        _gold->setPosition(place->getPosition());
        // Joins the placeholder's own parent because the copied position is in that parent's
        // coordinates; the shared z order keeps the widget at the placeholder's depth.
        place->getParent()->addChild(_gold, place->getLocalZOrder());
    }
    if (YKBase* video = YKBase::convertToYKBase(layout->getSubNode("viedo"))) {
        // The layout keeps the button hidden for the dialogs without coins.
        video->nodeInstance()->setVisible(true);
        video->setOnClick([](engine::Node*, YKTouchEvent*) {
            if (YKUtils::canClick("playVideo", 500)) PUtils::playGetFreeVideo();
        });
    }
}

GameOverDialog* GameOverDialog::create() { return loaded<GameOverDialog>(LAYOUT); }

GameOverDialog* GameOverDialog::showDialog(P002* scene) {
    // The game-over flag doubles as the once-per-game guard: initFromBase sets it, so a second
    // call ends here until the flag is cleared.
    if (!scene || scene->getIsGameOver()) return nullptr;
    GameOverDialog* dialog = create();
    // When the layout fails to load, this step is skipped, so the scene is not marked over and the
    // saved game stays.
    if (dialog) dialog->initFromBase(scene);
    return opened(dialog, scene);
}

void GameOverDialog::initFromBase(P002* scene) {
    _scene = scene;
    if (_scene) _scene->setIsGameOver(true);
    setLabel("best", PUtils::getGameMaxScore());
    // The count-up parses this label and adds to it, so it has to start as a plain 0.
    setLabel("score", 0);
    if (YKLayerJsonEx* layout = getLayerJson()) {
        wire(layout, "continue", [this] { onClickContinue(); });
        wire(layout, "like", [this] { onClickLike(); });
        wire(layout, "share", [this] { onClickShare(); });
        wire(layout, "rank", [] { playButtonSound(); });
    }
    PUtils::deleteSavePList();
}

bool GameOverDialog::isNewRecord() const { return _scene && _scene->getIsNewRecord(); }

int GameOverDialog::score() const { return _scene ? _scene->getGameScoreNum() : 0; }

void GameOverDialog::setLabel(const char* name, int value) {
    YKLayerJsonEx* layout = getLayerJson();
    // The cast gives null for a missing node and for a node that is not a label; both leave the
    // layout untouched.
    auto* label = layout ? dynamic_cast<engine::Label*>(layout->getSubNode(name)) : nullptr;
    if (label) label->setString(std::to_string(value));
}

void GameOverDialog::onEnterTransitionDidFinish() {
    FBModalDialog::onEnterTransitionDidFinish();
    YKLayerJsonEx* layout = getLayerJson();
    engine::Node* badge = layout ? layout->getSubNode("newrecord") : nullptr;
    const bool record = isNewRecord();
    if (record) {
        Common::sound.play(RECORD_SOUND);
        if (badge) {
            YKUtils::playParticle(RECORD_PARTICLES, layout, RECORD_PARTICLES_Z, true, false, badge->getPosition(), 1.0f,
                                  0.0f);
        }
    }
    // Set in both cases, so the visibility stored in the layout file does not matter.
    if (badge) badge->setVisible(record);
    PUtils::reportGameEnd(score());
    if (_scene) _scene->statisFaceBookGameInformation();
    countScoreUp();
}

void GameOverDialog::onExit() {
    // Closing in the middle of the count can come before the sequence's last action, which fades
    // the sound out, so it is stopped here as well.
    Common::sound.stop(STAR_SOUND);
    YKLayer::onExit();
}

// 0.3 s, the star sound, then up to 20 equal steps 0.08 s apart, and the
// exact score at the end whatever the steps reached.
void GameOverDialog::countScoreUp() {
    // Integer division drops the remainder, which the last action makes good: 250 points give 20
    // steps of 12, the label reaches 240 and is then set to 250. 7 points give 7 steps of 1. With
    // 0 points there is no step, the division is skipped and the label is just set to 0.
    const int points = score();
    const int steps = points <= MAX_COUNT_STEPS ? points : MAX_COUNT_STEPS;
    const int stepSize = steps > 0 ? points / steps : 0;
    engine::Vector<engine::FiniteTimeAction*> actions;
    actions.pushBack(engine::DelayTime::create(kCountStartDelay));
    actions.pushBack(engine::CallFunc::create([] {
        Common::sound.setVolumeFadeTo(STAR_SOUND, kStarFadeIn, 1.0f, 0.0f, false,
                                      [] { Common::sound.play(STAR_SOUND); });
    }));
    for (int i = 0; i < steps; ++i) {
        actions.pushBack(engine::DelayTime::create(kCountStepDelay));
        actions.pushBack(engine::CallFunc::create([this, stepSize] {
            // The running total lives in the label's text, not in a member, so nothing else may
            // write to "score" while the sequence runs.
            YKLayerJsonEx* layout = getLayerJson();
            auto* label = layout ? dynamic_cast<engine::Label*>(layout->getSubNode("score")) : nullptr;
            if (label) setLabel("score", std::atoi(label->getString().c_str()) + stepSize);
        }));
    }
    actions.pushBack(engine::CallFunc::create([this, points] {
        Common::sound.setVolumeFadeTo(STAR_SOUND, kStarFadeOut, 0.0f, 0.0f, true, nullptr);
        setLabel("score", points);
    }));
    runAction(engine::Sequence::create(actions));
}

void GameOverDialog::onClickContinue() {
    engine::RefPtr<GameOverDialog> keepAlive(this); // the new game may rebuild the scene
    playButtonSound();
    // The reset comes before the close and can release the dialog; the extra reference keeps this
    // object valid for closeMySelf.
    if (_scene) _scene->resetGame(false);
    closeMySelf();
}

void GameOverDialog::onClickLike() {
    playButtonSound();
    Common::jumpRate();
    AppsflyerHelper::trackEvent("Click review");
}

void GameOverDialog::onClickShare() {
    playButtonSound();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string written = files->getWritablePath() + SHARE_PICTURE;
    // A picture in the writable directory is passed by its full path; without one, the bare file
    // name is passed on.
    const std::string path = files->isFileExist(written) ? written : SHARE_PICTURE;
    // hasRow guards the dereference of the row that Tem returns.
    const std::string text = FontsTemplate::hasRow("fid_share") ? FontsTemplate::Tem("fid_share")->value : "";
    YKUtils::sharePhoto(path.c_str(), text.c_str(), YK_GAME_OVER_SHARE_APP_ID);
}
