/*
 * Gives each piece test a freshly reset director, headless view and scene, and turns its requests
 * for touches and time into engine calls. One global environment owns the game files for the whole
 * run, while SetUp and TearDown clear the singletons and globals that outlive a test. A test deals
 * a piece, moves the clock on and sends touches at points worked out from the board's scale.
 * Stepping frames advances the time that recorded events carry.
 */
#include "PiecesFixture.h"

#include <filesystem>
#include <memory>

#include "Classes/board/BlockSprite.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/SavedGameFile.h"
#include "Classes/config/SoundTemplate.h"
#include "framework/base/YKBase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameFilesScope.h"

namespace {

// Filled by the environment's SetUp, so it is still null while static objects are being
// constructed.
std::unique_ptr<GameFilesScope> s_files;

class PiecesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { s_files = std::make_unique<GameFilesScope>(); }

    void TearDown() override {
        // The director is reset first, while the tables and the files scope still exist.
        engine::Director::getInstance()->reset();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        emptyTable<LevelHighTemplate>();
        emptyTable<FontsTemplate>();
        emptyTable<SoundTemplate>();
        ConfigLanguageSetting::release();
        s_files.reset();
    }
};

// GoogleTest takes ownership of the environment. Registering it in a static initialiser puts it in
// place before the tests are run.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PiecesEnvironment);

// Each test starts its clock a day after the last one, so that the pick-up
// throttle, which remembers the last accepted pick-up, never refuses the first.
int64_t nextClockStart() {
    // In milliseconds, so a day is 24 * 60 * 60 * 1000 = 86'400'000 and the first test starts at
    // 1'700'086'400'000.
    static int64_t start = 1'700'000'000'000;
    start += 86'400'000;
    return start;
}

} // namespace

void PiecesTest::SetUp() {
    clock.set(nextClockStart());
    srand48(kSeed);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->getEventDispatcher()->removeAllEventListeners();
    // This global outlives the scene: a test that ends with the finger still down would otherwise
    // hand its touch id to the next one.
    YKBase::globalMovingTouchId = -1;
    view = engine::GLView::createHeadless(engine::Size(kWidth, kHeight));
    director->setOpenGLView(view);
    // The writable folder is shared by the whole run, so the previous test's save must go before
    // the scene is made. Removing a missing file does no harm.
    std::filesystem::remove(s_files->writablePath() + SavedGameFile::kFileName);
    engine::KeyValueStore::getInstance()->deleteValueForKey("gameABTest");
    scene = PieceTestScene::create();
    ASSERT_TRUE(scene);
    director->runWithScene(scene);
    checkListener = director->getEventDispatcher()->addCustomEventListener(
        BlockLayer::kCheckCanPutEvent, [this](engine::EventCustom*) { checkEvents.push_back(now); });
}

void PiecesTest::TearDown() {
    engine::Director* director = engine::Director::getInstance();
    // If the ASSERT in SetUp fails there is no listener yet, but GoogleTest still calls TearDown.
    if (checkListener) {
        director->getEventDispatcher()->removeEventListener(checkListener);
    }
    checkListener = nullptr;
    // MapManager is a singleton that was given this scene's board, so it has to let go before the
    // scene does.
    MapManager::getInstance()->initProperties(nullptr, nullptr);
    director->reset();
    director->getEventDispatcher()->removeAllEventListeners();
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    YKBase::globalMovingTouchId = -1;
}

void PiecesTest::step() {
    now += kFrame;
    engine::Director::getInstance()->step(kFrame);
}

void PiecesTest::run(float seconds) {
    // The slack absorbs rounding in the summed floats: run(0.05f) makes 5 steps and stops near
    // 0.05 instead of adding a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
        step();
    }
}

BlockLayer* PiecesTest::dealShape(const std::string& shapeKey, int color, int slot) {
    BlockLayer* piece = BlockLayer::create(shapeKey.c_str(), 1, "Level001", 1, slot, color);
    return piece ? scene->deal(piece, slot) : nullptr;
}

engine::Vec2 PiecesTest::grabPoint(int slot) { return PieceTestScene::slotPosition(slot) + engine::Vec2(0, 60); }

engine::Vec2 PiecesTest::fingerFor(BlockLayer* piece, const engine::Vec2& target) const {
    // The offset-(0, 0) cell is the centre tile (2, 2) of the shape map:
    // 182 points right of and above the piece's lower-left corner; the
    // finger holds the middle of the lower edge.
    const float scale = MapManager::getInstance()->getMapScale();
    // Rows count from the top, so row 2 is height - 3 from the bottom: for a height of 5, y is (5
    // - 3) * 73 + 36 = 182.
    const engine::Vec2 cellInPiece(2 * 73 + 36, (piece->getShapeSize().height - 3) * 73 + 36);
    const engine::Vec2 anchor(piece->getContentSize().width / 2, 0);
    return PieceTestScene::tileCentre(target) - (cellInPiece - anchor) * scale;
}

void PiecesTest::pickUpAndMove(int slot, BlockLayer* piece, const engine::Vec2& target) {
    advanceMs(1000);
    down(grabPoint(slot));
    move(fingerFor(piece, target));
}

void PiecesTest::drop(int slot, BlockLayer* piece, const engine::Vec2& target) {
    pickUpAndMove(slot, piece, target);
    up(fingerFor(piece, target));
}

std::string PiecesTest::savePath() { return SavedGameFile::path(); }

void PiecesTest::send(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), float x, float y) {
    // Down, move and up share id 0, so they read as one finger.
    intptr_t id = 0;
    float xs[] = {x};
    // World y 150 becomes 1280 - 150 = 1130.
    float ys[] = {kHeight - y};
    (view.get()->*entry)(1, &id, xs, ys);
}
