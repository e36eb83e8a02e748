// Frames of the real game on the headless Mesa context (768 x 1363): the
// application starts as on a device (first scene, then the game scene in
// normal play), then one frame is timed while a piece is dragged over the
// board, and one while a line clears with its flying cells and points label.
// Each frame runs the Director's whole frame and waits for the GL work to
// finish. Prints each as its share of a 60 fps frame budget.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Classes/app/AppLifecycle.h"
#include "Classes/board/BlockLayer.h"
#include "Classes/board/BlockSprite.h"
#include "Classes/board/MapManager.h"
#include "Classes/scenes/P002.h"
#include "Classes/stats/PUtils.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr float kWidth = 768, kHeight = 1363;
// Frames timed per line clear: the cells fly for about half a second.
constexpr int kClearFrames = 30;

// The running game: application started, tutorial done, game scene in
// normal play with its first tray in place.
struct Game {
    engine::ManualClock clock{1'800'000'000'000};
    engine::ClockScope clockScope{&clock};
    std::unique_ptr<AppLifecycle> app;
    engine::EGLView* view = nullptr;
    P002* scene = nullptr;

    Game() {
        const std::string data = (std::filesystem::temp_directory_path() / "yk-bench-game").string() + "/";
        std::filesystem::remove_all(data);
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(YK_RESOURCES_DIR "/");
        files->createDirectory(data);
        files->setWritablePath(data);
        engine::KeyValueStore::getInstance()->setFolder(data);
        for (int step = 1; step <= 3; ++step) PUtils::setNoviceCompleted(step);
        srand48(1);
        view = engine::EGLView::create(engine::Size(kWidth, kHeight));
        if (!view) return;
        view->retain();
        engine::Director::getInstance()->setOpenGLView(view);
        app = std::make_unique<AppLifecycle>();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        for (int i = 0; i < 600 && !scene; ++i) {
            frame();
            auto* running = engine::Director::getInstance()->getRunningScene();
            for (engine::Node* child : running->getChildren()) {
                if (auto* game = dynamic_cast<P002*>(child)) scene = game;
            }
        }
        for (int i = 0; i < 90; ++i) frame(); // the tray slides in
    }

    void frame() {
        clock.advance(kBudgetMs);
        engine::Director::getInstance()->mainLoop();
        glFinish();
    }

    // World points to window pixels (y down), through the design policy.
    void touch(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), const engine::Vec2& world) {
        const engine::Rect& viewport = view->getViewPortRect();
        float x = world.x * view->getScaleX() + viewport.origin.x;
        float y = view->getFrameSize().height - (world.y * view->getScaleY() + viewport.origin.y);
        intptr_t id = 0;
        (view->*entry)(1, &id, &x, &y);
    }
};

Game& game() {
    static Game* g = new Game; // lives until the process ends, like the Director
    return *g;
}

engine::Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

// Mean real time of a timed frame, by benchmark, for the closing lines.
std::map<std::string, double> g_frameMs;

// Runs one frame, timed; the iteration's time is that frame's.
void timedFrame(benchmark::State& state, Game& g, double& totalMs) {
    const auto start = std::chrono::steady_clock::now();
    g.frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(ms / 1000.0);
    totalMs += ms;
}

// The mean frame time and its share of the 60 fps budget (1.0: all of it).
void report(benchmark::State& state, const char* name, double totalMs) {
    if (state.iterations() == 0) return;
    const double ms = totalMs / double(state.iterations());
    state.counters["frame_ms"] = ms;
    state.counters["budget_share"] = ms / kBudgetMs;
    g_frameMs[name] = ms;
}

void BM_GameFrameMidDrag(benchmark::State& state) {
    Game& g = game();
    if (!g.scene || g.scene->getBlockVector().empty()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    BlockLayer* piece = g.scene->getBlockVector().at(0);
    g.clock.advance(1000); // clear of the pick-up throttle
    g.touch(&engine::GLView::handleTouchesBegin, worldOf(piece) + engine::Vec2(0, 4));
    // The finger goes back and forth between two board tiles, so every
    // frame's preview lands on a new tile.
    MapManager* board = MapManager::getInstance();
    const engine::Vec2 a = board->getCenterWorldPosFromTileCoordinate(engine::Vec2(3, 6));
    const engine::Vec2 b = board->getCenterWorldPosFromTileCoordinate(engine::Vec2(4, 6));
    bool toA = true;
    double totalMs = 0;
    for (auto _ : state) {
        g.touch(&engine::GLView::handleTouchesMove, toA ? a : b);
        toA = !toA;
        timedFrame(state, g, totalMs);
    }
    report(state, "mid-drag", totalMs);
    g.touch(&engine::GLView::handleTouchesCancel, a);
    for (int i = 0; i < 30; ++i) g.frame(); // flies back
}

void BM_GameFrameLineClear(benchmark::State& state) {
    Game& g = game();
    if (!g.scene || g.scene->getBlockVector().empty()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    MapManager* board = MapManager::getInstance();
    engine::Node* layout = g.scene->getLayerJson();
    int frameInClear = kClearFrames;
    double totalMs = 0;
    for (auto _ : state) {
        if (frameInClear == kClearFrames) {
            // A full row 5, cleared through a tray piece as after its drop.
            for (int x = 0; x < 10; ++x) {
                const engine::Vec2 tile(x, 5);
                BlockSprite* cell = BlockSprite::create(x % 6 + 1);
                cell->setIgnoreAnchorPointForPosition(false);
                cell->setPosition(layout->convertToNodeSpace(board->getCenterWorldPosFromTileCoordinate(tile)));
                cell->setTileCoordinate(tile);
                cell->setScale(board->getMapScale());
                layout->addChild(cell, MapManager::kCellZOrder);
                board->setTileIsOccupancyed(tile, true, cell);
            }
            g.scene->getBlockVector().at(0)->removeBlockChild();
            frameInClear = 0;
        }
        timedFrame(state, g, totalMs);
        ++frameInClear;
    }
    report(state, "line clear", totalMs);
}

BENCHMARK(BM_GameFrameMidDrag)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_GameFrameLineClear)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, ms] : g_frameMs) {
        std::printf("game frame, %s: %.2f ms, %.0f %% of the 60 fps frame budget\n", name.c_str(), ms,
                    100.0 * ms / kBudgetMs);
    }
    return 0;
}
