// 3D animations: the cache, curve evaluation and Animate3D posing a Sprite3D.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelFiles.h"
#include "engine/3d/Animate3D.h"
#include "engine/3d/Animation3D.h"
#include "engine/3d/Sprite3D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

using engine::Animation3D;
using engine::AnimationCurve;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { useResourceFolder(); }
    // No main loop runs here to drain the pool, so objects left in it by create() are released
    // after each test.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// The angle (degrees) of a rotation about z.
float zDegrees(const engine::Quaternion& q) { return 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f; }

TEST_F(AnimationTest, CacheGivesOneAnimationPerFileAndName) {
    Animation3D* wave = Animation3D::create(kCraneModel, "wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(Animation3D::create(kCraneModel, "wave"), wave);
    EXPECT_NE(Animation3D::create(kCraneModel, "lift"), wave);
    engine::LogCapture log;
    EXPECT_EQ(Animation3D::create(kCraneModel, "run"), nullptr);
    EXPECT_EQ(Animation3D::create("model3d/none.gltf", "wave"), nullptr);
}

TEST_F(AnimationTest, CurvesInterpolateBetweenKeysAndHoldOutside) {
    AnimationCurve linear;
    linear.path = AnimationCurve::Path::TRANSLATION;
    linear.times = {1, 2};
    // Two keys with three floats each. At 1.25 the linear curve is a quarter of the way, so x = 0
    // + 0.25 * 10 = 2.5. The stepped curve keeps the first key's 0 at 1.9 and jumps to 10 at 2.
    // Times outside the keys take the nearest key's value.
    linear.values = {0, 0, 0, 10, 20, 30};
    AnimationCurve stepped = linear;
    stepped.step = true;
    struct Case {
        const AnimationCurve* curve;
        float t;
        float x;
    } cases[] = {{&linear, 0, 0},  {&linear, 1.25f, 2.5f}, {&linear, 2, 10},
                 {&linear, 9, 10}, {&stepped, 1.9f, 0},    {&stepped, 2, 10}};
    for (const Case& c : cases) {
        // Room for the four floats of a rotation; a translation has three.
        float out[4];
        Animation3D::evaluate(*c.curve, c.t, out);
        EXPECT_FLOAT_EQ(out[0], c.x) << "t " << c.t << (c.curve->step ? " stepped" : " linear");
    }
}

TEST_F(AnimationTest, AnimatePosesTheJointsAndTheSkinnedMeshFollows) {
    engine::RefPtr<engine::Sprite3D> sprite(engine::Sprite3D::create(kCraneModel));
    ASSERT_TRUE(sprite);
    const int elbow = sprite->getNodeIndex("elbow");
    ASSERT_GE(elbow, 0);
    engine::Mesh* arm = sprite->getMeshByName("arm");
    // Works out the box for the rest pose; it is called again after the update, so that the box
    // follows the moved joint.
    arm->calculateAABB();
    EXPECT_NEAR(arm->getAABB()._min.x, -0.4f, 1e-5);
    EXPECT_NEAR(arm->getAABB()._max.y, 4.0f, 1e-5);

    engine::RefPtr<engine::Animate3D> animate(engine::Animate3D::create(Animation3D::create(kCraneModel, "wave")));
    ASSERT_TRUE(animate);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
    animate->startWithTarget(sprite.get());
    // The argument is the fraction of the duration, not seconds; the two agree here because the
    // animation lasts one second.
    animate->update(0.5f);
    EXPECT_NEAR(zDegrees(sprite->getNodePose(elbow)->rotation), 70.0f, 1e-3);
    arm->calculateAABB();
    // The upper arm leans to the left of the column, and no longer reaches y = 4.
    EXPECT_LT(arm->getAABB()._min.x, -1.0f);
    EXPECT_LT(arm->getAABB()._max.y, 3.6f);
    animate->update(1.0f);
    EXPECT_NEAR(zDegrees(sprite->getNodePose(elbow)->rotation), 0.0f, 1e-3);

    engine::RefPtr<engine::Animate3D> back(animate->reverse());
    back->startWithTarget(sprite.get());
    back->update(0.25f); // 0.75 s into the animation
    // Midway between the 70 degrees at 0.5 s and the 0 degrees at 1 s.
    EXPECT_NEAR(zDegrees(sprite->getNodePose(elbow)->rotation), 35.0f, 1e-2);
}

TEST_F(AnimationTest, SpriteBoxMergesOnlyVisibleMeshes) {
    engine::RefPtr<engine::Sprite3D> sprite(engine::Sprite3D::create(kCraneModel));
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->getMeshCount(), 2u);
    engine::AABB all = sprite->getAABB();
    // The arm at rest reaches only -0.4 in x, so -1.5 comes from the body, while the top at 4 is
    // the arm's. The merged box therefore needs both meshes.
    EXPECT_NEAR(all._min.x, -1.5f, 1e-5);
    EXPECT_NEAR(all._max.y, 4.0f, 1e-5);
    EXPECT_NEAR(all._min.z, -1.0f, 1e-5);
    sprite->getMeshByName("arm")->setVisible(false);
    // With the arm hidden, the body's own top at 1 remains.
    EXPECT_NEAR(sprite->getAABB()._max.y, 1.0f, 1e-5);
    sprite->getMeshByName("body")->setVisible(false);
    // With no visible mesh the result is an empty box, not the last one computed.
    EXPECT_TRUE(sprite->getAABB().isEmpty());
}

} // namespace
