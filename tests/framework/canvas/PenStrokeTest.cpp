// Where a pen stamps: read back from the brushes of one queued pass.
#include <cmath>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/canvas/YKPen.h"
#include "framework/canvas/YKPenDouble.h"

using engine::Vec2;

namespace {

// The stamp positions of the pass since the last resetBatchIndex().
std::vector<Vec2> stamps(const YKPen* pen) {
    std::vector<Vec2> out;
    // The batch index is that of the last brush used, hence the <=; a negative index gives an
    // empty list. The list of brushes can be longer than the pass, since brushes are used again
    // after resetBatchIndex(), so its size is no count of stamps.
    for (int i = 0; i <= pen->getBatchIndex(); ++i) out.push_back(pen->getPenSprites().at(size_t(i))->getPosition());
    return out;
}

void expectStampsAt(const YKPen* pen, const std::vector<Vec2>& expected) {
    const std::vector<Vec2> got = stamps(pen);
    // Ends this helper before the loop could read past the shorter list; the calling test itself
    // goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-3f) << "stamp " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-3f) << "stamp " << i;
    }
}

} // namespace

// Each test gets a new pen with a white 4 x 4 brush. The path is kept so that double pens can be
// made from the same picture and a copy's file name can be compared.
class PenStrokeTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        brush = canvas_test::writePicture("pen-brush.png", 4, 4, {255, 255, 255, 255});
        pen = YKPen::create(brush);
        ASSERT_NE(pen, nullptr);
    }
    std::string brush;
    YKPen* pen = nullptr;
};

TEST_F(PenStrokeTest, MissingBrushGivesNoPen) {
    EXPECT_EQ(YKPen::create("no-such-brush.png"), nullptr);
    // The first brush loads here, so the null result comes from the second one alone.
    EXPECT_EQ(YKPenDouble::create(brush, 128, "no-such-brush.png"), nullptr);
}

TEST_F(PenStrokeTest, TapStampsOnceAtThePoint) {
    // A line of no length must still leave a mark, or a tap would draw nothing.
    pen->drawLine(Vec2(7, 9), Vec2(7, 9));
    expectStampsAt(pen, {Vec2(7, 9)});
}

TEST_F(PenStrokeTest, TapWithAnAutoRotatingPenStampsOnce) {
    // A tap has no direction to turn the brush to. The stamp must still appear, and only once, by
    // the time the stroke has ended.
    pen->setPenAutoRotate(true);
    pen->beginDrawContinuousLine();
    pen->drawLine(Vec2(7, 9), Vec2(7, 9));
    pen->endDrawContinuousLine();
    expectStampsAt(pen, {Vec2(7, 9)});
}

TEST_F(PenStrokeTest, SpacedStampsContinueFromTheLastStamp) {
    // The first line stamps at 0, 10, 20 and 30 and has 5 left over, so the second stamps 5 after
    // its start, at 40, then at 50. Starting afresh at 35 would give 35 and 45 and an uneven
    // stroke.
    pen->setDrawStep(10);
    pen->beginDrawContinuousLine();
    pen->drawLine(Vec2(0, 0), Vec2(35, 0));
    pen->drawLine(Vec2(35, 0), Vec2(52, 0));
    pen->endDrawContinuousLine();
    expectStampsAt(pen, {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0), Vec2(40, 0), Vec2(50, 0)});
}

TEST_F(PenStrokeTest, StepsBelowOneAreIgnored) {
    // A step of 0 would make no headway along a line and a negative one would run backwards, so
    // the last good value, 5, stays.
    pen->setDrawStep(5);
    pen->setDrawStep(0);
    pen->setDrawStep(-3);
    EXPECT_EQ(pen->getDrawStep(), 5);
}

TEST_F(PenStrokeTest, ShortBezierIsOneLineToItsEnd) {
    pen->drawBezier(Vec2(0, 0), Vec2(1, 1), Vec2(2, 0), Vec2(3, 0));
    const std::vector<Vec2> curve = stamps(pen);
    // stamps() returned copies of the positions, so the brushes can be used again from the first
    // one for the straight line.
    pen->resetBatchIndex();
    pen->drawLine(Vec2(0, 0), Vec2(3, 0));
    expectStampsAt(pen, curve);
    EXPECT_NEAR(curve.back().x, 3.f, 1e-3f);
}

