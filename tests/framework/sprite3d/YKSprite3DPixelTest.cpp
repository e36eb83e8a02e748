// The model drawn on the headless GL context: the skinned arm moves with the
// animation, the texture comes from the file, the debug cube is green.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/nodes/YKSprite3D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/director/EGLView.h"
#include "tests/support/RenderTestSupport.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Scene.h"

using engine::Color4B;

namespace {

// The crane on a 64 x 64 frame: origin at (32, 12), 10 pixels per unit, so
// the body spans about y 8..20 and the arm rises from y 22 to about 54.
class Sprite3DPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // Without a GL view the setup ends here and scene stays null. Tests must therefore run
        // REQUIRE_GL() before addCrane(), which calls scene->addChild() without a null check.
        if (!render_test::view()) return;
        engine::Director::getInstance()->setOpenGLView(render_test::view());
        engine::Director::getInstance()->getRenderer()->setClearColor(0, 0, 0, 1);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Returns null when the model cannot be created, so callers check it first. The scene holds
    // the crane from then on. With position (32, 12) and scale 10, a point 2.8 units up and 0.8 to
    // the left lands at pixel (24, 40).
    YKSprite3D* addCrane(const char* texture = nullptr) {
        YKSprite3D* crane = texture ? YKSprite3D::create("model3d/crane.gltf", texture, nullptr)
                                    : YKSprite3D::create("model3d/crane.gltf", nullptr);
        if (!crane) return nullptr;
        crane->setPosition(32, 12);
        crane->setScale(10);
        scene->addChild(crane);
        return crane;
    }

    // One frame after dt seconds.
    engine::Image frame(float dt) {
        // The step both advances running animations and draws, so the read back must follow it.
        // frame(0) draws the present state without letting time pass.
        engine::Director::getInstance()->step(dt);
        engine::Image image;
        render_test::view()->readFrame(image);
        return image;
    }

    engine::Scene* scene = nullptr;
};

bool isOrange(Color4B c) { return c.r > 200 && c.g > 100 && c.g < 180 && c.b < 80; }
// The clear colour is black, so a black pixel means that nothing was drawn there.
bool isBlack(Color4B c) { return c.r < 10 && c.g < 10 && c.b < 10; }

TEST_F(Sprite3DPixelTest, SkinnedArmMovesWithTheAnimation) {
    REQUIRE_GL();
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    // Taken before any animation starts, so it shows the model's rest pose for the later
    // comparison.
    engine::Image rest = frame(0);
    EXPECT_TRUE(render_test::pixelNear(rest, 32, 14, Color4B(40, 90, 200, 255))) << "the body";
    EXPECT_TRUE(isOrange(render_test::pixelAt(rest, 32, 48))) << "the upper arm stands up";
    EXPECT_TRUE(isBlack(render_test::pixelAt(rest, 24, 40))) << "nothing left of the arm";

    // Plays the whole one-second clip once; the 0.5 second frame below then falls in its middle.
    ASSERT_NE(crane->playAnimation("", "wave", 0.0f, 1.0f, 1, true), nullptr);
    engine::Image bent = frame(0.5f); // the elbow turned 70 degrees to the left
    EXPECT_TRUE(render_test::pixelNear(bent, 32, 14, Color4B(40, 90, 200, 255))) << "the rigid body stays";
    EXPECT_TRUE(isBlack(render_test::pixelAt(bent, 32, 48))) << "the upper arm left its place";
    EXPECT_TRUE(isOrange(render_test::pixelAt(bent, 24, 40))) << "and leans to the left";
    EXPECT_TRUE(isOrange(render_test::pixelAt(bent, 32, 30))) << "the lower arm stays";
    // HasFailure() also sees the EXPECT checks above, which do not end the test, so both pictures
    // are written together when either pose is wrong.
    if (::testing::Test::HasFailure()) {
        rest.saveToFile(std::string(YK_BINARY_DIR) + "/render-failures/crane-rest.png");
        bent.saveToFile(std::string(YK_BINARY_DIR) + "/render-failures/crane-bent.png");
    }
}

TEST_F(Sprite3DPixelTest, TextureFromTheGivenFile) {
    REQUIRE_GL();
    ASSERT_NE(addCrane("model3d/crane_alt.png"), nullptr);
    engine::Image image = frame(0);
    // The same body pixel is (40, 90, 200) with the model's own texture, so this colour can only
    // come from the file passed to create().
    EXPECT_TRUE(render_test::pixelNear(image, 32, 14, Color4B(150, 60, 200, 255)));
    EXPECT_TRUE(render_test::pixelNear(image, 32, 30, Color4B(230, 210, 40, 255)));
}

TEST_F(Sprite3DPixelTest, DebugCubeIsGreen) {
    REQUIRE_GL();
    YKSprite3D* crane = addCrane();
    ASSERT_NE(crane, nullptr);
    // The limits are tight enough to leave out the body (40, 90, 200) and the orange arm, so only
    // the pure green of the debug lines is counted.
    auto countGreen = [](const engine::Image& image) {
        int green = 0;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                Color4B c = render_test::pixelAt(image, x, y);
                if (c.r < 10 && c.g > 245 && c.b < 10) ++green;
            }
        }
        return green;
    };
    // A zero count before switching on proves that later green pixels belong to the cube.
    EXPECT_EQ(countGreen(frame(0)), 0);
    crane->setDebugDrawEnabled(true);
    engine::Image image = frame(0.016f);
    // One 40 pixel edge cannot exceed 100 on its own, so several edges must be visible.
    EXPECT_GT(countGreen(image), 100) << "twelve edges of a cube some 40 pixels wide";
    // The box's bottom-left front corner is left of and below the body.
    EXPECT_TRUE(render_test::pixelNear(image, 32, 14, Color4B(40, 90, 200, 255))) << "the model still shows";
}

} // namespace
