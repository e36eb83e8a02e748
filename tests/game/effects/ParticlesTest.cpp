// Particle systems started on game nodes.
#include "tests/framework/base/FrameworkFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>

#include "Classes/stats/PUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

using engine::Node;
using engine::ParticleSystemQuad;
using engine::Vec2;

namespace {

// Plays particle files through PUtils and checks the node that comes back or the child that
// appears under a parent. The fixture writes one small particle file and its texture to a
// temporary folder and adds that folder to the search paths, so file names resolve as they would
// for game data. The search paths and the turn counter of PUtils are shared by the whole process,
// so SetUp() records or resets them and TearDown() puts them back.
constexpr const char* kFile = "spark.plist";
// The texture is named without a folder, so dot.png has to lie beside the particle file, where
// SetUp() writes it.
constexpr const char* kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>maxParticles</key><integer>8</integer><key>emitterType</key><integer>0</integer>"
    "<key>duration</key><real>0.2</real><key>particleLifespan</key><real>0.1</real>"
    "<key>textureFileName</key><string>dot.png</string></dict></plist>\n";

class ParticlesTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base goes first because the scene that receives the parent comes from it.
        FrameworkTest::SetUp();
        searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // A particle folder of its own: "particles/spark.plist" and its texture.
        temp.write(std::string("particles/") + kFile, kPlist);
        const unsigned char pixel[4] = {255, 255, 255, 255};
        // The path is joined without a separator, so temp.path() must end in one. The last 4 is
        // the row stride in bytes, and a return of 0 means the write failed.
        ASSERT_NE(stbi_write_png((temp.path() + "particles/dot.png").c_str(), 1, 1, 4, pixel, 4), 0);
        engine::FileUtils::getInstance()->addSearchPath(temp.path(), true);
        // A static counter keeps its value from one test to the next; -1 is the state from which
        // the first file is played.
        PUtils::s_prePlayParticleIndex = -1;
        parent = Node::create();
        // This size puts the centre at (100, 50), which the centring tests expect.
        parent->setContentSize(engine::Size(200, 100));
        scene->addChild(parent);
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
        PUtils::s_prePlayParticleIndex = -1;
        FrameworkTest::TearDown();
    }

    TempDir temp;
    std::vector<std::string> searchPaths;
    Node* parent = nullptr;
};

TEST_F(ParticlesTest, PlayParticleLoadsFromTheParticleFolderOnce) {
    // The bare name and the one that already carries the folder must load the same file, so the
    // prefix may not be added twice.
    for (const std::string& file : {std::string(kFile), std::string("particles/") + kFile}) {
        SCOPED_TRACE(file);
        ParticleSystemQuad* particle = PUtils::playParticle(file, parent, Vec2(12, 34), 5, 77);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->getParent(), parent);
        EXPECT_EQ(particle->getLocalZOrder(), 5);
        EXPECT_EQ(particle->getTag(), 77);
        EXPECT_EQ(particle->getPosition(), Vec2(12, 34));
        EXPECT_TRUE(particle->isAutoRemoveOnFinish());
        EXPECT_EQ(particle->getPositionType(), ParticleSystemQuad::PositionType::RELATIVE);
    }
    // No parent, no particle: the call returns null.
    EXPECT_EQ(PUtils::playParticle(kFile, nullptr, Vec2(), 0, 0), nullptr);
    ParticleSystemQuad* centred = PUtils::playParticelFromNodeCenter(kFile, parent, 1, 2);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getPosition(), Vec2(100, 50));
}

TEST_F(ParticlesTest, ThreeFilesPlayInTurn) {
    const std::string files[] = {kFile, "particles/second.plist", "third.plist"};
    struct Step {
        const char* loaded; // null: the file loaded
        int state;
    };
    // The counter runs -1, 1, 2, -1 and then starts over with the first file. It moves on even
    // when loading fails.
    const Step steps[] = {{nullptr, 1}, {"particles/second.plist", 2}, {"particles/third.plist", -1}, {nullptr, 1}};
    for (const Step& s : steps) {
        // A new capture for each step keeps the messages of earlier steps out of the check.
        engine::LogCapture capture;
        ParticleSystemQuad* particle =
            PUtils::playParticleForThreeFile(files[0], files[1], files[2], parent, Vec2(), 0, 0);
        EXPECT_EQ(PUtils::s_prePlayParticleIndex, s.state);
        if (!s.loaded) {
            EXPECT_NE(particle, nullptr);
        } else {
            EXPECT_EQ(particle, nullptr);
            const std::vector<std::string> lines = capture.lines();
            ASSERT_FALSE(lines.empty());
            // The second and third files don't exist in the temporary folder, so the path in the
            // last log line tells which one was tried. "third.plist" must appear there with its
            // folder added.
            EXPECT_NE(lines.back().find(s.loaded), std::string::npos) << lines.back();
        }
    }
}

TEST_F(ParticlesTest, ShowParticleFromNodeCentreStartsOnceAndToggles) {
    const std::string file = temp.path() + "particles/" + kFile;
    PUtils::showParticelFromNodeCenter(true, file, nullptr, 0);
    // Hiding a particle that was never shown must not create one.
    PUtils::showParticelFromNodeCenter(false, file, parent, 3);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    PUtils::showParticelFromNodeCenter(true, file, parent, 3);
    // The child's name is the path that was passed in, which is how later calls find it again.
    Node* child = parent->getChildByName(file);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->getPosition(), Vec2(100, 50));
    PUtils::showParticelFromNodeCenter(false, file, parent, 3);
    EXPECT_FALSE(child->isVisible());
    // Showing again reuses the hidden child, so the count stays at 1.
    PUtils::showParticelFromNodeCenter(true, file, parent, 3);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

} // namespace
