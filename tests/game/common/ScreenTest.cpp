// The visible area with the bands that tall screens keep for the system bars.
#include "Classes/app/Common.h"
#include "CommonFixture.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace {

// The first number is the band at the top, the second the one at the bottom, by which the origin
// is raised.
constexpr float kPortraitBands = 90.1133f + 70.99836f; // 161.111664

// One screen with its expected result. The cuts and raises are differences from the engine's own
// visible area, not absolute sizes. The tall flag is separate from them: a screen can be tall and
// lose nothing.
struct Screen {
    const char* what;
    engine::Size frame;  // pixels
    engine::Size design; // zero: the design size follows the frame
    float cutWidth, cutHeight, raiseX, raiseY;
    bool tall;
};

class ScreenTest : public CommonTest {
protected:
    void show(const Screen& s) {
        engine::GLView* view = engine::GLView::createHeadless(s.frame);
        ASSERT_NE(view, nullptr);
        // Without a design size the view is left as created, so a 768 x 1661 frame is also 768 x
        // 1661 points.
        if (s.design.width > 0) {
            // NO_BORDER scales by the larger ratio and crops the rest. For 1080 x 2340 at 768 x
            // 1663 that is 2340 / 1663, about 1.4071, so the full height shows but only some 767.5
            // of the width.
            view->setDesignResolutionSize(s.design.width, s.design.height, engine::ResolutionPolicy::NO_BORDER);
        }
        engine::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override {
        // The director is shared by the tests, so the view is taken off it before the common
        // clean-up runs.
        engine::Director::getInstance()->setOpenGLView(nullptr);
        CommonTest::TearDown();
    }
};

// The bands apply to heights strictly between 1660 and 1665, which the last three rows pin down.
// In landscape the width loses 90.1133 on both sides, 180.2266 in all, while the height loses
// 43.008 at the bottom only, so cut and raise are equal there.
TEST_F(ScreenTest, TallDesignsLoseTheBarBands) {
    const Screen screens[] = {
        {"1080 x 2340 at 768 x 1663", {1080, 2340}, {768, 1663}, 0, kPortraitBands, 0, 70.99836f, true},
        {"1080 x 1920 at 768 x 1363: not 1663 tall, but tall", {1080, 1920}, {768, 1363}, 0, 0, 0, 0, true},
        {"768 x 1024 at 768 x 1363", {768, 1024}, {768, 1363}, 0, 0, 0, 0, false},
        {"landscape 1662 wide", {2340, 1080}, {1662, 768}, 180.22661f, 43.008f, 90.1133f, 43.008f, false},
        {"1661 points tall", {768, 1661}, {}, 0, kPortraitBands, 0, 70.99836f, true},
        {"1660 points tall (bound excluded)", {768, 1660}, {}, 0, 0, 0, 0, true},
        {"1665 points tall (bound excluded)", {768, 1665}, {}, 0, 0, 0, 0, true},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        show(s);
        const engine::Director* director = engine::Director::getInstance();
        // The engine's area is the baseline, so cropping by the view does not have to be worked
        // into the rows.
        const engine::Size visible = director->getVisibleSize();
        const engine::Vec2 origin = director->getVisibleOrigin();
        const engine::Rect rect = Common::getVisibleRect();
        EXPECT_FLOAT_EQ(Common::getVisibleSize().width, visible.width - s.cutWidth);
        EXPECT_FLOAT_EQ(Common::getVisibleSize().height, visible.height - s.cutHeight);
        EXPECT_FLOAT_EQ(Common::getVisibleOrigin().x, origin.x + s.raiseX);
        EXPECT_FLOAT_EQ(Common::getVisibleOrigin().y, origin.y + s.raiseY);
        EXPECT_EQ(rect.origin, Common::getVisibleOrigin());
        EXPECT_EQ(rect.size, Common::getVisibleSize());
        EXPECT_EQ(Common::isIPhoneXOrHeigherDevice(), s.tall);
    }
}

// The same phone in absolute numbers: from 70.99836 up, 1501.8883 points remain, which ends at
// 1572.8867.
TEST_F(ScreenTest, PhoneDesignHeightIsCutToItsMiddle) {
    show({"", {1080, 2340}, {768, 1663}, 0, 0, 0, 0, true});
    EXPECT_NEAR(Common::getVisibleSize().height, 1663.0f - 161.111664f, 1e-3);
    EXPECT_NEAR(Common::getVisibleOrigin().y, 70.99836f, 1e-3);
    // What is left ends 90.1133 points below the top of the design area.
    EXPECT_NEAR(Common::getVisibleRect().getMaxY(), 1663.0f - 90.1133f, 1e-3);
}

// Asking before a view exists must give an empty area and "not tall" instead of reaching through a
// null view.
TEST_F(ScreenTest, NoViewNoArea) {
    engine::Director::getInstance()->setOpenGLView(nullptr);
    EXPECT_EQ(Common::getVisibleSize(), engine::Size::ZERO);
    EXPECT_FALSE(Common::isIPhoneXOrHeigherDevice());
}

} // namespace