TEST_F(PenStrokeTest, BezierEndsAtItsEndPoint) {
    pen->setDrawStep(3);
    pen->drawBezier(Vec2(0, 0), Vec2(20, 40), Vec2(40, 40), Vec2(60, 0));
    const std::vector<Vec2> got = stamps(pen);
    // Keeps front() and back() off an empty list. The ends are 60 apart and the step is 3, so a
    // whole curve needs about 20 stamps or more.
    ASSERT_GT(got.size(), 10u);
    EXPECT_NEAR(got.front().x, 0.f, 1e-3f);
    // Every stamp lies within one step of the last one.
    for (size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i].distance(got[i - 1]), 3.01f);
    // The spacing is kept to the end, so the last stamp may fall short of the end point by up to
    // one step.
    EXPECT_LE(got.back().distance(Vec2(60, 0)), 3.01f);
}

TEST_F(PenStrokeTest, SmoothLineOfTwoPointsIsALine) {
    // The length 8 is a whole number of steps, so the end point gets a stamp too: 0, 4, 8.
    pen->setDrawStep(4);
    pen->drawSmoothLine({Vec2(0, 0), Vec2(8, 0)}, 0);
    expectStampsAt(pen, {Vec2(0, 0), Vec2(4, 0), Vec2(8, 0)});
}

