// The welcome scene drawn: the block emblem at the top, the green play
// button, the blue sound button, over the night-blue background. A failing
// run saves its frame.
#include <cstdlib>
#include <filesystem>

#include "Classes/scenes/P001.h"
#include "GameSceneFixture.h"
#include "bridge/YKUtils.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Image.h"

namespace {

engine::Color4B pixelAt(const engine::Image& image, float x, float y) {
    const int px = static_cast<int>(x);
    const int py = image.getHeight() - 1 - static_cast<int>(y);
    const unsigned char* p = image.getData() + (static_cast<size_t>(py) * image.getWidth() + px) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

::testing::AssertionResult near(engine::Color4B a, engine::Color4B b, int tolerance) {
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") want ("
                                         << int(b.r) << "," << int(b.g) << "," << int(b.b) << ")";
}

class WelcomePixelTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        static engine::RefPtr<engine::EGLView> egl(engine::EGLView::create(engine::Size(kWidth, kHeight)));
        if (!egl) {
            if (const char* allow = std::getenv("ENGINE_ALLOW_NO_GL"); allow && std::string(allow) == "1") {
                GTEST_SKIP() << "no EGL context";
            }
            FAIL() << "no EGL context; set ENGINE_ALLOW_NO_GL=1 to skip pixel tests";
        }
        eglView = egl.get();
        view = egl;
        engine::Director::getInstance()->setOpenGLView(egl.get());
    }
    void TearDown() override {
        if ((HasFailure() || std::getenv("YK_KEEP_FRAMES")) && eglView) {
            const std::string dir = std::string(YK_BINARY_DIR) + "/render-failures/";
            std::filesystem::create_directories(dir);
            eglView->saveFrame(dir + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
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
    EXPECT_TRUE(near(pixelAt(image, 168, 1179), engine::Color4B(0xFF, 0x5A, 0x5F, 255), 8));
    // The play button's green face, left of its white triangle.
    EXPECT_TRUE(near(pixelAt(image, 304, 640), engine::Color4B(76, 186, 96, 255), 8));
    EXPECT_TRUE(near(pixelAt(image, 400, 640), engine::Color4B(255, 255, 255, 255), 8));
    // The sound button's blue face below its speaker.
    EXPECT_TRUE(near(pixelAt(image, 384, 348), engine::Color4B(58, 140, 222, 255), 8));
    // The background between the buttons stays a deep night blue.
    const engine::Color4B bg = pixelAt(image, 60, 500);
    EXPECT_LT(bg.r, 0x30);
    EXPECT_GT(bg.b, bg.r);
}
