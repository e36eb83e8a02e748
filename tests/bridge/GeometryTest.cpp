/*
 * Checks the angle, rectangle and point-list helpers of YKUtils, mostly by running tables of
 * worked values through them. Computed angles are compared with float-aware or tolerance checks,
 * while zoomed rectangles are compared whole. The point lists live on the heap, and each one is
 * handed back through the releasing helper.
 */
#include <gtest/gtest.h>

#include "bridge/YKUtils.h"

namespace {

constexpr float kPi = 3.14159265f;

} // namespace

TEST(YKUtilsAngles, Conversions) {
    EXPECT_FLOAT_EQ(YKUtils::radianToDegree(kPi), 180.0f);
    EXPECT_FLOAT_EQ(YKUtils::degreeToRadian(90.0f), kPi / 2);
    EXPECT_FLOAT_EQ(YKUtils::radianToDegree(YKUtils::degreeToRadian(37.0f)), 37.0f);
}

// The expected angle is that of the line through both points, not of a direction, so it stays
// between -pi/2 and pi/2. (0,3) and (0,-3) against the origin both give pi/2, and two equal points
// give 0.
TEST(YKUtilsAngles, TwoPointRadian) {
    struct Case {
        engine::Vec2 a, b;
        float radian;
    };
    const Case cases[] = {
        {{1, 1}, {0, 0}, kPi / 4}, {{-1, 1}, {0, 0}, -kPi / 4}, {{5, 0}, {0, 0}, 0.0f},    {{0, 0}, {0, 0}, 0.0f},
        {{0, 3}, {0, 0}, kPi / 2}, {{0, -3}, {0, 0}, kPi / 2},  {{3, 4}, {2, 3}, kPi / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(YKUtils::twoPointRadian(c.a, c.b), c.radian, 1e-6f) << c.a.x << "," << c.a.y;
    }
}

// Here the direction counts, as a full turn from 0 up to but not including 2 pi, with y pointing
// up. From b (10,10) to (9,9) is down and left, so 5 pi/4.
TEST(YKUtilsAngles, DirectionFromBToA) {
    struct Case {
        engine::Vec2 a;
        float radian;
    };
    const engine::Vec2 b(10, 10);
    const Case cases[] = {
        {{10, 5}, 3 * kPi / 2}, // straight below
        {{10, 15}, kPi / 2},    // straight above
        {{5, 10}, kPi},         // straight left
        {{15, 10}, 0.0f},       // straight right
        {{10, 10}, kPi},        // the same point
        {{11, 11}, kPi / 4},    {{9, 11}, 3 * kPi / 4}, {{9, 9}, 5 * kPi / 4}, {{11, 9}, 7 * kPi / 4},
    };
    for (const Case& c : cases) {
        const float radian = YKUtils::twoPointRadianNormal(c.a, b);
        EXPECT_NEAR(radian, c.radian, 1e-5f) << c.a.x << "," << c.a.y;
        EXPECT_GE(radian, 0.0f);
        EXPECT_LT(radian, 2 * kPi);
        // Degrees magnify a radian error about 57 times, hence the wider tolerance.
        EXPECT_NEAR(YKUtils::twoPointDegreeNormal(c.a, b), c.radian * 180.0f / kPi, 1e-3f);
    }
}

TEST(YKUtilsAngles, SubDegree) {
    struct Case {
        float a, b, d;
    };
    // The result is the shorter way round, whatever the argument order: 10 and 350 lie 340 apart,
    // so 360 - 340 = 20, and 181 becomes 179.
    const Case cases[] = {
        {10, 350, 20}, {350, 10, 20}, {30, 10, 20}, {10, 30, 20},
        {0, 180, 180}, {180, 0, 180}, {90, 90, 0},  {0, 181, 179},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(YKUtils::subDegree(c.a, c.b), c.d) << c.a << " - " << c.b;
    }
}

TEST(YKUtilsRects, ZoomKeepsTheCentre) {
    struct Case {
        float f;
        engine::Rect zoomed;
    };
    const Case cases[] = {
        {2.0f, {0, 10, 200, 100}},
        {1.0f, {50, 35, 100, 50}},
        {0.5f, {75, 47.5f, 50, 25}},
        {0.0f, {100, 60, 0, 0}},
    };
    for (const Case& c : cases) {
        // zoomRect changes its argument, so each case needs a fresh rectangle. Factor 2 widens 100
        // to 200 and moves x from 50 to 0, which leaves the middle at 100.
        engine::Rect r(50, 35, 100, 50);
        YKUtils::zoomRect(r, c.f);
        EXPECT_EQ(r, c.zoomed) << "factor " << c.f;
        EXPECT_FLOAT_EQ(r.getMidX(), 100.0f);
        EXPECT_FLOAT_EQ(r.getMidY(), 60.0f);
    }
}

TEST(YKUtilsPoints, CloneClearRelease) {
    auto* list = new YKUtils::CcpArray{new engine::Vec2(1, 2), new engine::Vec2(3, 4)};
    YKUtils::CcpArray* copy = YKUtils::cloneCcpArray(list);
    ASSERT_EQ(copy->size(), 2u);
    EXPECT_NE((*copy)[0], (*list)[0]); // new points
    EXPECT_EQ(*(*copy)[1], engine::Vec2(3, 4));
    // Clearing empties the list but leaves the list object, which still has to be released.
    YKUtils::clearCcpArray(list);
    EXPECT_TRUE(list->empty());
    YKUtils::releaseCcpArray(list);
    YKUtils::releaseCcpArray(copy);
    YKUtils::releaseCcpArray(nullptr);
    YKUtils::CcpArray* fromNull = YKUtils::cloneCcpArray(nullptr);
    EXPECT_TRUE(fromNull->empty());
    YKUtils::releaseCcpArray(fromNull);
}
