// The welcome scene drawn: the block emblem at the top, the green play
// button, the blue sound button, over the night-blue background. A failing
// run saves its frame.
#include <cstdlib>

#include "Classes/scenes/P001.h"
#include "GameSceneFixture.h"
#include "bridge/YKUtils.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Image.h"
#include "tests/support/RenderTestSupport.h"

namespace {

using render_test::pixelAt;
using render_test::rgbNear;

class WelcomePixelTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        eglView = render_test::windowView(engine::Size(kWidth, kHeight));
        REQUIRE_VIEW(eglView);
        view = eglView;
        engine::Director::getInstance()->setOpenGLView(eglView);
    }
    void TearDown() override {
        if ((HasFailure() || std::getenv("YK_KEEP_FRAMES")) && eglView) {
            render_test::saveFrame(eglView, render_test::testName());
        }
        welcome = nullptr;
        GameSceneTest::TearDown();
    }

    engine::EGLView* eglView = nullptr;
    engine::RefPtr<engine::Node> welcome;
};

} // namespace

TEST_F(WelcomePixelTest, EmblemPlayAndSoundButtonsOverTheBackground) {
    YKUtils::setIsEffectMute(false);
    welcome = P001::createSceneNode(nullptr);
    ASSERT_TRUE(welcome);
    scene->addChild(welcome.get());
    run(0.5f);
    engine::Image image;
    ASSERT_TRUE(eglView->readFrame(image));

    // The emblem hangs from the top edge; its first block is coral.
    EXPECT_TRUE(rgbNear(pixelAt(image, 168, 1179), engine::Color4B(0xFF, 0x5A, 0x5F, 255), 8));
    // The play button's green face, left of its white triangle.
    EXPECT_TRUE(rgbNear(pixelAt(image, 304, 640), engine::Color4B(76, 186, 96, 255), 8));
    EXPECT_TRUE(rgbNear(pixelAt(image, 400, 640), engine::Color4B(255, 255, 255, 255), 8));
    // The sound button's blue face below its speaker.
    EXPECT_TRUE(rgbNear(pixelAt(image, 384, 348), engine::Color4B(58, 140, 222, 255), 8));
    // The background between the buttons stays a deep night blue.
    const engine::Color4B bg = pixelAt(image, 60, 500);
    EXPECT_LT(bg.r, 0x30);
    EXPECT_GT(bg.b, bg.r);
}
