// Creating a piece: the level row, the weighted draws of shape group and
// colour, the shape, and one cell sprite per marked tile of the shape map.
#include "BlockLayer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "BlockSprite.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "MapManager.h"
#include "Classes/stats/PUtils.h"
#include "TiledMap.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/nodes/TMXLayer.h"

namespace {

constexpr const char* kShapeFolder = "game/tmx/";
// Used when no shape row carries the drawn group number. It needs a row of its own in
// ItemTemplate, or initTiledMap refuses it.
constexpr const char* kDefaultShapeKey = "Shape001";
constexpr int kDefaultLibId = 1;
constexpr ItemColor kDefaultColor = 6;
constexpr uint8_t kGrayOpacity = 70;
// Cell centres sit 36 points into their 73-point square.
constexpr float kCellCentre = 36.0f;
// Cell offsets count from this tile of the shape map.
constexpr int kShapeCentreTile = 2;

// Pads to at least three digits: 7 gives "Level007", while 1234 stays "Level1234".
std::string levelKeyOf(int level) {
    char key[32];
    std::snprintf(key, sizeof key, "Level%03i", level);
    return key;
}

// Empty items between commas are kept, so positions in the value and weight lists still match. A
// comma at the very end adds no item.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) {
        return items;
    }
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        items.push_back(item);
    }
    return items;
}

// The weighted draw over cumulative weights: the value at the first weight
// above a random number below the last weight. `fallback` when there are no
// values or weights, or no weight lies above the number; one weight needs no draw.
int drawByWeight(const std::string& valueText, const std::string& weightText, int fallback) {
    const std::vector<std::string> weights = splitAtComma(weightText);
    const std::vector<std::string> values = splitAtComma(valueText);
    if (weights.empty() || values.empty()) {
        return fallback;
    }
    // The single weight is not even read: the first value is returned whatever the weight says.
    if (weights.size() == 1) {
        return std::atoi(values.front().c_str());
    }
    // The weights are running totals and must rise. With values "1,2,3" and weights "30,70,100", a
    // draw of 45 passes 30, stops at 70 and returns 2; the chances are 30, 40 and 30 in 100.
    const int r = YKUtils::randomInt(std::atoi(weights.back().c_str()));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r < std::atoi(weights[i].c_str())) {
            // The value list may be shorter than the weight list, so the index is checked before
            // it is used.
            return i < values.size() ? std::atoi(values[i].c_str()) : fallback;
        }
    }
    return fallback;
}

} // namespace

BlockLayer* BlockLayer::create(int pieceNumber) {
    return engine::createAutoreleased<BlockLayer>([&](BlockLayer& piece) { return piece.init(pieceNumber); });
}

BlockLayer* BlockLayer::create(const char* shapeKey, int blockLevel, const char* levelKey, int libId, int layerIndex,
                               ItemColor color) {
    return engine::createAutoreleased<BlockLayer>(
        [&](BlockLayer& piece) { return piece.init(shapeKey, blockLevel, levelKey, libId, layerIndex, color); });
}

// initSelf has to come last, because it sizes the piece from _shapeSize, which is known only once
// the shape map has been read.
bool BlockLayer::init(int pieceNumber) {
    if (!YKLayer::init() || !initNode(pieceNumber)) {
        return false;
    }
    initSelf();
    return true;
}

// Builds a piece from given values without any draw. The fields are set first because initTiledMap
// reads the shape key and initChildFromTiledMap the colour. A null key is replaced, since a
// std::string cannot be made from a null pointer.
bool BlockLayer::init(const char* shapeKey, int blockLevel, const char* levelKey, int libId, int layerIndex,
                      ItemColor color) {
    _shapeKey = shapeKey ? shapeKey : "";
    _blockLevel = blockLevel;
    _levelKey = levelKey ? levelKey : "";
    _libId = libId;
    _layerIndex = layerIndex;
    _shapeColor = color;
    if (!YKLayer::init() || !initTiledMap() || !initChildFromTiledMap()) {
        return false;
    }
    initSelf();
    return true;
}

bool BlockLayer::initNode(int pieceNumber) {
    // This must come before the colour draw: it also sets _levelKey, from which the colours and
    // their weights are looked up.
    _shapeKey = getBlockKeyFromLevel(pieceNumber);
    _shapeColor = initRandomShapeColor();
    return initTiledMap() && initChildFromTiledMap();
}

bool BlockLayer::isExistTemplate(const std::string& key) { return ItemTemplate::hasRow(key); }

bool BlockLayer::isExistLevelTemplate(const std::string& key) {
    return PUtils::getGameABTeam() == kGameABTeamA ? LevelTemplate::hasRow(key) : LevelHighTemplate::hasRow(key);
}

// A piece number without a level row falls back to levels 1 to 3 in turn: 10 leaves remainder 1
// and takes level 1, 12 leaves 0 and takes level 3. The level, its key and the drawn group are
// stored on the way.
std::string BlockLayer::getBlockKeyFromLevel(int pieceNumber) {
    int level = pieceNumber;
    if (!isExistLevelTemplate(levelKeyOf(pieceNumber))) {
        level = pieceNumber % 3;
        if (level == 0) {
            level = 3;
        }
    }
    _blockLevel = level;
    _levelKey = levelKeyOf(level);
    _libId = getLibIdFromTemplate();
    return getShaperKeyFromLibId(_libId);
}

