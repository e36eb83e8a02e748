/*
 * Checks how a headless view maps a design area onto a window frame and back. A table of frames
 * and policies is run through one parameterized test that compares scale, visible area, viewport
 * and design size with expected figures. The other tests cover resizing, refused sizes, conversion
 * from window pixels to world points, and the scissor box. Scale and viewport offset follow from
 * frame, design size and policy together, so a test that uses a policy sets it before it converts
 * points or sets a scissor.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/director/GLView.h"

using namespace engine;

namespace {

// Tolerance for sizes and positions, whose expected values are rounded in the table. Scales get a
// tighter bound of 1e-5, because an error there is multiplied by the design size.
constexpr float kTol = 0.01f;

// The frame and the policy are the inputs of a row, and the other values are what the view must
// report. Visible size and origin are in design points while the viewport is in frame pixels, so
// the two are linked by the scale: under NO_BORDER a visible width of 766.6875 points times
// 1.408657 gives the 1080 pixel frame.
struct PolicyCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    // Frame pixels per design point. The axes differ under EXACT_FIT, with 1080 / 768 = 1.40625
    // across and 2400 / 1363 = 1.760822 up; the other rows have one scale for both.
    float scaleX, scaleY;
    Size visible;
    Vec2 origin;
    // The origin goes negative when the scaled design area is larger than the frame, since the
    // excess is split between both sides.
    Rect viewport;
    Size design; // after the policy (FIXED_* adjust one side)
};
// Test names and failures show the case by its name.
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

// Takes its rows from the instantiation below; a new policy or frame needs a new row there and no
// new test body.
class ResolutionPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ResolutionPolicyTest, SizesFollowThePolicy) {
    const PolicyCase& c = GetParam();
    RefPtr<GLView> view(GLView::createHeadless(c.frame));
    ASSERT_TRUE(view);
    // The design size is the same for every row, so a row differs from the others by its frame and
    // policy alone.
    view->setDesignResolutionSize(768, 1363, c.policy);

    EXPECT_NEAR(view->getScaleX(), c.scaleX, 1e-5);
    EXPECT_NEAR(view->getScaleY(), c.scaleY, 1e-5);
    EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, kTol);
    EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, kTol);
    EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, kTol);
    EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, kTol);
    const Rect& vp = view->getViewPortRect();
    EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, kTol);
    EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, kTol);
    EXPECT_NEAR(vp.size.width, c.viewport.size.width, kTol);
    EXPECT_NEAR(vp.size.height, c.viewport.size.height, kTol);
    // Compared exactly, because the side that a FIXED_* policy adjusts is rounded up to a whole
    // number: 2400 / 1.40625 = 1706.67 becomes 1707, and 1080 / 1.760822 = 613.35 becomes 614.
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
}

// In the first row the ratios are 1080 / 768 = 1.40625 and 1920 / 1363 = 1.408657. NO_BORDER takes
// the larger, so the width is cropped to 1080 / 1.408657 = 766.6875 points, the origin is (768 -
// 766.6875) / 2 = 0.65625, and the viewport starts at (1080 - 1081.84886) / 2 = -0.92443. SHOW_ALL
// takes the smaller ratio and leaves bars of (2400 - 1916.71875) / 2 = 241.640625 pixels. The
// fixed policies have a slightly negative viewport origin because of the rounded-up side: 1707 *
// 1.40625 overshoots 2400 by 0.46875.
INSTANTIATE_TEST_SUITE_P(Design768x1363, ResolutionPolicyTest,
                         ::testing::Values(
                             // The frame is filled; the design area is cropped on the axis whose ratio is smaller.
                             PolicyCase{"NoBorder1080x1920",
                                        {1080, 1920},
                                        ResolutionPolicy::NO_BORDER,
                                        1.408657f,
                                        1.408657f,
                                        {766.6875f, 1363},
                                        {0.65625f, 0},
                                        {-0.92443f, 0, 1081.84886f, 1920},
                                        {768, 1363}},
                             PolicyCase{"NoBorder1080x2400",
                                        {1080, 2400},
                                        ResolutionPolicy::NO_BORDER,
                                        1.760822f,
                                        1.760822f,
                                        {613.35f, 1363},
                                        {77.325f, 0},
                                        {-136.15554f, 0, 1352.31108f, 2400},
                                        {768, 1363}},
                             PolicyCase{"NoBorder1536x2048",
                                        {1536, 2048},
                                        ResolutionPolicy::NO_BORDER,
                                        2,
                                        2,
                                        {768, 1024},
                                        {0, 169.5f},
                                        {0, -339, 1536, 2726},
                                        {768, 1363}},
                             PolicyCase{"NoBorderExactShape",
                                        {768, 1363},
                                        ResolutionPolicy::NO_BORDER,
                                        1,
                                        1,
                                        {768, 1363},
                                        {0, 0},
                                        {0, 0, 768, 1363},
                                        {768, 1363}},
                             PolicyCase{"ShowAll1080x2400",
                                        {1080, 2400},
                                        ResolutionPolicy::SHOW_ALL,
                                        1.40625f,
                                        1.40625f,
                                        {768, 1363},
                                        {0, 0},
                                        {0, 241.640625f, 1080, 1916.71875f},
                                        {768, 1363}},
                             PolicyCase{"ExactFit1080x2400",
                                        {1080, 2400},
                                        ResolutionPolicy::EXACT_FIT,
                                        1.40625f,
                                        1.760822f,
                                        {768, 1363},
                                        {0, 0},
                                        {0, 0, 1080, 2400},
                                        {768, 1363}},
                             PolicyCase{"FixedWidth1080x2400",
                                        {1080, 2400},
                                        ResolutionPolicy::FIXED_WIDTH,
                                        1.40625f,
                                        1.40625f,
                                        {768, 1707},
                                        {0, 0},
                                        {0, -0.234375f, 1080, 2400.46875f},
                                        {768, 1707}},
                             PolicyCase{"FixedHeight1080x2400",
                                        {1080, 2400},
                                        ResolutionPolicy::FIXED_HEIGHT,
                                        1.760822f,
                                        1.760822f,
                                        {614, 1363},
                                        {0, 0},
                                        {-0.57227f, 0, 1081.14453f, 2400},
                                        {614, 1363}}),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

// With no design size set, one point is one pixel, and the visible size must follow the frame when
// it changes.
TEST(GLViewTest, WithoutDesignResolutionEverythingIsTheFrame) {
    RefPtr<GLView> view(GLView::createHeadless(Size(480, 320)));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 320));
    EXPECT_EQ(view->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(view->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_EQ(view->getViewPortRect(), Rect(0, 0, 480, 320));

    view->setFrameSize(640, 960);
    EXPECT_EQ(view->getVisibleSize(), Size(640, 960));
    // Only y is flipped at this scale: a pixel on the top row of a 960 high frame is at world y
    // 960 - 0.
    EXPECT_EQ(view->convertViewToWorld(10, 0), Vec2(10, 960));
}

// The policy is set for the first frame and not again, so the new width of 1080 / 1.760822 =
// 613.35 shows that resizing recomputes the visible area from the stored design size.
TEST(GLViewTest, FrameChangeReappliesThePolicy) {
    RefPtr<GLView> view(GLView::createHeadless(Size(1080, 1920)));
    view->setDesignResolutionSize(768, 1363, ResolutionPolicy::NO_BORDER);
    view->setFrameSize(1080, 2400);
    EXPECT_NEAR(view->getVisibleSize().width, 613.35f, kTol);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1363));
}

// A zero frame width yields no view at all. On an existing view a bad size leaves the earlier
// state whole: the policy that came with the zero design width must not be stored either, hence
// the check for UNKNOWN.
TEST(GLViewTest, BadSizesAreRefused) {
    EXPECT_EQ(GLView::createHeadless(Size(0, 100)), nullptr);
    RefPtr<GLView> view(GLView::createHeadless(Size(100, 100)));
    view->setDesignResolutionSize(0, 50, ResolutionPolicy::SHOW_ALL);
    view->setFrameSize(-1, 10);
    EXPECT_EQ(view->getFrameSize(), Size(100, 100));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::UNKNOWN);
}

// Window pixels have y down from the frame's top; world points have y up from
// the design area's bottom-left, so the frame's corners land on the visible rect.
TEST(GLViewTest, WindowPixelsBecomeWorldPoints) {
    RefPtr<GLView> view(GLView::createHeadless(Size(1080, 2400)));
    view->setDesignResolutionSize(768, 1363, ResolutionPolicy::NO_BORDER);
    // Spans x from 77.325 to 690.675 and y from 0 to 1363, so the left edge of the window is not
    // world x 0. The frame's centre still lands on the centre of the design area, (384, 681.5).
    const Rect visible = view->getVisibleRect();
    struct Case {
        float x, y;
        Vec2 world;
    } cases[] = {
        {0, 0, {visible.getMinX(), visible.getMaxY()}},
        {1080, 2400, {visible.getMaxX(), visible.getMinY()}},
        {540, 1200, {384, 681.5f}},
        {0, 2400, {77.325f, 0}},
    };
    for (const Case& c : cases) {
        Vec2 w = view->convertViewToWorld(c.x, c.y);
        EXPECT_NEAR(w.x, c.world.x, kTol) << c.x << "," << c.y;
        EXPECT_NEAR(w.y, c.world.y, kTol) << c.x << "," << c.y;
    }
}

// Both edges are rounded outwards in pixels, and the size is taken from the rounded edges. With
// scale 1.5, x 10.1 and width 0.1 run from 15.15 to 15.3, which gives 15 to 16 and a width of 1;
// rounding the width by itself could lose the pixel or miss part of the area.
TEST(GLViewTest, ScissorFloorsTheMinimumAndCeilsTheMaximum) {
    struct Case {
        Size frame;
        Rect points;
        int box[4];
    } cases[] = {
        // Scale 1.5, no offset.
        {{150, 150}, {0, 0, 10, 10}, {0, 0, 15, 15}},
        {{150, 150}, {1, 1, 1, 1}, {1, 1, 2, 2}},
        {{150, 150}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 2, 2}},
        {{150, 150}, {10.1f, 0, 0.1f, 1}, {15, 0, 1, 2}},
        // Scale 2 with the viewport 25 px left of the frame.
        {{150, 200}, {0, 0, 10, 10}, {-25, 0, 20, 20}},
        {{150, 200}, {12.6f, 0, 1, 1}, {0, 0, 3, 2}},
        {{150, 200}, {20, 20, 0, 0}, {15, 40, 0, 0}},
    };
    for (const Case& c : cases) {
        RefPtr<GLView> view(GLView::createHeadless(c.frame));
        // Has to come before the scissor call, which needs the scale and offset. The 150x200 frame
        // gives scale 2 and a 200 pixel wide viewport, so it starts at (150 - 200) / 2 = -25; x
        // 12.6 then lands at 25.2 - 25 = 0.2 and is floored to 0.
        view->setDesignResolutionSize(100, 100, ResolutionPolicy::NO_BORDER);
        view->setScissorInPoints(c.points.origin.x, c.points.origin.y, c.points.size.width, c.points.size.height);
        const float sx = view->getScaleX(), sy = view->getScaleY();
        const Rect& vp = view->getViewPortRect();
        Rect r = view->getScissorRect();
        SCOPED_TRACE(testing::Message() << c.points.origin.x << "," << c.points.origin.y << " " << c.points.size.width
                                        << "x" << c.points.size.height);
        // The view reports the scissor in points, so it is turned back into pixels here to compare
        // with the whole-number box. The offset applies to the origin but not to the size.
        EXPECT_FLOAT_EQ(r.origin.x * sx + vp.origin.x, c.box[0]);
        EXPECT_FLOAT_EQ(r.origin.y * sy + vp.origin.y, c.box[1]);
        EXPECT_FLOAT_EQ(r.size.width * sx, c.box[2]);
        EXPECT_FLOAT_EQ(r.size.height * sy, c.box[3]);
    }
}

// Without a context the setters still have to update what the getters report. At scale 1 with no
// offset the whole-number rectangle comes back unchanged by the rounding.
TEST(GLViewTest, ScissorStateIsKeptWithoutAContext) {
    RefPtr<GLView> view(GLView::createHeadless(Size(100, 100)));
    EXPECT_FALSE(view->isOpenGLReady());
    EXPECT_FALSE(view->isScissorEnabled());
    view->setScissorEnabled(true);
    EXPECT_TRUE(view->isScissorEnabled());
    view->setScissorInPoints(10, 20, 30, 40);
    EXPECT_EQ(view->getScissorRect(), Rect(10, 20, 30, 40));
    view->setScissorEnabled(false);
    EXPECT_FALSE(view->isScissorEnabled());
}

} // namespace
