// The clearing after a drop: full rows, then full columns, their score, the
// points label, the flight of every cleared cell and the save.
#include "BlockLayer.h"

#include <cstdio>
#include <cstdlib>

#include "BlockGameScene.h"
#include "BlockSprite.h"
#include "BoardLines.h"
#include "CleanState.h"
#include "Classes/styles/FontsSingle.h"
#include "MapManager.h"
#include "Classes/config/SoundTemplate.h"
#include "Classes/services/GameSound.h"
#include "Classes/stats/PUtils.h"
#include "TiledMap.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {

constexpr int kScoreLabelSize = 50;
constexpr float kScoreLabelRise = 100.0f;
constexpr float kScoreLabelStepSeconds = 0.8f;
constexpr float kLineScoreDelay = 0.5f;

// 10 for one line, 30 for two, 60 for three, 100 for four, 150 for five.
int lineScore(int lines) { return 5 * lines * (lines + 1); }

} // namespace

int BlockLayer::cleanRowAndColumnSprite(bool rows) {
    const MapManager* board = MapManager::getInstance();
    const BoardLines lines(board->getTilesMapLayerSize(), rows);
    int full = 0;
    for (int line = 0; line < lines.count; ++line) {
        bool complete = lines.length > 0;
        for (int k = 0; k < lines.length && complete; ++k) {
            complete = board->getTiledOccupancyedBlockSprite(lines.tile(line, k)) != nullptr;
        }
        if (!complete) {
            continue;
        }
        ++full;
        for (int k = 0; k < lines.length; ++k) {
            BlockSprite* sprite = board->getTiledOccupancyedBlockSprite(lines.tile(line, k));
            if (!_willCleanSprites.contains(sprite)) {
                _willCleanSprites.pushBack(sprite);
                sprite->setCleanState(CleanState::create());
            }
            if (_cells.contains(sprite) && !_ownCleanedSprites.contains(sprite)) {
                _ownCleanedSprites.pushBack(sprite);
            }
        }
    }
    return full;
}

void BlockLayer::removeBlockChild() {
    _willCleanSprites.clear();
    _ownCleanedSprites.clear();
    const int rows = cleanRowAndColumnSprite(true);
    const int columns = cleanRowAndColumnSprite(false);
    const int lines = rows + columns;
    if (lines >= 1) {
        if (SoundTemplate::isSoundKeyConfigured("Common:clean")) {
            GameSound::sound.play("Common:clean");
        }
        _willCleanSprites.back()->setIsPushNotifiIfClean(true);
        PUtils::saveOneGameCleanRowAndColoumNum(lines);
        if (lines != 1) {
            PUtils::saveHighTwoCleanNum(1);
        }
        const int score = lineScore(lines);
        addGameScore(score, kLineScoreDelay);
        initAddScoreLabel(score, rows, columns);
    }
    for (BlockSprite* sprite : _willCleanSprites) {
        sprite->beginClean();
    }
    if (_isUsedNovice) {
        if (BlockGameScene* scene = gameScene()) {
            scene->doEventNoviceCompletedCallBack();
        }
        return;
    }
    MapManager* board = MapManager::getInstance();
    if (lines >= 1) {
        board->saveData(_willCleanSprites);
        return;
    }
    board->saveData();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kCheckCanPutEvent);
}

void BlockLayer::initAddScoreLabel(int score, int rows, int columns) {
    engine::Node* parent = getParent();
    if (!parent) {
        return;
    }
    char style[32];
    std::snprintf(style, sizeof style, "fonts_s%02i", _shapeColor);
    engine::Label* label =
        FontsSingle::getInstance()->initLabelFromCssStyle(style, std::to_string(score), kScoreLabelSize);
    if (!label) {
        return;
    }
    const TiledMap* map = MapManager::getInstance()->getBoardMap();
    engine::Vec2 position = map ? map->getPosition() : engine::Vec2();
    if (!_ownCleanedSprites.empty()) {
        BlockSprite* over = _ownCleanedSprites.at(static_cast<size_t>(lrand48()) % _ownCleanedSprites.size());
        position = parent->convertToNodeSpace(over->getParent()->convertToWorldSpace(over->getPosition()));
    }
    label->setPosition(position);
    parent->addChild(label, kScoreLabelZOrder);
    const engine::Vec2 rise(0.0f, kScoreLabelRise);
    // The label is removed at the end: one is made for every clearing.
    label->runAction(
        engine::Sequence::create(engine::MoveBy::create(kScoreLabelStepSeconds, rise),
                                 engine::Spawn::create(engine::MoveBy::create(kScoreLabelStepSeconds, rise),
                                                       engine::FadeOut::create(kScoreLabelStepSeconds), nullptr),
                                 engine::RemoveSelf::create(), nullptr));
}
