// Particle emitters from plists: embedded textures, emission, ageing,
// auto-removal and bad files.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
// Loads emitters from plist files and steps them by hand with update, so the time that has passed
// is known exactly and particle counts can be worked out from rate and lifetime. The tests that
// emit seed the random generator first, which makes the varying lifetimes repeat. One test also
// hands the particles to a Renderer of its own and counts what it drew.
const std::string kDir = std::string(YK_TEST_DATA_DIR) + "/render/";
}

TEST(Particles, EmbeddedTextureAndGravityModeFromPlist) {
    random::seed(7);
    RefPtr<ParticleSystemQuad> fire = ParticleSystemQuad::create(kDir + "fire.plist");
    ASSERT_TRUE(fire);
    ASSERT_TRUE(fire->getTexture());
    EXPECT_EQ(fire->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(fire->getConfig().mode, ParticleConfig::Mode::GRAVITY);
    EXPECT_EQ(fire->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(fire->getEmissionRate(), 20.f); // maxParticles / lifespan
    EXPECT_EQ(fire->getGravity(), Vec2(0, -50));

    // 0.26 * 20 = 5.2, so five whole particles; the margin over 0.25 keeps float rounding from
    // losing one.
    fire->update(0.26f); // 5 particles at 20 per second
    EXPECT_EQ(fire->getParticleCount(), 5);
    // Ten steps add 0.5 s: 0.76 * 20 = 15.2, still short of the first possible death.
    for (int i = 0; i < 10; ++i) fire->update(0.05f);
    EXPECT_EQ(fire->getParticleCount(), 15); // none has lived its 0.8 s minimum yet
    // Three more seconds outlast the first particles, so dying and refilling both happen under the
    // cap.
    for (int i = 0; i < 60; ++i) {
        fire->update(0.05f);
        ASSERT_LE(fire->getParticleCount(), 20); // capped
    }
    Renderer renderer;
    fire->visit(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    EXPECT_EQ(renderer.getDrawnBatches(), 1u);
    // A particle is a quad drawn as two triangles, hence 6 vertices.
    EXPECT_EQ(renderer.getDrawnVertices(), size_t(fire->getParticleCount()) * 6);
}

TEST(Particles, AutoRemoveAfterStopOnceEveryParticleDied) {
    random::seed(3);
    RefPtr<Node> parent = Node::create();
    // This reference keeps the emitter alive after its parent drops it, so getParent can still be
    // read at the end.
    RefPtr<ParticleSystemQuad> fire = ParticleSystemQuad::create(kDir + "fire.plist");
    ASSERT_TRUE(fire);
    parent->addChild(fire.get());
    fire->setAutoRemoveOnFinish(true);
    fire->update(0.5f);
    ASSERT_GT(fire->getParticleCount(), 0);
    fire->stopSystem();
    EXPECT_FALSE(fire->isActive());
    fire->update(0.5f);
    EXPECT_EQ(fire->getParent(), parent.get()); // some still alive (life 1 +- 0.2)
    // Now 2 s have passed since the stop, more than the longest life of 1.2 s.
    fire->update(1.5f);
    EXPECT_EQ(fire->getParticleCount(), 0);
    EXPECT_EQ(fire->getParent(), nullptr);
}

TEST(Particles, BadFilesGiveNullAndOneLogLine) {
    const std::string files[] = {kDir + "ring_missing_texture.plist", kDir + "no-such.plist",
                                 kDir + "missing_tileset.tmx"};
    for (const auto& f : files) {
        SCOPED_TRACE(f);
        LogCapture capture;
        EXPECT_EQ(ParticleSystemQuad::create(f), nullptr);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
}
