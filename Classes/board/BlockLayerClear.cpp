// The clearing after a drop: full rows, then full columns, their score, the
// points label, the flight of every cleared cell and the save.
#include "BlockLayer.h"

#include <algorithm>
#include <cmath>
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
#include "engine/actions/EaseActions.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr int kScoreLabelSize = 50;
constexpr float kScoreLabelRise = 100.0f;
constexpr float kScoreLabelStepSeconds = 0.8f;
// Handed to addGameScore with the line points. The points for placing the cells go in with a delay
// of zero.
constexpr float kLineScoreDelay = 0.5f;

// 10 for one line, 30 for two, 60 for three, 100 for four, 150 for five.
int lineScore(int lines) { return 5 * lines * (lines + 1); }

// A cleared line's white flash: it lights up over the line as its cells
// start to fly, above them, and fades.
constexpr int kLineFlashZOrder = 3500;
constexpr uint8_t kLineFlashOpacity = 220;
constexpr float kLineFlashUpSeconds = 0.05f;
constexpr float kLineFlashDownSeconds = 0.25f;

// Builds the bar from the world centres of the line's two end cells, widened by half a cell on
// each side. With end centres at x 36 and 546 and a half width of 36, the bar runs from 0 to 582.
// The same sums serve rows and columns.
void flashLine(engine::Node* parent, const BoardLines& lines, int line) {
    const MapManager* board = MapManager::getInstance();
    const engine::Vec2 firstTile = lines.tile(line, 0);
    const engine::Vec2 first = board->getCenterWorldPosFromTileCoordinate(firstTile);
    const engine::Vec2 last = board->getCenterWorldPosFromTileCoordinate(lines.tile(line, lines.length - 1));
    const engine::Vec2 corner = board->getWorldPosFromTileCoordinate(firstTile);
    // Half a cell is the distance from a cell's centre to its corner. Taking the absolute value
    // makes it irrelevant which corner the board returns.
    const float halfWidth = std::abs(first.x - corner.x), halfHeight = std::abs(first.y - corner.y);
    // The minimum and maximum are needed because tile order along a line may run against the world
    // axes. Both corners are converted before the size is taken, so the size is in the parent's
    // units.
    const engine::Vec2 low = parent->convertToNodeSpace(
        engine::Vec2(std::min(first.x, last.x) - halfWidth, std::min(first.y, last.y) - halfHeight));
    const engine::Vec2 high = parent->convertToNodeSpace(
        engine::Vec2(std::max(first.x, last.x) + halfWidth, std::max(first.y, last.y) + halfHeight));
    engine::LayerColor* bar =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), high.x - low.x, high.y - low.y);
    if (!bar) {
        return;
    }
    bar->setPosition(low);
    parent->addChild(bar, kLineFlashZOrder);
    bar->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::FadeTo::create(kLineFlashUpSeconds, kLineFlashOpacity)),
        engine::EaseSineIn::create(engine::FadeTo::create(kLineFlashDownSeconds, 0)), engine::RemoveSelf::create(),
        nullptr));
}

} // namespace

// Only counts and collects: no tile is freed here, so the column pass still finds the cells of
// full rows. A cell where a full row and a full column cross is collected once, while both lines
// count.
int BlockLayer::cleanRowAndColumnSprite(bool rows) {
    const MapManager* board = MapManager::getInstance();
    const BoardLines lines(board->getTilesMapLayerSize(), rows);
    int full = 0;
    for (int line = 0; line < lines.count; ++line) {
        // A line without tiles must not count as full, or the caller would read the last sprite of
        // an empty list.
        bool complete = lines.length > 0;
        for (int k = 0; k < lines.length && complete; ++k) {
            complete = board->getTiledOccupancyedBlockSprite(lines.tile(line, k)) != nullptr;
        }
        if (!complete) {
            continue;
        }
        ++full;
        if (engine::Node* parent = getParent()) {
            flashLine(parent, lines, line);
        }
        for (int k = 0; k < lines.length; ++k) {
            BlockSprite* sprite = board->getTiledOccupancyedBlockSprite(lines.tile(line, k));
            if (!_willCleanSprites.contains(sprite)) {
                _willCleanSprites.pushBack(sprite);
                sprite->setCleanState(CleanState::create());
            }
            // Cells that came from this piece are also kept apart, because the points label is
            // placed over one of them.
            if (_cells.contains(sprite) && !_ownCleanedSprites.contains(sprite)) {
                _ownCleanedSprites.pushBack(sprite);
            }
        }
    }
    return full;
}

// Runs once per drop, from the move action of the last placed cell. Both passes finish before any
// cell starts to clean, and the label is placed before then too, so it reads positions from the
// board.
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
        // back() needs a filled list: at least one full line means at least one collected sprite.
        _willCleanSprites.back()->setIsPushNotifiIfClean(true);
        PUtils::saveOneGameCleanRowAndColoumNum(lines);
        if (lines != 1) {
            PUtils::saveHighTwoCleanNum(1);
        }
        // Rows and columns count alike, so one row crossing one column gives two lines and 30
        // points.
        const int score = lineScore(lines);
        addGameScore(score, kLineScoreDelay);
        initAddScoreLabel(score, rows, columns);
    }
    for (BlockSprite* sprite : _willCleanSprites) {
        sprite->beginClean();
    }
    // In this mode the method ends here, so neither the save nor the check event below is reached.
    if (_isUsedNovice) {
        if (BlockGameScene* scene = gameScene()) {
            scene->doEventNoviceCompletedCallBack();
        }
        return;
    }
    MapManager* board = MapManager::getInstance();
    // With cleared lines the save gets the list of cells on their way out, and the event below is
    // not sent from here.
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
    // The board map's own position is used when none of the piece's cells is among the cleared
    // ones.
    engine::Vec2 position = map ? map->getPosition() : engine::Vec2();
    if (!_ownCleanedSprites.empty()) {
        // The check for an empty list also keeps this remainder from dividing by zero.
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
