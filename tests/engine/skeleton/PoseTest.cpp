// The hero skeleton's setup pose and animated world transforms, against
// values worked out by hand from hero.json.
#include <cmath>

#include "HeroFixture.h"
#include "engine/skeleton/Animation.h"

using engine::skeleton::Curve;

namespace {
constexpr float kTol = 1e-3f;
}

TEST_F(HeroTest, ReadsBonesSlotsSkinsEventsAndAnimations) {
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[2]->parent, data->findBone("body"));
    ASSERT_EQ(data->slots.size(), 4u);
    EXPECT_EQ(data->slots[3]->attachmentName, "hitbox");
    ASSERT_NE(data->defaultSkin, nullptr);
    EXPECT_NE(data->findSkin("alt"), nullptr);
    const engine::skeleton::EventData* hit = data->findEvent("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->intValue, 1);
    EXPECT_FLOAT_EQ(hit->floatValue, 0.5f);
    EXPECT_EQ(hit->stringValue, "default");
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("jump")->getDuration(), 2.0f);
    EXPECT_EQ(atlas->getPages().size(), 2u);
    const auto* box = skeleton->findSlot("hitbox")->getAttachment();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), engine::skeleton::AttachmentType::BoundingBox);
}

TEST_F(HeroTest, SetupPoseChainsParentTransforms) {
    EXPECT_NEAR(bone("body").worldX, 0, kTol);
    EXPECT_NEAR(bone("body").worldY, 20, kTol);
    EXPECT_NEAR(bone("arm").worldX, 10, kTol);
    EXPECT_NEAR(bone("arm").worldY, 30, kTol);
    EXPECT_NEAR(bone("head").worldY, 50, kTol);
    // Body 32x32 around (0,20); head 16x16 around (0,50); arm 16x8 from x 10 to 26 around y 30.
    const engine::Rect bounds = skeleton->getBounds();
    EXPECT_NEAR(bounds.origin.x, -16, kTol);
    EXPECT_NEAR(bounds.origin.y, 4, kTol);
    EXPECT_NEAR(bounds.size.width, 42, kTol);
    EXPECT_NEAR(bounds.size.height, 54, kTol);
}

TEST_F(HeroTest, CurvesAtTheirKeysAndBetween) {
    // walk: body x 0 -> 10 linear over 0.5 s, then stepped to 20 at 1 s; arm
    // 0 -> 90 degrees on the Bezier (0.25, 0, 0.75, 1): symmetric, so 45 at
    // the middle; at a quarter, x(s) = 0.25 gives s = 0.272548 and
    // y(s) = 0.182356, that is 16.412 degrees.
    struct Case {
        float time;
        float bodyX;
        float armRotation;
    } cases[] = {
        {0.0f, 0, 0}, {0.25f, 5, 16.412f}, {0.5f, 10, 45}, {0.75f, 10, 73.588f}, {1.0f, 20, 90},
    };
    for (const Case& c : cases) {
        pose("walk", c.time);
        EXPECT_NEAR(bone("body").worldX, c.bodyX, 0.01f) << "t " << c.time;
        EXPECT_NEAR(bone("arm").getWorldRotationX(), c.armRotation, 0.01f) << "t " << c.time;
        // The arm keeps its place on the body.
        EXPECT_NEAR(bone("arm").worldX, c.bodyX + 10, 0.01f) << "t " << c.time;
    }
}

TEST_F(HeroTest, RotatedParentCarriesChildrenRoundIt) {
    // jump at 1 s: body turned 45 degrees and raised by 20 to (0, 40); the
    // arm's local (10, 10) turned by 45 degrees is (0, 14.142); the head's
    // (0, 30) is (-21.213, 21.213); the head is scaled 1.5.
    pose("jump", 1.0f);
    EXPECT_NEAR(bone("body").getWorldRotationX(), 45, kTol);
    EXPECT_NEAR(bone("body").worldY, 40, kTol);
    EXPECT_NEAR(bone("arm").worldX, 0, kTol);
    EXPECT_NEAR(bone("arm").worldY, 54.142f, kTol);
    EXPECT_NEAR(bone("head").worldX, -21.213f, kTol);
    EXPECT_NEAR(bone("head").worldY, 61.213f, kTol);
    EXPECT_NEAR(bone("head").getWorldScaleX(), 1.5f, kTol);
    const engine::Vec2 tip = bone("arm").localToWorld(engine::Vec2(20, 0));
    EXPECT_NEAR(tip.x, 14.142f, kTol);
    EXPECT_NEAR(tip.y, 68.284f, kTol);
    EXPECT_NEAR(bone("arm").worldToLocal(tip).x, 20, kTol);
}

TEST_F(HeroTest, LoopedTimesWrapAndOnceTimesClamp) {
    pose("walk", 1.25f, true);
    EXPECT_NEAR(bone("body").worldX, 5, kTol);
    pose("walk", 7.0f, false);
    EXPECT_NEAR(bone("body").worldX, 20, kTol);
    pose("walk", -0.75f, true);
    EXPECT_NEAR(bone("body").worldX, 5, kTol);
}

TEST_F(HeroTest, SlotColourAndAttachmentKeys) {
    pose("walk", 0.5f);
    EXPECT_NEAR(skeleton->findSlot("body")->color.a, 0.5f, kTol);
    pose("jump", 1.49f);
    EXPECT_NE(skeleton->findSlot("head")->getAttachment(), nullptr);
    pose("jump", 1.5f);
    EXPECT_EQ(skeleton->findSlot("head")->getAttachment(), nullptr);
}

TEST_F(HeroTest, SkinsSwapAttachmentsOfTheSameName) {
    const auto* before = skeleton->findSlot("head")->getAttachment();
    ASSERT_TRUE(skeleton->setSkin("alt"));
    const auto* after =
        static_cast<const engine::skeleton::RegionAttachment*>(skeleton->findSlot("head")->getAttachment());
    ASSERT_NE(after, before);
    EXPECT_EQ(after->getRegion()->name, "head_alt");
    // The body is only in the default skin and stays.
    EXPECT_NE(skeleton->findSlot("body")->getAttachment(), nullptr);
    EXPECT_FALSE(skeleton->setSkin("missing"));
}

TEST(SkeletonCurve, EndsAndKinds) {
    Curve bezier;
    bezier.type = Curve::Bezier;
    bezier.cx1 = 0.42f;
    bezier.cy1 = 0;
    bezier.cx2 = 0.58f;
    bezier.cy2 = 1;
    Curve stepped;
    stepped.type = Curve::Stepped;
    const struct {
        const Curve& curve;
        float t, expected;
    } cases[] = {
        {Curve(), 0.3f, 0.3f}, {stepped, 0.0f, 0.0f}, {stepped, 0.99f, 0.0f}, {stepped, 1.0f, 1.0f},
        {bezier, 0.0f, 0.0f},  {bezier, 1.0f, 1.0f},  {bezier, 0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.apply(c.t), c.expected, 1e-4f) << c.t;
}
