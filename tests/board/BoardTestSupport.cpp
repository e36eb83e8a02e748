/*
 * Sets up the board tests on two levels and supplies the pixels they compare. A global environment
 * opens the temporary game files and one view for the whole run, and the fixture then gives each
 * test a reset director, that same view and an empty scene. drawFrame returns what was rendered
 * and filePixel what a picture file holds.
 */
#include "BoardTestSupport.h"

#include <filesystem>
#include <memory>

#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/board/MapManager.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Mat4.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Renderer.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameFilesScope.h"

namespace board_test {
namespace {

// Either the same object as s_view or null, so code that needs a view in both cases uses s_view.
engine::EGLView* s_eglView = nullptr;
engine::GLView* s_view = nullptr;
std::unique_ptr<GameFilesScope> s_files;

class BoardEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        s_files = std::make_unique<GameFilesScope>();
        s_eglView = engine::EGLView::create(engine::Size(kFrameSize, kFrameSize));
        s_view = s_eglView ? static_cast<engine::GLView*>(s_eglView)
                           : engine::GLView::createHeadless(engine::Size(kFrameSize, kFrameSize));
        // The director is reset and the pool cleared between tests, so the view needs a reference
        // of its own to last the whole run.
        s_view->retain();
        engine::Director::getInstance()->setOpenGLView(s_view);
    }

    void TearDown() override {
        // The director goes first, while the tables and files its nodes may use still exist. The
        // files go last.
        engine::Director::getInstance()->reset();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        ConfigLanguageSetting::release();
        s_files.reset();
    }
};

// The constant exists so that the call runs at load time, before the tests start. GoogleTest owns
// the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new BoardEnvironment);

} // namespace

// Valid only between the environment's SetUp and TearDown, as s_files is null outside them.
const std::string& writableDir() { return s_files->writablePath(); }

engine::EGLView* eglView() {
    if (s_eglView) {
        s_eglView->makeCurrent();
    }
    return s_eglView;
}

engine::Image drawFrame(engine::Node* node) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->setClearColor(0, 0, 0, 1);
    renderer->clear();
    // Visited directly with the identity transform, so the node's own position is its place in the
    // frame.
    node->visit(renderer, engine::Mat4::IDENTITY, 0);
    renderer->render();
    engine::Image image;
    if (engine::EGLView* view = eglView()) {
        view->readFrame(image);
    }
    return image;
}

engine::Color4B filePixel(const std::string& file, int x, int y) {
    engine::Image image;
    if (!image.initWithImageFile(engine::FileUtils::getInstance()->fullPathForFilename(file)) || x < 0 || y < 0 ||
        x >= image.getWidth() || y >= image.getHeight()) {
        return engine::Color4B(0, 0, 0, 0);
    }
    // Four bytes per pixel, row after row: (36, 36) in a picture 73 wide starts at (36 * 73 + 36)
    // * 4 = 10656.
    const unsigned char* p = image.getData() + (size_t(y) * image.getWidth() + x) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

void BoardTest::SetUp() {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setOpenGLView(s_view);
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // Progress saved by an earlier test must not leak into this one. A file that does not exist is
    // no error for remove().
    std::filesystem::remove(writableDir() + "map_data.plist");
    engine::KeyValueStore::getInstance()->deleteValueForKey(MapManager::kCompletedGameKey);
}

void BoardTest::TearDown() {
    // The manager is a singleton and outlives the test, so it is handed nulls before the reset
    // lets go of the scene.
    MapManager::getInstance()->initProperties(nullptr, nullptr);
    engine::Director::getInstance()->reset();
    scene = nullptr;
    // Cleared last, after the scene reference is dropped, so leftovers are released here and not
    // during the next test.
    engine::AutoreleasePool::getInstance()->clear();
}

void BoardTest::step(float dt) { engine::Director::getInstance()->step(dt); }

void BoardTest::run(float seconds) {
    // The small slack stops rounding from adding a frame: run(0.3f) makes three. Other lengths are
    // rounded up, so 0.25 makes three as well.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
        step(0.1f);
    }
}

} // namespace board_test
