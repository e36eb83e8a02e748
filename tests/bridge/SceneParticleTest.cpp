/*
 * Runs playParticle and showScene against the real director and real files. Before each test the
 * fixture writes a one-pixel image and a plist that names it, and sizes the parent so that its
 * centre is (100, 50). Scene changes show only once the director has stepped, so the tests drive
 * the frames by hand. The director and the content-rect query outlive a single test, which is why
 * teardown resets both.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>

#include "tests/support/TempDir.h"
#include "bridge/YKUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/FadeTransition.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"

using engine::Vec2;

namespace {

// The texture is given by its bare file name, so SetUp has to write the image under exactly this
// name beside the plist.
const char kParticlePlist[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>maxParticles</key><integer>8</integer><key>emitterType</key><integer>0</integer>"
    "<key>duration</key><real>0.2</real><key>particleLifespan</key><real>0.1</real>"
    "<key>textureFileName</key><string>dot.png</string></dict></plist>\n";

class YKUtilsSceneParticle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        const unsigned char pixel[4] = {255, 255, 255, 255};
        // The writer returns 0 on failure, and a fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_NE(stbi_write_png((temp.path() + "dot.png").c_str(), 1, 1, 4, pixel, 4), 0);
        plist = temp.write("spark.plist", kParticlePlist);
        parent->setContentSize({200, 100});
    }
    void TearDown() override {
        // A query set by a test may hold a plain pointer to that test's parent node, so it must go
        // before the node does.
        YKUtils::setContentRectQuery(nullptr);
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }

    TempDir temp;
    std::string plist;
    engine::RefPtr<engine::Node> parent = engine::Node::create();
};

} // namespace

TEST_F(YKUtilsSceneParticle, PlaysAtAPositionUnderItsPlistName) {
    // The first flag asks for removal when the particle finishes, the second for centring. With
    // centring off the given position is used, and the last two values are scale and rotation.
    engine::ParticleSystemQuad* particle =
        YKUtils::playParticle(plist, parent, 1000, true, false, {12, 34}, 1.5f, 30.0f);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), parent.get());
    EXPECT_EQ(particle->getLocalZOrder(), 1000);
    // The child's name is the whole plist path as passed in, not just the file name.
    EXPECT_EQ(parent->getChildByName(plist), particle);
    EXPECT_EQ(particle->getPosition(), Vec2(12, 34));
    EXPECT_FLOAT_EQ(particle->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(particle->getRotation(), 30.0f);
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
    EXPECT_FALSE(YKUtils::playParticle(plist, parent, 0, false, false, {}, 1, 0)->isAutoRemoveOnFinish());
}

TEST_F(YKUtilsSceneParticle, AtCentreUsesTheContentRectWhenTheParentHasOne) {
    // Centring overrides the position passed in: (5,5) is ignored in favour of half of 200 by 100.
    EXPECT_EQ(YKUtils::playParticle(plist, parent, 0, true, true, {5, 5}, 1, 0)->getPosition(), Vec2(100, 50));

    engine::RefPtr<engine::Node> other = engine::Node::create();
    other->setContentSize({10, 10});
    engine::Node* withRect = parent.get();
    // Returning false means the node has no content rectangle, and centring then falls back to the
    // content size. For the parent the centre is 10 + 40/2 = 30 and 20 + 60/2 = 50, while the
    // other node gets (5,5).
    YKUtils::setContentRectQuery([withRect](engine::Node* node, engine::Rect& rect) {
        if (node != withRect) return false;
        rect = engine::Rect(10, 20, 40, 60);
        return true;
    });
    EXPECT_EQ(YKUtils::playParticle(plist, parent, 0, true, true, {}, 1, 0)->getPosition(), Vec2(30, 50));
    EXPECT_EQ(YKUtils::playParticle(plist, other, 0, true, true, {}, 1, 0)->getPosition(), Vec2(5, 5));
}

TEST_F(YKUtilsSceneParticle, FailuresAreNull) {
    engine::LogCapture log;
    EXPECT_EQ(YKUtils::playParticle(plist, nullptr, 0, true, false, {}, 1, 0), nullptr);
    EXPECT_EQ(YKUtils::playParticle(temp.path() + "missing.plist", parent, 0, true, false, {}, 1, 0), nullptr);
    // A failed load must not leave a child behind.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("playParticle"));
}

TEST_F(YKUtilsSceneParticle, ShowSceneReplacesDirectlyOrThroughAFade) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* first = engine::Scene::create();
    director->runWithScene(first);
    engine::Scene* second = engine::Scene::create();
    // Duration 0 swaps the scenes without a transition, so a single step is enough.
    YKUtils::showScene(second, 0.0f);
    director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), second);

    engine::Scene* third = engine::Scene::create();
    // With a positive duration the running scene is first the fade, which carries the new scene
    // inside it.
    YKUtils::showScene(third, 0.5f);
    director->step(1.0f / 60);
    auto* fade = dynamic_cast<engine::FadeTransition*>(director->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getInScene(), third);
    // Sixty steps make one second, twice the length of the fade. The cap turns a fade that never
    // ends into a failure instead of a hang.
    for (int i = 0; i < 60 && director->getRunningScene() != third; ++i) director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), third);

    engine::Scene* fourth = engine::Scene::create();
    // The one-argument form takes a scene that is ready to run, here a transition built by the
    // caller.
    YKUtils::showScene(engine::FadeTransition::create(0.2f, fourth));
    for (int i = 0; i < 60 && director->getRunningScene() != fourth; ++i) director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), fourth);

    engine::LogCapture log;
    // Both forms log a null scene and keep the running one, hence the count of 2.
    YKUtils::showScene(nullptr, 1.0f);
    YKUtils::showScene(nullptr);
    director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), fourth);
    EXPECT_EQ(log.count("showScene"), 2u);
}
