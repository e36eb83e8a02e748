// The screenshot dialog drawn: the picture inside the white card, the close
// button at its corner, the window around it dimmed. A failing run saves its frame.
#include <cstdlib>

#include "SnapshotFixture.h"

#include "engine/director/EGLView.h"
#include "engine/renderer/Image.h"
#include "tests/support/RenderTestSupport.h"

namespace {

using render_test::pixelAt;
using render_test::rgbNear;

class SnapshotPixelTest : public SnapshotTest {
protected:
    void SetUp() override {
        SnapshotTest::SetUp();
        eglView = render_test::windowView(engine::Size(768, 1024));
        REQUIRE_VIEW(eglView);
        view = eglView;
        engine::Director::getInstance()->setOpenGLView(eglView);
        scene->addChild(engine::LayerColor::create(engine::Color4B(120, 120, 120, 255)), -1);
    }
    void TearDown() override {
        if (HasFailure() && eglView) saveFrame();
        SnapshotTest::TearDown();
    }
    engine::Image frame() {
        engine::Image image;
        EXPECT_TRUE(eglView->readFrame(image));
        if (std::getenv("YK_KEEP_FRAMES")) saveFrame("_" + std::to_string(++frames));
        return image;
    }
    void saveFrame(const std::string& suffix = "") {
        render_test::saveFrame(eglView, "snapshot_" + render_test::testName() + suffix);
    }

    engine::EGLView* eglView = nullptr;
    int frames = 0;
};

} // namespace

TEST_F(SnapshotPixelTest, PictureSitsInTheCardOverTheDimmedWindow) {
    auto texture = picture(768, 1024, {220, 60, 60, 255});
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    run(1.0f);
    ASSERT_TRUE(dialog->isShown());
    const engine::Image image = frame();

    const engine::Rect pic = worldBox(dialog->getPictureSprite());
    const engine::Rect card = worldBox(dialog->getLayerJson()->getSubNode("bg"));
    // The picture is drawn opaque, as captured.
    EXPECT_TRUE(rgbNear(pixelAt(image, {pic.getMidX(), pic.getMidY()}), {220, 60, 60, 255}, 3));
    EXPECT_TRUE(rgbNear(pixelAt(image, {pic.getMinX() + 3, pic.getMaxY() - 3}), {220, 60, 60, 255}, 3));
    // The card's margin beside the picture is its warm white.
    EXPECT_TRUE(
        rgbNear(pixelAt(image, {(card.getMinX() + pic.getMinX()) / 2, pic.getMidY()}), {250, 246, 238, 255}, 4));
    // The close button's coral face sits at the card's top right corner.
    const engine::Vec2 close = worldCentre(dialog->getLayerJson()->getSubNode("close"));
    EXPECT_GT(close.x, pic.getMaxX());
    EXPECT_GT(close.y, pic.getMaxY());
    const engine::Color4B face = pixelAt(image, close + engine::Vec2(-20, 0));
    EXPECT_GT(face.r, 200);
    EXPECT_LT(face.g, 140);
    // Around the card the grey window is dimmed by the mask (opacity 150).
    const int dimmed = 120 * (255 - 150) / 255;
    EXPECT_TRUE(rgbNear(pixelAt(image, {6, 6}), {uint8_t(dimmed), uint8_t(dimmed), uint8_t(dimmed), 255}, 3));

    tap(dialog->getLayerJson()->getSubNode("close"));
    run(0.6f);
    EXPECT_TRUE(rgbNear(pixelAt(frame(), {6, 6}), {120, 120, 120, 255}, 2));
}