TEST_F(PenStrokeTest, SmoothLinesPassTheirPoints) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    // The closed case repeats its first point as its last.
    const Case cases[] = {
        {"open", {Vec2(0, 0), Vec2(20, 10), Vec2(40, 0), Vec2(60, 20)}},
        {"closed", {Vec2(0, 0), Vec2(30, 0), Vec2(30, 30), Vec2(0, 30), Vec2(0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the stamps of the case before would still be in the list and could satisfy
        // the distance check.
        pen->resetBatchIndex();
        pen->beginDrawContinuousLine();
        pen->drawSmoothLine(c.points, 0);
        pen->endDrawContinuousLine();
        const std::vector<Vec2> got = stamps(pen);
        for (const Vec2& p : c.points) {
            // Stamps keep their spacing across the joints, so a point need not be hit exactly; one
            // must lie within about a unit of it.
            float nearest = 1e9f;
            for (const Vec2& s : got) nearest = std::min(nearest, s.distance(p));
            EXPECT_LE(nearest, 1.01f) << p.x << "," << p.y;
        }
    }
}

TEST_F(PenStrokeTest, ControlPointsOfAStraightRun) {
    Vec2 out[2];
    // With w = 1/9 the controls are 10 - 30 / 9 = 6.67 and 10 + 30 * 2 / 9 = 16.67. Their
    // distances from the point, 3.33 and 6.67, are in the same 1 : 2 ratio as the two segments, 10
    // and 20.
    YKPen::computeControlPoint(Vec2(0, 0), Vec2(10, 0), Vec2(30, 0), out, 0);
    // Straight: automatic tension 1/3; w = 1/3 * 10 / 30.
    EXPECT_NEAR(out[0].x, 10.f - 30.f / 9.f, 1e-3f);
    EXPECT_NEAR(out[1].x, 10.f + 30.f * (1.f / 3.f - 1.f / 9.f), 1e-3f);
    YKPen::computeControlPoint(Vec2(0, 0), Vec2(10, 0), Vec2(0, 1), out, 0);
    // A hairpin: tension 0 puts both controls on the point.
    EXPECT_NEAR(out[0].distance(Vec2(10, 0)), 0.f, 1e-3f);
    EXPECT_NEAR(out[1].distance(Vec2(10, 0)), 0.f, 1e-3f);
    // Three equal points leave a length of 0 to divide by; the result must be the point itself,
    // not NaN.
    YKPen::computeControlPoint(Vec2(5, 5), Vec2(5, 5), Vec2(5, 5), out, 0.5f);
    EXPECT_EQ(out[0], Vec2(5, 5));
}

TEST_F(PenStrokeTest, RotationSources) {
    pen->setPenRotate(30);
    // A random range of 0 gives 0 and not the fixed 30, so random rotation takes the place of
    // setPenRotate() when both are set.
    pen->setRandomPenRotate(true, 0);
    pen->drawLine(Vec2(1, 1), Vec2(1, 1));
    EXPECT_EQ(pen->getPenSprites().at(0)->getRotation(), 0.f);

    pen->setRandomPenRotate(true, 20);
    // The angle is drawn anew for each stamp, so one tap would say little about the range; both
    // -20 and 20 are allowed.
    for (int i = 0; i < 20; ++i) {
        pen->resetBatchIndex();
        pen->drawLine(Vec2(1, 1), Vec2(1, 1));
        const float r = pen->getPenSprites().at(0)->getRotation();
        EXPECT_GT(r, -20.5f);
        EXPECT_LE(r, 20.f);
    }

    // Random rotation is switched off first, so that the stroke's direction alone sets the angle.
    pen->setRandomPenRotate(false, 0);
    pen->setPenAutoRotate(true);
    pen->resetBatchIndex();
    pen->beginDrawContinuousLine();
    pen->drawLine(Vec2(0, 0), Vec2(0, 3));
    pen->endDrawContinuousLine();
    const std::vector<Vec2> got = stamps(pen);
    // With a single stamp the loop below could not show that the first brush has the same angle as
    // the later ones.
    ASSERT_GE(got.size(), 2u);
    // Upward stroke: the brush turns by -90 degrees, from the first stamp on.
    for (int i = 0; i <= pen->getBatchIndex(); ++i)
        EXPECT_NEAR(pen->getPenSprites().at(size_t(i))->getRotation(), -90.f, 1e-3f);
}

TEST_F(PenStrokeTest, RandomSizeStaysInRange) {
    // The lower bound can occur and the upper one cannot: 2 <= size < 4.
    pen->setRandomPenSize(2, 4);
    EXPECT_EQ(pen->getMinPenSize(), 2.f);
    for (int i = 0; i < 20; ++i) {
        pen->resetBatchIndex();
        pen->drawLine(Vec2(1, 1), Vec2(1, 1));
        const float s = pen->getPenSprites().at(0)->getScale();
        EXPECT_GE(s, 2.f);
        EXPECT_LT(s, 4.f);
    }
    // Equal bounds leave nothing to draw at random: the size is 3 at once, before any stamp, and
    // the 4-pixel brush measures 4 * 3 = 12.
    pen->setRandomPenSize(3, 3);
    EXPECT_EQ(pen->getPenSize(), 3.f);
    EXPECT_EQ(pen->getMaxPenSize(), 3.f);
    EXPECT_EQ(pen->getPenTextureSize(), 12.f);
}

TEST_F(PenStrokeTest, CopiesCarryTheLook) {
    pen->setPenSize(2);
    pen->setPenColor({10, 20, 30});
    pen->setPenOpacity(99);
    pen->setPenRotate(15);
    pen->setPenEraserMode(true);
    pen->setDrawStep(6);
    pen->drawLine(Vec2(0, 0), Vec2(1, 0)); // a second brush exists now and follows the look
    pen->setPenColor({10, 20, 30});
    YKPen* copy = pen->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPenImageFileName(), brush);
    EXPECT_EQ(copy->getPenSize(), 2.f);
    EXPECT_EQ(copy->getPenColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(copy->getPenOpacity(), 99);
    EXPECT_EQ(copy->getPenRotation(), 15.f);
    // 0 is GL_ZERO as the source factor: the eraser adds no colour of its own, and the copy has to
    // take over this blend mode too.
    EXPECT_EQ(copy->getPenBlendMode().src, 0u);
    EXPECT_EQ(copy->getDrawStep(), 6);
}

TEST_F(PenStrokeTest, DoublePenStrokesWithBothPens) {
    YKPenDouble* pen2 = YKPenDouble::create(brush, 128, brush);
    ASSERT_NE(pen2, nullptr);
    EXPECT_TRUE(pen2->isDoublePen());
    EXPECT_EQ(pen2->getPenOpacity(), 128);
    pen2->setPenSize(2);
    // Size and step must both reach the inner pen: its last index of 6 below holds only if it also
    // stamps every 5 units along the 30.
    pen2->setDrawStep(5);
    EXPECT_EQ(pen2->getInnerPen()->getPenSize(), 2.f);
    pen2->beginDrawContinuousLine();
    pen2->drawBezier(Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0));
    pen2->endDrawContinuousLine();
    // Each pen strokes the curve once: 0, 5, ..., 30.
    EXPECT_EQ(pen2->getBatchIndex(), 6);
    EXPECT_EQ(pen2->getInnerPen()->getBatchIndex(), 6);
}