// Without a row the two strings are left as they were. The callers pass in fresh empty strings and
// ignore the result, so drawByWeight then returns their default.
bool BlockLayer::levelTexts(bool colors, std::string& ids, std::string& weights) const {
    const LevelColumns* row = nullptr;
    if (PUtils::getGameABTeam() == kGameABTeamB) {
        row = LevelHighTemplate::hasRow(_levelKey) ? LevelHighTemplate::Tem(_levelKey) : nullptr;
    } else {
        row = LevelTemplate::hasRow(_levelKey) ? LevelTemplate::Tem(_levelKey) : nullptr;
    }
    if (!row) {
        return false;
    }
    ids = colors ? row->colors : row->libIds;
    weights = colors ? row->colorWeights : row->libWeights;
    return true;
}

int BlockLayer::getLibIdFromTemplate() {
    std::string ids, weights;
    levelTexts(false, ids, weights);
    return drawByWeight(ids, weights, kDefaultLibId);
}

ItemColor BlockLayer::getColorFromLevel() {
    std::string colors, weights;
    levelTexts(true, colors, weights);
    return drawByWeight(colors, weights, kDefaultColor);
}

ItemColor BlockLayer::initRandomShapeColor() { return getColorFromLevel(); }

// Shuffles all keys of the group and takes the first, which gives each an equal chance. With three
// keys the first one stays in front with 1/2 times 2/3, that is 1/3.
std::string BlockLayer::getShaperKeyFromLibId(int libId) {
    // The loop below walks mapdata directly, so the table is initialised first.
    ItemTemplate::InitData();
    std::vector<std::string> keys;
    for (const auto& [key, row] : ItemTemplate::mapdata) {
        if (row && row->libId == libId) {
            keys.push_back(key);
        }
    }
    if (keys.empty()) {
        return kDefaultShapeKey;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const size_t j = static_cast<size_t>(lrand48()) % (i + 1);
        if (j != i) {
            std::swap(keys[i], keys[j]);
        }
    }
    return keys.front();
}

bool BlockLayer::initTiledMap() {
    // The row must be known to exist before Tem is dereferenced below.
    if (!isExistTemplate(_shapeKey)) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "BlockLayer: no shape row", _shapeKey.c_str());
        return false;
    }
    const std::string file = kShapeFolder + ItemTemplate::Tem(_shapeKey)->tmxFile;
    _shapeMap = TiledMap::create(file);
    if (!_shapeMap) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "BlockLayer: unreadable shape map", file.c_str());
        return false;
    }
    _shapeMap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_shapeMap);
    return true;
}

// Reads the shape map as a stencil: each marked tile becomes a cell sprite, held both as a child
// and in _cells. A sprite that cannot be created is left out without failing the piece.
bool BlockLayer::initChildFromTiledMap() {
    _cells.clear();
    engine::TMXLayer* layer = _shapeMap ? _shapeMap->getLayer(TiledMap::kLayerName) : nullptr;
    if (!layer) {
        return false;
    }
    _shapeSize = layer->getLayerSize();
    const int width = static_cast<int>(_shapeSize.width);
    const int height = static_cast<int>(_shapeSize.height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const engine::Vec2 tile(static_cast<float>(column), static_cast<float>(row));
            // A GID of 0 marks an empty tile in a TMX map.
            if (layer->getTileGIDAt(tile) == 0) {
                continue;
            }
            BlockSprite* cell = BlockSprite::create(_shapeColor);
            if (!cell) {
                continue;
            }
            cell->setIgnoreAnchorPointForPosition(false);
            // Tile rows count downwards but positions count upwards, hence the flipped row. With
            // 73-point squares and a height of 5, row 0 and column 2 give x 182 and y 328.
            cell->setPosition(
                engine::Vec2(column * kCellSize + kCellCentre, (height - 1 - row) * kCellSize + kCellCentre));
            // The offset is what fitsAt adds to an anchor tile: column 2, row 0 becomes (0, -2).
            // It is in tiles, so it does not depend on the piece's scale.
            cell->setTileCoordinate(engine::Vec2(static_cast<float>(column - kShapeCentreTile),
                                                 static_cast<float>(row - kShapeCentreTile)));
            addChild(cell);
            _cells.pushBack(cell);
        }
    }
    // The map has served its purpose once the cells exist, and the pointer is cleared so that it
    // does not refer to a removed node.
    _shapeMap->removeFromParentAndCleanup(true);
    _shapeMap = nullptr;
    return true;
}

// The anchor is the middle of the lower edge, so a dragged piece sits above the point it is moved
// to. It starts at half the board's scale and takes the full scale on pick-up.
void BlockLayer::initSelf() {
    const engine::Size size(_shapeSize.width * kCellSize, _shapeSize.height * kCellSize);
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    setScale(MapManager::getInstance()->getMapScale() / 2);
    // The rectangle spans the whole shape map, including the tiles that have no cell.
    setCustomizeTouchRect(engine::Rect(0, 0, size.width, size.height), true);
}

void BlockLayer::setBlockType(BlockType type) {
    _blockType = type;
    resetFromBlockType();
}

void BlockLayer::resetFromBlockType() { setOpacityAndChildren(_blockType == BLOCK_TYPE_GRAY ? kGrayOpacity : 255); }

// The answer holds only for the board's present occupancy, so this has to be called again once
// tiles have been filled or freed.
void BlockLayer::autoBlockGrayType() { setBlockType(isCanPutIntoScene() ? BLOCK_TYPE_NORMAL : BLOCK_TYPE_GRAY); }
