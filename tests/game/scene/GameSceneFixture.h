#pragma once

#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/board/BlockLayer.h"
#include "Classes/scenes/P002.h"
#include "engine/base/RefPtr.h"
#include "tests/support/game/GameWorldTest.h"

// The real game scene in the game's world (see GameWorldTest) on a headless
// 768 x 1363 view (the layout's own size, so layout points are world
// points), with the tutorial done and the Java side's clock moving with the
// frames, each test a day after the previous one. Every level
// row draws nothing at random and builds piece number n with block level n
// (one shape group, one colour), so a piece tells its number and the tray's
// shuffle takes the first numbers of the seeded generator.
class GameSceneTest : public GameWorldTest {
public:
    // A saved tray piece: its shape, colour and slot.
    struct Piece {
        std::string shapeKey;
        int color;
        int slot;
    };

protected:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1363;
    static constexpr float kFrame = 0.02f;
    static constexpr long kSeed = 20261231;

    GameSceneTest() : GameWorldTest(kWidth, kHeight, 1'800'000'000'000) { framesPumpJavaSide = true; }

    void SetUp() override;
    void TearDown() override;

    // Makes the scene, adds it to the running scene and runs a frame, so
    // that its entering transition has finished; null when it failed.
    P002* startScene();
    // Frames of kFrame seconds; the stand-in Java side sends what is due.
    void run(float seconds) { GameWorldTest::run(seconds, kFrame); }
    // The level row of piece number n: one group (`group`) and one colour.
    static void setLevelRow(int number, int group, int color);

    // The tray's pieces by slot (1 to 3), null for an empty slot.
    BlockLayer* inSlot(int slot) const;
    // The block levels (piece numbers) of the tray, by slot.
    std::vector<int> trayNumbers() const;
    // Picks the piece up from its slot and drops it with its offset-(0, 0)
    // cell over the tile, with real touches.
    void drop(BlockLayer* piece, int tileX, int tileY);
    // A board cell of the colour at the tile, as a restore makes it.
    void fillTile(int x, int y, int color);
    // Starts the scene on a saved game whose board is occupied but for the
    // free tiles (the diagonal x == y without cells, so that no line is ever
    // full; the others with cells) and whose tray holds the pieces.
    P002* startOnBoard(const std::vector<std::pair<int, int>>& free, const std::vector<Piece>& pieces);
    // Frees a board tile, removing its cell.
    void freeTile(int x, int y);
    // The game-over dialogs open on the scene.
    int openDialogs() const;
    static std::string savePath();

    engine::RefPtr<P002> game;
};
