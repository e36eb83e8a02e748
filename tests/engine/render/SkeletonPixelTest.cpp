// The hero skeleton drawn at two times of "walk": each region picture (one
// solid colour) lands where the bones put it, the body's colour key fades it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using render_test::drawFrame;
using render_test::pixelNear;

TEST(SkeletonPixels, RegionsLandWhereTheBonesPutThem) {
    REQUIRE_GL();
    FileUtils::getInstance()->setSearchPaths({std::string(YK_RESOURCES_DIR) + "/"});
    RefPtr<skeleton::SkeletonAnimation> hero =
        skeleton::SkeletonAnimation::createWithJsonFile("skeleton/hero.json", "skeleton/hero.atlas");
    ASSERT_TRUE(hero);
    // Root at (32, 8): body 32x32 around (32, 28), arm 16x8 from x 42 around
    // y 38 (second page), head 16x16 around (32, 58).
    hero->setPosition(32, 8);
    hero->setAnimation(0, "walk", false);
    hero->update(0);
    const Color4B red(220, 40, 40, 255), green(40, 200, 60, 255), blue(40, 80, 230, 255), black(0, 0, 0, 255);
    Image start = drawFrame({hero.get()});
    EXPECT_TRUE(pixelNear(start, 20, 20, red));
    EXPECT_TRUE(pixelNear(start, 52, 20, black));
    EXPECT_TRUE(pixelNear(start, 50, 38, blue));
    EXPECT_TRUE(pixelNear(start, 32, 56, green));
    EXPECT_TRUE(pixelNear(start, 10, 30, black));

    // At 0.5 s the body has moved 10 to the right at half opacity, the arm
    // has turned 45 degrees about its bone at (52, 38), the head follows.
    hero->update(0.5f);
    Image half = drawFrame({hero.get()});
    const Color4B halfRed(110, 20, 20, 255);
    EXPECT_TRUE(pixelNear(half, 20, 20, black));
    EXPECT_TRUE(pixelNear(half, 52, 20, halfRed));
    EXPECT_TRUE(pixelNear(half, 57, 43, blue));
    EXPECT_TRUE(pixelNear(half, 60, 38, black)) << "the arm no longer lies along x";
    EXPECT_TRUE(pixelNear(half, 42, 56, green));
    EXPECT_TRUE(pixelNear(half, 27, 56, black));
    // Three pictures on two pages in draw order: three quad commands.
    size_t quads = 0;
    for (const auto& command : Director::getInstance()->getRenderer()->getLastCommands()) {
        if (command.type == RenderCommand::Type::QUAD) quads += command.quadCount;
    }
    EXPECT_EQ(quads, 3u);
}
