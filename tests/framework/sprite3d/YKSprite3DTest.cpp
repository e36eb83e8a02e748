// The framework's 3D model node: touch box, animation, clone and debug drawing.
#include <gtest/gtest.h>

#include "Sprite3DFixture.h"
#include "engine/3d/Camera.h"
#include "engine/3d/DrawNode3D.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Log.h"

using engine::AABB;
using engine::Vec3;

namespace {

// The model's box: x -1.5..1.5, y 0..4 (arm), z -1..1; body alone up to y 1.
TEST_F(Sprite3DTest, CreateTakesTheBoxAsContentSize) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->getModelFileName(), kCraneModel);
    EXPECT_EQ(crane->getModelTextureFileName(), "");
    // The size is the box's extent in unscaled model units: 1.5 - (-1.5) = 3 wide and 4 - 0 = 4
    // high.
    EXPECT_FLOAT_EQ(crane->getContentSize().width, 3.0f);
    EXPECT_FLOAT_EQ(crane->getContentSize().height, 4.0f);
    EXPECT_EQ(crane->getYKInstanceType(), YKBase::TYPE_SPRITE3D);
    EXPECT_EQ(crane->getCamera3d(), nullptr);
}

TEST_F(Sprite3DTest, MissingModelGivesNull) {
    // The capture has to exist before the create calls. Two failing calls, one for each create()
    // form, must give two messages that name the file.
    engine::LogCapture log;
    EXPECT_EQ(YKSprite3D::create("model3d/none.gltf", nullptr), nullptr);
    EXPECT_EQ(YKSprite3D::create("model3d/none.gltf", kCraneAltTexture, nullptr), nullptr);
    EXPECT_EQ(log.count("model3d/none.gltf"), 2u);
}

TEST_F(Sprite3DTest, CustomBoxOverridesTheMeshesUntilCancelled) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    crane->setPosition(240, 100);
    // At scale 20, touch (240, 170) is (170 - 100) / 20 = 3.5 units up the arm, and (400, 110) is
    // 8 units right and 0.5 up, well outside the model.
    crane->setScale(20);
    // The arm's top (y 3.5 -> 170) hits; a far point to the right does not.
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(240, 170)));
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(400, 110)));

    // The box is given in model units, not in screen points: x 7..9 and y 0..1 contain the point
    // (8, 0.5) that touch (400, 110) maps to.
    crane->setCustomizeTouchAABB(AABB(Vec3(7, 0, -1), Vec3(9, 1, 1)));
    EXPECT_EQ(crane->getTouchAABB(), AABB(Vec3(7, 0, -1), Vec3(9, 1, 1)));
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(240, 170))) << "the meshes no longer count";
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(400, 110))) << "the custom box does";

    // Cancelling brings the mesh test back, so both touches give their first results again.
    crane->cancelCustomizeTouchAABB();
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(240, 170)));
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(400, 110)));
}

TEST_F(Sprite3DTest, HiddenMeshDoesNotWidenTheTouchBox) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    EXPECT_FLOAT_EQ(crane->getTouchAABB()._max.y, 4.0f);
    // The box follows the meshes visible at the time of the call. Without the arm its top drops
    // from 4 to 1, so the touch at 3.5 units misses while the one at 0.5 still hits the body.
    crane->getMeshByName("arm")->setVisible(false);
    EXPECT_FLOAT_EQ(crane->getTouchAABB()._max.y, 1.0f);
    crane->setPosition(240, 100);
    crane->setScale(20);
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(240, 170)));
    EXPECT_TRUE(crane->containsTouchLocation(touchAt(240, 110)));
    crane->getMeshByName("body")->setVisible(false);
    // With no visible mesh left the box is empty rather than a point at the origin, and an empty
    // box takes no touch.
    EXPECT_TRUE(crane->getTouchAABB().isEmpty());
    EXPECT_FALSE(crane->containsTouchLocation(touchAt(240, 110)));
}

TEST_F(Sprite3DTest, RepeatZeroLoopsForeverAndRepeatTwoPlaysTwiceAndEnds) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    // A repeat count of 0 means endless, which the cast below confirms by the type of the returned
    // action.
    engine::Action* forever = crane->playAnimation("", "lift", 0.0f, 0.5f, 0, true);
    ASSERT_NE(forever, nullptr);
    EXPECT_NE(dynamic_cast<engine::RepeatForever*>(forever), nullptr);
    stepFrames(40, 0.1f); // eight plays
    EXPECT_EQ(crane->getNumberOfRunningActions(), 1u);

    engine::Action* twice = crane->playAnimation("", "lift", 0.0f, 0.5f, 2, true);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(crane->getNumberOfRunningActions(), 1u) << "stopAll stopped the endless one";
    // Two plays of 0.5 seconds last 1.0 second. Nine steps reach 0.9, inside the second play; two
    // more reach 1.1, past the end even if the sums of 0.1 round a little low.
    stepFrames(9, 0.1f);
    EXPECT_EQ(crane->getNumberOfRunningActions(), 1u) << "still in the second play";
    stepFrames(2, 0.1f);
    EXPECT_EQ(crane->getNumberOfRunningActions(), 0u);

    // Without stopAll both run.
    crane->playAnimation("", "wave", 0.0f, 1.0f, 1, false);
    // The model's own file name finds its clips just as the empty name does in the call above.
    crane->playAnimation(kCraneModel, "lift", 0.0f, 0.5f, 1, false);
    EXPECT_EQ(crane->getNumberOfRunningActions(), 2u);
}

