#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/board/BlockGameScene.h"
#include "Classes/board/SavedGameScene.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

class BlockLayer;
class BlockSprite;
class TiledGrid;
class TiledMap;

// What the pieces and the board ask of the game scene, for the tests: a
// layout holding the 10 x 10 board ("game/tmx/game_day.tmx", centred at
// kBoardCentre, scale 1) and a tray of three slots, the score, and a record
// of the callbacks. It hands the board to MapManager when made.
class PieceTestScene : public engine::Scene, public SavedGameScene, public BlockGameScene {
public:
    static constexpr float kBoardCentreX = 384.0f;
    static constexpr float kBoardCentreY = 800.0f;
    static constexpr float kTrayY = 150.0f;

    static PieceTestScene* create();

    // Puts the piece into a tray slot (1 to 3) the way the game scene does:
    // movable, no move effect, its slot position, scale and z order saved,
    // the three callbacks recorded in `calls`.
    BlockLayer* deal(BlockLayer* piece, int slot);
    // The slot's position in the layout (and in world space).
    static engine::Vec2 slotPosition(int slot);

    // A board cell sprite of the colour at the tile, the way a restore makes one.
    BlockSprite* fill(const engine::Vec2& tile, int color);
    // The centre of a tile in world space.
    static engine::Vec2 tileCentre(const engine::Vec2& tile);

    // --- BlockGameScene --------------------------------------------------------
    void addGameScore(int points, float delay) override;
    void doEventNoviceCompletedCallBack() override { calls.push_back("noviceCompleted"); }

    // --- SavedGameScene --------------------------------------------------------
    std::vector<SavedPiece> getSavedTrayPieces() override;
    int getGameScoreNum() override { return score; }
    void setGameScoreNum(int value) override { score = value; }
    bool getIsNewRecord() override { return false; }
    void setIsNewRecord(bool) override {}
    int getBlockInitTime() override { return 0; }
    void setBlockInitTime(int) override {}
    void setScoreLabelText(const std::string&) override {}
    engine::Node* getLayerJson() override { return layout; }
    void initBlockLayerFromPList(const char*, int, int) override {}

    engine::Node* layout = nullptr;
    TiledMap* map = nullptr;
    TiledGrid* grid = nullptr;
    std::vector<engine::RefPtr<BlockLayer>> tray;
    int score = 0;
    std::vector<std::pair<int, float>> scoreCalls;
    // "putInto", "touchAble", "moveBack", "noviceCompleted", in order.
    std::vector<std::string> calls;

private:
    bool initBoard();
};
