/*
 * Builds a small game scene around a real board for the piece tests and records what the pieces
 * report back. Creation loads the map, derives the grid from it and hands both to the shared
 * MapManager, which the tile lookups in the scene then rely on. Dealt pieces sit in a tray and
 * append their callbacks to one list, so tests can check the order of events. A placed piece
 * leaves the tray and so drops out of the saved pieces.
 */
#include "PieceTestScene.h"

#include <algorithm>

#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"

PieceTestScene* PieceTestScene::create() {
    auto* scene = new PieceTestScene();
    // Until autorelease() is called the scene belongs to this function, so a failed setup must
    // delete it here.
    if (!scene->init() || !scene->initBoard()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool PieceTestScene::initBoard() {
    layout = engine::Node::create();
    addChild(layout);
    map = TiledMap::create("game/tmx/game_day.tmx");
    if (!map) {
        return false;
    }
    // The anchor must count for the position, or the board would not be centred on the given
    // point.
    map->setIgnoreAnchorPointForPosition(false);
    map->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    map->setPosition(engine::Vec2(kBoardCentreX, kBoardCentreY));
    layout->addChild(map, 1);
    grid = TiledGrid::create(map);
    if (!grid) {
        return false;
    }
    layout->addChild(grid);
    MapManager::getInstance()->initProperties(map, grid);
    return true;
}

// Slots count from 1 and are 250 apart: x is 134, 384 and 634.
engine::Vec2 PieceTestScene::slotPosition(int slot) { return engine::Vec2(134.0f + 250.0f * (slot - 1), kTrayY); }

BlockLayer* PieceTestScene::deal(BlockLayer* piece, int slot) {
    piece->setLayerIndex(slot);
    piece->setMoveAble(true);
    piece->setMoveEffect(false);
    piece->setPosition(slotPosition(slot));
    // Like the game scene, a placed piece leaves the tray.
    piece->setPutIntoCallBack([this, piece] {
        // The callbacks keep a plain pointer to the scene, so it must outlive the pieces it dealt.
        calls.push_back("putInto");
        tray.erase(std::remove_if(tray.begin(), tray.end(), [piece](const auto& held) { return held.get() == piece; }),
                   tray.end());
    });
    piece->setTouchAbleCallBack([this] { calls.push_back("touchAble"); });
    piece->setMoveBackCallBack([this] { calls.push_back("moveBack"); });
    layout->addChild(piece, 5000);
    // Saved last, because the position, scale and z-order of this moment are what a missed drop
    // returns to; addChild() sets the z-order.
    piece->saveCurrentPosition();
    piece->saveCurrentScale();
    piece->saveCurrentZOrder();
    tray.emplace_back(piece);
    return piece;
}

BlockSprite* PieceTestScene::fill(const engine::Vec2& tile, int color) {
    MapManager* board = MapManager::getInstance();
    BlockSprite* sprite = BlockSprite::create(color);
    sprite->setIgnoreAnchorPointForPosition(false);
    sprite->setPosition(layout->convertToNodeSpace(board->getCenterWorldPosFromTileCoordinate(tile)));
    sprite->setTileCoordinate(tile);
    sprite->setScale(board->getMapScale());
    layout->addChild(sprite, MapManager::kCellZOrder);
    // Registering the sprite makes the tile count as taken; adding the node alone would just draw
    // it.
    board->setTileIsOccupancyed(tile, true, sprite);
    return sprite;
}

engine::Vec2 PieceTestScene::tileCentre(const engine::Vec2& tile) {
    return MapManager::getInstance()->getCenterWorldPosFromTileCoordinate(tile);
}

void PieceTestScene::addGameScore(int points, float delay) {
    score += points;
    scoreCalls.emplace_back(points, delay);
}

std::vector<SavedPiece> PieceTestScene::getSavedTrayPieces() {
    std::vector<SavedPiece> pieces;
    for (const auto& piece : tray) {
        pieces.push_back(SavedPiece{piece->getShapeKey(), piece->getBlockLevel(), piece->getLevelKey(),
                                    piece->getLibId(), piece->getLayerIndex(), piece->getShapeColor()});
    }
    return pieces;
}