TEST_F(Sprite3DTest, UnknownAnimationReturnsNullAndRunsNothing) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    // This endless animation is there to be stopped by mistake: the failing calls below pass
    // stopAll as true, so the lookup has to succeed before anything is stopped.
    crane->playAnimation("", "wave", 0.0f, 1.0f, 0, true);
    engine::LogCapture log;
    EXPECT_EQ(crane->playAnimation("", "run", 0.0f, 1.0f, 1, true), nullptr);
    EXPECT_EQ(crane->playAnimation(0.0f, 1.0f, 1, true), nullptr) << "the model has no unnamed animation";
    EXPECT_EQ(crane->playAnimation("model3d/none.gltf", "wave", 0.0f, 1.0f, 1, true), nullptr);
    EXPECT_EQ(crane->getNumberOfRunningActions(), 1u) << "the running one was not stopped";
}

TEST_F(Sprite3DTest, CloneKeepsTheTextureFileAndHasNoCamera) {
    engine::RefPtr<engine::Camera> camera(engine::Camera::createDefault(engine::Size(480, 320)));
    YKSprite3D* crane = YKSprite3D::create(kCraneModel, kCraneAltTexture, camera.get());
    ASSERT_NE(crane, nullptr);
    scene->addChild(crane);
    // The original has a camera, which makes the null camera of the copy below a real difference
    // and not just the default.
    EXPECT_EQ(crane->getCamera3d(), camera.get());
    EXPECT_EQ(crane->getModelTextureFileName(), kCraneAltTexture);
    crane->setPosition(50, 60);
    crane->setOpacity(128);
    crane->setColor(engine::Color3B(10, 20, 30));
    crane->setClickAble(true);

    // clone() hands back a base type; the cast checks that the copy is again a YKSprite3D and not
    // a plainer node.
    auto* copy = dynamic_cast<YKSprite3D*>(crane->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getModelFileName(), kCraneModel);
    EXPECT_EQ(copy->getModelTextureFileName(), kCraneAltTexture);
    EXPECT_EQ(copy->getCamera3d(), nullptr);
    EXPECT_EQ(copy->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(copy->getOpacity(), 128);
    EXPECT_EQ(copy->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_TRUE(copy->isClickAble());
    // Compares the texture objects, so the copy must share the loaded texture and not only
    // remember the same file name.
    EXPECT_EQ(copy->getMeshByIndex(0)->getTexture(), crane->getMeshByIndex(0)->getTexture());
}

TEST_F(Sprite3DTest, DebugDrawingOnOffOnMakesANewDrawNode) {
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    crane->setDebugDrawEnabled(true);
    // Holding a reference keeps the first draw node alive after the crane drops it. Without it the
    // parent check below would read a freed object, and a new node could reuse the address and
    // spoil the final comparison.
    engine::RefPtr<engine::DrawNode3D> first(crane->getDebugDrawNode());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), crane);
    crane->setDebugDrawEnabled(true);
    EXPECT_EQ(crane->getDebugDrawNode(), first.get()) << "switching on again changes nothing";
    stepFrames(1, 0.016f);
    // Each edge is a line with its own two end points: 12 x 2 = 24. A count that grew from frame
    // to frame would mean the lines were not cleared.
    EXPECT_EQ(first->getVertexCount(), 24u) << "twelve edges";

    crane->setDebugDrawEnabled(false);
    EXPECT_EQ(crane->getDebugDrawNode(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(crane->getChildrenCount(), 0u);
    // Runs a frame while drawing is off, so the update has to cope with having no draw node.
    stepFrames(1, 0.016f);

    crane->setDebugDrawEnabled(true);
    ASSERT_NE(crane->getDebugDrawNode(), nullptr);
    EXPECT_NE(crane->getDebugDrawNode(), first.get());
    EXPECT_EQ(crane->getChildrenCount(), 1u);
}

TEST_F(Sprite3DTest, CameraIsRetainedAndReplaced) {
    engine::RefPtr<engine::Camera> a(engine::Camera::createDefault(engine::Size(480, 320)));
    engine::RefPtr<engine::Camera> b(engine::Camera::createDefault(engine::Size(480, 320)));
    // Counts are compared with this starting value, because the camera may still have a reference
    // waiting in the autorelease pool.
    const unsigned before = a->getReferenceCount();
    YKSprite3D* crane = addCrane(a.get());
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(a->getReferenceCount(), before + 1);
    // Setting the camera it already has must neither add nor lose a reference.
    crane->setCamera3d(a.get());
    EXPECT_EQ(a->getReferenceCount(), before + 1);
    crane->setCamera3d(b.get());
    EXPECT_EQ(a->getReferenceCount(), before);
    EXPECT_EQ(crane->getCamera3d(), b.get());
    crane->removeFromParent();
    // Removing the crane drops the scene's reference, but the pool may still hold others. Only
    // after clearing it is the node gone, leaving b's count at the one held by the RefPtr here.
    // The crane pointer must not be used after this.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(b->getReferenceCount(), 1u) << "released with the node";
}

} // namespace
