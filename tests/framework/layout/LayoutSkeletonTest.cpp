// Skeleton entries of 2.x layouts: made through the skeleton data cache,
// with their skin, animation and loop flag.
#include "LayoutFixture.h"

#include "engine/skeleton/Attachments.h"
#include "engine/skeleton/Atlas.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "framework/skeleton/YKSkeletonDataCache.h"

namespace {

class LayoutSkeletonTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
    }
    void TearDown() override {
        LayoutTest::TearDown();
        YKSkeletonDataCache::getInstance()->removeAllSkeletonData();
    }
};

} // namespace

TEST_F(LayoutSkeletonTest, EntriesGetTheirSkinAnimationAndLoop) {
    YKLayerJson2x* layer = load("skeleton.json");
    ASSERT_NE(layer, nullptr);
    YKSkeletonAnimation* hero = layer->getSubSkeleton("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPosition(), engine::Vec2(100, 40));
    EXPECT_EQ(hero->getPlayingAnimationName(), "jump");
    EXPECT_FALSE(hero->isAnimationLoop());
    const auto* head = static_cast<const engine::skeleton::RegionAttachment*>(hero->findSlot("head")->getAttachment());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getRegion()->name, "head_alt");

    YKSkeletonAnimation* idle = layer->getSubSkeleton("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getPlayingAnimationName(), "");
    YKSkeletonAnimation* looping = layer->getSubSkeleton("looping");
    ASSERT_NE(looping, nullptr);
    EXPECT_TRUE(looping->isAnimationLoop());

    // One cache entry shared by all three; the first was parsed, the others
    // found it and carry the file names.
    EXPECT_EQ(YKSkeletonDataCache::getInstance()->getEntryCount(), 1u);
    EXPECT_EQ(idle->getSkeletonDataRecord(), hero->getSkeletonDataRecord());
    EXPECT_EQ(hero->getSkeletonDataFile(), "");
    EXPECT_EQ(idle->getSkeletonDataFile(), "skeleton/hero.json");
    EXPECT_EQ(idle->getAtlasFile(), "skeleton/hero.atlas");

    EXPECT_EQ(layer->getSubNode("editorOnly"), nullptr);
    EXPECT_EQ(layer->getSubNode("broken"), nullptr);
    EXPECT_EQ(layer->getSubSkeleton("root"), nullptr);

    // The running scene plays it.
    frames(60);
    EXPECT_NEAR(hero->findBone("body")->getWorldRotationX(), 45, 1.0f);
}
