// The game-over check: does any of the three tray pieces fit anywhere on the
// board? The pieces' fit test (through MapManager's board cells) against a
// bitboard written here, on a board where nothing fits, so both scan every
// anchor of the board for every piece.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "bench/BenchSupport.h"

namespace {

constexpr int kSide = 10;
// The 3 x 3 square, the horizontal line of five and the 2 x 2 square.
const char* const kTrayShapes[] = {"Shape023", "Shape018", "Shape012"};

// A board where every other tile is taken: no piece of two or more cells fits.
bool takenAt(int x, int y) { return (x + y) % 2 == 0; }

struct Game {
    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<engine::Scene> scene;
    std::vector<engine::RefPtr<BlockLayer>> tray;
};

Game& game() {
    static Game g = [] {
        Game made;
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        made.view = engine::GLView::createHeadless(engine::Size(768, 1280));
        engine::Director::getInstance()->setOpenGLView(made.view);
        made.scene = engine::Scene::create();
        TiledMap* map = TiledMap::create("game/tmx/game_day.tmx");
        TiledGrid* grid = map ? TiledGrid::create(map) : nullptr;
        if (!grid) {
            std::fprintf(stderr, "bench_fit_test: the board map cannot be read\n");
            std::exit(1);
        }
        made.scene->addChild(map);
        made.scene->addChild(grid);
        MapManager::getInstance()->initProperties(map, grid);
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                MapManager::getInstance()->setTileIsOccupancyed(engine::Vec2(x, y), takenAt(x, y), nullptr);
            }
        }
        for (const char* shape : kTrayShapes) {
            made.tray.emplace_back(BlockLayer::create(shape, 1, "Level001", 1, 1, 1));
        }
        return made;
    }();
    return g;
}

// --- the bitboard reference ---------------------------------------------------

// Tile (x, y) is bit y * 10 + x of a 100-bit board.
using Bits = unsigned __int128;

Bits bit(int x, int y) { return Bits(1) << (y * kSide + x); }

Bits bitBoard() {
    Bits board = 0;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            board |= takenAt(x, y) ? bit(x, y) : 0;
        }
    }
    return board;
}

struct BitPiece {
    Bits mask = 0; // the cells, relative to the piece's top-left corner
    int minDx = 0, minDy = 0, maxDx = 0, maxDy = 0;
};

BitPiece bitPiece(const BlockLayer* piece) {
    BitPiece p;
    p.minDx = p.minDy = 100;
    p.maxDx = p.maxDy = -100;
    for (BlockSprite* cell : piece->getCells()) {
        const int dx = static_cast<int>(cell->getTileCoordinate().x);
        const int dy = static_cast<int>(cell->getTileCoordinate().y);
        p.minDx = std::min(p.minDx, dx);
        p.minDy = std::min(p.minDy, dy);
        p.maxDx = std::max(p.maxDx, dx);
        p.maxDy = std::max(p.maxDy, dy);
    }
    for (BlockSprite* cell : piece->getCells()) {
        p.mask |= bit(static_cast<int>(cell->getTileCoordinate().x) - p.minDx,
                      static_cast<int>(cell->getTileCoordinate().y) - p.minDy);
    }
    return p;
}

// Anchors in the fit test's order (by column, then row), limited to those
// that keep every cell on the board.
bool bitFits(const BitPiece& p, Bits board) {
    for (int ax = -p.minDx; ax < kSide - p.maxDx; ++ax) {
        for (int ay = -p.minDy; ay < kSide - p.maxDy; ++ay) {
            const int shift = (ay + p.minDy) * kSide + (ax + p.minDx);
            if (((p.mask << shift) & board) == 0) {
                return true;
            }
        }
    }
    return false;
}

void BM_PieceFitTestGameOverCheck(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        bool any = false;
        for (const auto& piece : g.tray) {
            any |= piece->isCanPutIntoScene();
        }
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_PieceFitTestGameOverCheck)->Unit(benchmark::kNanosecond);

void BM_BitboardGameOverCheck(benchmark::State& state) {
    Game& g = game();
    std::vector<BitPiece> pieces;
    for (const auto& piece : g.tray) {
        pieces.push_back(bitPiece(piece));
    }
    Bits board = bitBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        bool any = false;
        for (const BitPiece& piece : pieces) {
            any |= bitFits(piece, board);
        }
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_BitboardGameOverCheck)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Both must agree before their times mean anything.
    bool pieceAnswer = false;
    bool bitAnswer = false;
    const Bits board = bitBoard();
    for (const auto& piece : game().tray) {
        pieceAnswer |= piece->isCanPutIntoScene();
        bitAnswer |= bitFits(bitPiece(piece), board);
    }
    if (pieceAnswer != bitAnswer) {
        std::fprintf(stderr, "bench_fit_test: the fit test and the bitboard disagree\n");
        return 1;
    }
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double pieceTime = reporter.time("BM_PieceFitTestGameOverCheck");
    if (double r = reporter.ratio(pieceTime, reporter.time("BM_BitboardGameOverCheck")); r >= 0) {
        std::printf("piece fit test / bitboard game-over check: %.1f\n", r);
    }
    benchmark::Shutdown();
    MapManager::getInstance()->initProperties(nullptr, nullptr);
    game().tray.clear();
    game().scene = nullptr;
    return 0;
}
