/*
 * Lays the tutorial overlay over a real block piece in a headless scene and checks its dark mask
 * with two holes, its routing of touches, and its looping finger and ring. SetUp gives each test a
 * reset Director, a running scene and a piece. Tests then build the overlay with makeGuide, call
 * resetRender to place the holes, and playNoviceAction to start the hint. Time passes only through
 * Director steps. One test reads the mask's pixels and needs a GL context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/board/BlockLayer.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/FontsTemplate.h"
#include "Classes/scenes/GuideLayer.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/stats/PUtils.h"
#include "Classes/config/SoundTemplate.h"
#include "framework/base/YKBase.h"
#include "framework/base/YKTouchEvent.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/director/EGLView.h"
#include "tests/support/RenderTestSupport.h"
#include "engine/renderer/Image.h"
#include "tests/support/EmptyTable.h"
#include "tests/support/GameFilesScope.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The pieces load the process-wide tables; they are emptied once at the end.
class TablesEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // The Director is reset before the tables are emptied, so that no node of the last scene
        // is left to read data that is gone.
        engine::Director::getInstance()->reset();
        emptyTable<ItemTemplate>();
        emptyTable<LevelTemplate>();
        emptyTable<LevelHighTemplate>();
        emptyTable<FontsTemplate>();
        emptyTable<SoundTemplate>();
        ConfigLanguageSetting::release();
    }
};

// GoogleTest owns the environment and deletes it. The variable exists so that the registration
// runs during static initialisation, before main starts the tests.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TablesEnvironment);

// A running scene holding a layout-sized node with the tutorial piece and the overlay.
class GuideLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before anything that loads data, because creating the piece reads the tables.
        // TearDown gives it up last.
        files = std::make_unique<GameFilesScope>();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        // This is static and shared by the whole process, so a touch id left by one test could
        // affect the next.
        YKBase::globalMovingTouchId = -1;
        director->setOpenGLView(engine::GLView::createHeadless(engine::Size(1152, 1663)));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(kStep);
        piece = BlockLayer::create("Shape003", 2, "Level002", 2, 3, 5);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use piece
        // without checking it again.
        ASSERT_TRUE(piece);
        piece->setPosition(engine::Vec2(300.0f, 200.0f));
        scene->addChild(piece);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        // Cleared after the reset and before the files go, so that autoreleased objects are let go
        // while the game's files are still in place.
        engine::AutoreleasePool::getInstance()->clear();
        files.reset();
    }
    GuideLayer* makeGuide() {
        GuideLayer* guide = GuideLayer::create(piece, kTarget);
        if (guide) {
            // Half the width and height put the layer's lower left corner at the world origin.
            // This happens after create, so the holes may be misplaced until resetRender runs.
            guide->setPosition(engine::Vec2(GuideLayer::WIDTH / 2, GuideLayer::HEIGHT / 2));
            scene->addChild(guide, 999999);
        }
        return guide;
    }
    void steps(float seconds) {
        // Rounds to whole frames: 0.45 s gives 27 steps. Adding 0.5 keeps a float result just
        // under 27 from losing one.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine::Director::getInstance()->step(kStep);
    }
    // The hint starts half the piece's drawn height above its position. The content size is
    // unscaled, hence the factor.
    float ringLift() const { return piece->getContentSize().height / 2 * piece->getScale(); }

    const engine::Vec2 kTarget{700.0f, 900.0f};
    std::unique_ptr<GameFilesScope> files;
    // Neither pointer owns its object: the Director runs the scene and the scene holds the piece,
    // so both are stale after the reset in TearDown.
    engine::Scene* scene = nullptr;
    BlockLayer* piece = nullptr;
};

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

TEST_F(GuideLayerTest, CreateNeedsAPiece) { EXPECT_EQ(GuideLayer::create(nullptr, kTarget), nullptr); }

TEST_F(GuideLayerTest, BuildsTheMaskWithItsHolesAtPieceAndTarget) {
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    // Conversions made while building use the layer's place then; the owner
    // re-places the holes once it has positioned the layer.
    guide->resetRender();
    EXPECT_EQ(guide->getContentSize().width, GuideLayer::WIDTH);
    EXPECT_EQ(guide->getContentSize().height, GuideLayer::HEIGHT);
    ASSERT_TRUE(guide->getMaskTexture());
    // The mask layer and both holes serve only as sources for the mask texture. Left visible, they
    // would be drawn a second time as ordinary nodes.
    EXPECT_FALSE(guide->getMaskLayer()->isVisible());
    EXPECT_FALSE(guide->getPieceHole()->isVisible());
    EXPECT_FALSE(guide->getTargetHole()->isVisible());
    EXPECT_EQ(guide->getMaskLayer()->getDisplayedOpacity(), 150);
    EXPECT_EQ(guide->getMaskLayer()->getBlendFunc(), (engine::BlendFunc{1, 0}));
    EXPECT_EQ(guide->getPieceHole()->getBlendFunc(), (engine::BlendFunc{0, 771}));
    EXPECT_EQ(guide->getTargetHole()->getBlendFunc(), (engine::BlendFunc{0, 771}));
    // The layer sits where the world is, so layer space is world space.
    expectNear(guide->getPieceHole()->getPosition(), piece->getPositionWorld(), "piece hole");
    expectNear(guide->getTargetHole()->getPosition(), kTarget, "target hole");
    expectNear(guide->getTargetMarker()->getPosition(), kTarget, "target marker");
    EXPECT_EQ(guide->getTargetMarker()->getOpacity(), 0);
    // The finger lies above the target marker, and the marker above the ring, so the finger stays
    // in view when all three meet at the target.
    EXPECT_EQ(guide->getFinger()->getLocalZOrder(), 1000);
    EXPECT_EQ(guide->getRing()->getLocalZOrder(), 900);
    EXPECT_EQ(guide->getTargetMarker()->getLocalZOrder(), 950);
}

TEST_F(GuideLayerTest, TargetIsTurnedOnlyInStepTwo) {
    // The rotation is chosen while the overlay is built, from progress stored outside it. This
    // check makes sure step 1 is still open, as the first half needs; an overlay made after its
    // completion starts at 90 degrees.
    ASSERT_FALSE(PUtils::isNoviceCompleted(1));
    GuideLayer* before = makeGuide();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->getTargetHole()->getRotation(), 0.0f);
    EXPECT_EQ(before->getTargetMarker()->getRotation(), 0.0f);
    PUtils::setNoviceCompleted(1);
    GuideLayer* after = makeGuide();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->getTargetHole()->getRotation(), 90.0f);
    EXPECT_EQ(after->getTargetMarker()->getRotation(), 90.0f);
}

TEST_F(GuideLayerTest, TouchesOutsideThePieceHoleAreTakenInsideLeftToThePiece) {
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    // The cases take this position as the middle of the hole's lower edge: half the height above
    // it is inside, while 5 below it, or 5 beyond half the width, is outside.
    const engine::Vec2 hole = guide->getPieceHole()->getPosition();
    const engine::Size holeSize = guide->getPieceHole()->getContentSize();
    const struct {
        engine::Vec2 point;
        bool taken;
    } cases[] = {
        {hole + engine::Vec2(0.0f, holeSize.height / 2), false},
        {hole + engine::Vec2(-holeSize.width / 2 - 5, 10.0f), true},
        {hole + engine::Vec2(0.0f, -5.0f), true},
        {engine::Vec2(20.0f, 1600.0f), true},
    };
    for (const auto& c : cases) {
        YKTouchEvent event;
        event.x = c.point.x;
        event.y = c.point.y;
        EXPECT_EQ(guide->doEventTouchAble(guide, &event), c.taken) << c.point.x << "," << c.point.y;
    }
}

// The game's files without the piece hole's picture.
class FilesWithoutTheHolePicture : public engine::FileUtils {
public:
    // An empty path reports the one picture as missing; other names are resolved as usual.
    std::string fullPathForFilename(const std::string& name) const override {
        if (name.find("masker_novice_03.png") != std::string::npos) return "";
        return engine::FileUtils::fullPathForFilename(name);
    }
};

TEST_F(GuideLayerTest, WithoutTheHolePictureThePieceIsTheHole) {
    FilesWithoutTheHolePicture files;
    files.setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
    engine::FileUtils::setDelegate(&files);
    engine::LogCapture capture;
    GuideLayer* guide = makeGuide();
    const size_t lines = capture.lines().size();
    // The delegate points at a local object, so it is removed before the assertion below, which
    // could otherwise leave the test with the pointer still set.
    engine::FileUtils::setDelegate(nullptr);
    ASSERT_TRUE(guide);
    // Building the overlay without the picture logs a single line.
    EXPECT_EQ(lines, 1u);
    // The piece's bounding box now decides: a point 1 inside its upper left corner goes through to
    // the piece, and a point 5 to the left of the box is taken.
    const engine::Rect box = piece->getBoundingBox();
    const struct {
        engine::Vec2 point;
        bool taken;
    } cases[] = {
        {engine::Vec2(box.getMidX(), box.getMidY()), false},
        {engine::Vec2(box.getMinX() + 1, box.getMaxY() - 1), false},
        {engine::Vec2(box.getMinX() - 5, box.getMidY()), true},
        {engine::Vec2(20.0f, 1600.0f), true},
    };
    for (const auto& c : cases) {
        YKTouchEvent event;
        event.x = c.point.x;
        event.y = c.point.y;
        EXPECT_EQ(guide->doEventTouchAble(guide, &event), c.taken) << c.point.x << "," << c.point.y;
    }
}

TEST_F(GuideLayerTest, FingerAndRingTravelFromThePieceToTheTargetAndBack) {
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    guide->resetRender();
    const engine::Vec2 start = piece->getPositionWorld() + engine::Vec2(0.0f, ringLift());
    expectNear(guide->getRing()->getPosition(), start, "ring after reset");
    guide->playNoviceAction();
    EXPECT_TRUE(guide->getRing()->isVisible());
    EXPECT_TRUE(guide->getFinger()->isVisible());
    EXPECT_FLOAT_EQ(guide->getFinger()->getScale(), 0.8f);

    // The scale-ups run beside the loop, which waits 0.5 s, moves 0.8 s, fades
    // the marker out, waits 0.4 s, starts the shrink, waits 1 s and moves back in 0.5 s.
    steps(0.45f);
    expectNear(guide->getRing()->getPosition(), start, "ring before the move");
    // One second in all, so the ring is 0.5 s into its 0.8 s move. Both scale-ups are finished and
    // the marker is fully visible.
    steps(0.55f);
    EXPECT_NEAR(guide->getRing()->getScale(), 0.7f, 0.01f);
    EXPECT_NEAR(guide->getFinger()->getScale(), 0.7f, 0.01f);
    EXPECT_EQ(guide->getTargetMarker()->getOpacity(), 255);
    // At 1.6 s the move, which ended at 1.3 s, is over, and the ring rests at the target with the
    // marker gone.
    steps(0.6f);
    expectNear(guide->getRing()->getPosition(), kTarget, "ring at the target");
    expectNear(guide->getFinger()->getPosition(), kTarget + engine::Vec2(80.0f, -90.0f), "finger follows");
    EXPECT_EQ(guide->getTargetMarker()->getOpacity(), 0);
    // At 2.5 s the shrink has finished, but the 1 s wait has not, so the ring is tiny and still at
    // the target.
    steps(0.9f);
    expectNear(guide->getRing()->getPosition(), kTarget, "ring waits at the target");
    EXPECT_NEAR(guide->getRing()->getScale(), 0.01f, 0.005f);
    EXPECT_NEAR(guide->getFinger()->getScale(), 0.8f, 0.01f);
    // At 3.25 s the waits and moves, 0.5 + 0.8 + 0.4 + 1 + 0.5 = 3.2 s, are done, and the ring
    // rests in the first wait of the next round.
    steps(0.75f);
    expectNear(guide->getRing()->getPosition(), start, "ring back at the start");
    // The action is still found after a full round, which shows that it repeats.
    EXPECT_NE(guide->getRing()->getActionByTag(GuideLayer::LOOP_ACTION_TAG), nullptr);
}

TEST_F(GuideLayerTest, PickUpHidesTheHintAndFlyingBackRestartsTheLoop) {
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    guide->resetRender();
    guide->playNoviceAction();
    // By 1.5 s the ring has reached the target, so the restart has to move it back to the piece
    // and not merely show it again.
    steps(1.5f);
    guide->onBlockLayerTouchAble();
    EXPECT_FALSE(guide->getRing()->isVisible());
    EXPECT_FALSE(guide->getFinger()->isVisible());
    guide->onBlockLayerMoveBack();
    EXPECT_TRUE(guide->getRing()->isVisible());
    EXPECT_TRUE(guide->getFinger()->isVisible());
    // The ring starts again from its smallest scale, not from the 0.7 it had grown to.
    EXPECT_FLOAT_EQ(guide->getRing()->getScale(), 0.01f);
    expectNear(guide->getRing()->getPosition(), piece->getPositionWorld() + engine::Vec2(0.0f, ringLift()),
               "ring restarts at the piece");
}

TEST_F(GuideLayerTest, PieceHoleFollowsThePieceEachFrameOnReset) {
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    // The piece moves after the overlay was built, so the hole can match only if resetRender reads
    // the position anew.
    piece->setPosition(engine::Vec2(500.0f, 250.0f));
    guide->resetRender();
    expectNear(guide->getPieceHole()->getPosition(), engine::Vec2(500.0f, 250.0f), "hole moved");
    // The per-frame update redraws the mask without leaving the drawn nodes visible.
    steps(kStep * 3);
    EXPECT_FALSE(guide->getMaskLayer()->isVisible());
    EXPECT_FALSE(guide->getPieceHole()->isVisible());
    EXPECT_FALSE(guide->getTargetHole()->isVisible());
}

} // namespace

namespace {

// Drawn on the headless GL context: the mask is dark and the piece's hole clear.
TEST_F(GuideLayerTest, MaskIsDarkWithAClearHoleAtThePiece) {
    REQUIRE_GL();
    // Replaces the headless view from SetUp. It must be in place before makeGuide, because the
    // mask texture is created while the overlay is built.
    engine::Director::getInstance()->setOpenGLView(render_test::view());
    GuideLayer* guide = makeGuide();
    ASSERT_TRUE(guide);
    guide->resetRender();
    engine::Image* image = guide->getMaskTexture()->newImage(false);
    ASSERT_TRUE(image);
    const auto alphaAt = [image](const engine::Vec2& p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Four bytes per pixel with alpha last, hence times 4 plus 3. Row y is used without
        // turning it over, so the image rows have to run from the bottom up, as the layer's
        // coordinates do.
        return image->getData()[(static_cast<size_t>(y) * image->getWidth() + x) * 4 + 3];
    };
    const engine::Vec2 hole = guide->getPieceHole()->getPosition();
    // Far from both holes the alpha equals the mask layer's opacity of 150.
    EXPECT_EQ(alphaAt(engine::Vec2(20.0f, 1600.0f)), 150);
    // The hole's position is on its lower edge, so half its scaled height is added to sample the
    // middle, where the mask must be fully cleared.
    EXPECT_EQ(alphaAt(hole + engine::Vec2(0.0f, guide->getPieceHole()->getContentSize().height / 2 *
                                                    guide->getPieceHole()->getScale())),
              0);
    EXPECT_EQ(alphaAt(kTarget), 0);
}

} // namespace
