/*
 * Exercises the parts of the Director that work beside the scene tree: shutdown, named purge
 * hooks, matrix stacks, sizes and projection. Stack operations and size queries answer at once,
 * while ending and a new projection wait for the next step, so those tests check on both sides of
 * a frame. The matrix tests pop what they push and finish by finding the identity at the bottom.
 */
#include "SceneTestSupport.h"

#include "engine/base/Log.h"
#include "engine/director/Scheduler.h"

using namespace engine;
using namespace scene_test;

namespace {

using DirectorServicesTest = DirectorTest;

TEST_F(DirectorServicesTest, EndDropsTheScenesAtTheNextFrameInsteadOfDrawing) {
    director->runWithScene(RecordingScene::make("scene", &journal));
    int target = 0;
    int ticks = 0;
    // The address of target serves as the key for the callback; its value is not used.
    director->getScheduler()->schedule([&](float) { ++ticks; }, &target, 0, false, "tick");
    journal.clear();

    director->end();
    EXPECT_TRUE(director->isEnding());
    EXPECT_NE(director->getRunningScene(), nullptr); // until the next frame
    // The scene is taken down in this step before any tick or draw, so ticks stays 0 and the
    // journal has no "scene:draw".
    director->step(0.1f);
    EXPECT_EQ(journal, (Journal{"scene:exitStart", "scene:exit", "scene:cleanup"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(director->getScheduler()->isScheduled("tick", &target));
}

TEST_F(DirectorServicesTest, PurgeRunsEachNamedHookOnce) {
    std::vector<std::string> calls;
    director->addPurgeCachedDataHook("textures", [&] { calls.push_back("old textures"); });
    director->addPurgeCachedDataHook("frames", [&] { calls.push_back("frames"); });
    // Adding under a name already in use swaps the callback but keeps the first position, so
    // "textures" still runs ahead of "frames".
    director->addPurgeCachedDataHook("textures", [&] { calls.push_back("textures"); });
    director->purgeCachedData();
    director->removePurgeCachedDataHook("frames");
    director->removePurgeCachedDataHook("textures");
    // With both names removed this call adds nothing, so calls keeps its two entries.
    director->purgeCachedData();
    EXPECT_EQ(calls, (std::vector<std::string>{"textures", "frames"}));
}

TEST_F(DirectorServicesTest, MatrixStacksPushPopAndMultiply) {
    director->pushMatrix(MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_MODELVIEW, Mat4::createTranslation(10, 0, 0));
    // The new matrix is applied to points first: (1, 1) scales to (2, 2), then moves by 10 to (12,
    // 2).
    director->multiplyMatrix(MATRIX_STACK_MODELVIEW, Mat4::createScale(2, 2, 1));
    const Vec3 p = director->getMatrix(MATRIX_STACK_MODELVIEW).transformPoint(Vec3(1, 1, 0));
    EXPECT_EQ(p.x, 12.0f);
    EXPECT_EQ(p.y, 2.0f);
    director->popMatrix(MATRIX_STACK_MODELVIEW);
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::IDENTITY);

    LogCapture log;
    director->popMatrix(MATRIX_STACK_MODELVIEW); // the top always stays
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::IDENTITY);
}

TEST_F(DirectorServicesTest, AReferencedTopIsReadThroughAndNeverWritten) {
    const Mat4 held = Mat4::createTranslation(5, 0, 0);
    // The stack holds the address of held, not a copy, so held has to outlive this entry.
    director->pushMatrixReference(MATRIX_STACK_MODELVIEW, held);
    EXPECT_EQ(&director->getMatrix(MATRIX_STACK_MODELVIEW), &held);

    director->pushMatrix(MATRIX_STACK_MODELVIEW); // a copy of the referenced top
    director->multiplyMatrix(MATRIX_STACK_MODELVIEW, Mat4::createScale(2, 2, 1));
    // The scale acts on the copy, giving 1 * 2 + 5 = 7, and the pop below uncovers the reference
    // again.
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW).transformPoint(Vec3(1, 0, 0)).x, 7.0f);
    director->popMatrix(MATRIX_STACK_MODELVIEW);
    EXPECT_EQ(&director->getMatrix(MATRIX_STACK_MODELVIEW), &held);

    // Multiplying while the reference itself is on top gives 1 * 3 + 5 = 8, yet the result must
    // land outside held, which is checked below.
    director->multiplyMatrix(MATRIX_STACK_MODELVIEW, Mat4::createScale(3, 3, 1));
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW).transformPoint(Vec3(1, 0, 0)).x, 8.0f);
    director->loadMatrix(MATRIX_STACK_MODELVIEW, Mat4::createTranslation(1, 0, 0));
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::createTranslation(1, 0, 0));
    EXPECT_EQ(held, Mat4::createTranslation(5, 0, 0));

    // One pop is enough, since writing over a referenced top replaces that entry and adds none.
    director->popMatrix(MATRIX_STACK_MODELVIEW);
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::IDENTITY);
}

TEST_F(DirectorServicesTest, SizesAndProjectionFollowTheDesignResolution) {
    GLView* view = director->getOpenGLView();
    view->setDesignResolutionSize(240, 240, ResolutionPolicy::NO_BORDER);
    // The window size changes at once, unlike the projection.
    EXPECT_EQ(director->getWinSize(), Size(240, 240));
    director->step(0.0f); // the projection follows at the next frame
    const Mat4& projection = director->getMatrix(MATRIX_STACK_PROJECTION);
    const Vec3 topRight = projection.transformPoint(Vec3(240, 240, 0));
    EXPECT_FLOAT_EQ(topRight.x, 1.0f);
    EXPECT_FLOAT_EQ(topRight.y, 1.0f);
    EXPECT_EQ(director->getVisibleSize(), view->getVisibleSize());
    EXPECT_EQ(director->getVisibleOrigin(), view->getVisibleOrigin());
    EXPECT_EQ(director->getContentScaleFactor(), 1.0f);
}

} // namespace
