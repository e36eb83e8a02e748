/*
 * Checks the easing curves first as plain functions through ease::apply and then as actions that
 * wrap another action and reshape its time. Two parameterized suites cover the numbered types and
 * the in, out and in-out families; single tests cover the custom Bézier curve, unknown types and
 * the elastic period. The action tests step a scene and compare positions with the curve values,
 * and the last test checks which ease a reversed ease becomes.
 */
#include <cmath>
#include <string>
#include <typeinfo>

#include "ActionTestSupport.h"

namespace engine::test {
namespace {

// Every numbered curve: 0 (linear) and 1..30.
class EveryEase : public ::testing::TestWithParam<int> {};

TEST_P(EveryEase, HitsZeroAndOneExactlyAndStaysFiniteInBetween) {
    const int type = GetParam();
    // Compared exactly, because an eased action lands on its end value only if the curve gives
    // precisely 1 there.
    EXPECT_EQ(ease::apply(type, 0.0f), 0.0f);
    EXPECT_EQ(ease::apply(type, 1.0f), 1.0f);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(ease::apply(type, -0.5f), 0.0f);
    EXPECT_EQ(ease::apply(type, 1.5f), 1.0f);
    // Asks for finite values and not for a range, since some curves leave [0, 1] on the way: Back
    // is at about -0.088 at 0.5.
    for (float t = 0.05f; t < 1.0f; t += 0.05f) EXPECT_TRUE(std::isfinite(ease::apply(type, t))) << t;
}

// Range leaves out its upper bound, so this runs types 0 to 30; 31 is tested below as an unknown
// type.
INSTANTIATE_TEST_SUITE_P(Types, EveryEase, ::testing::Range(0, 31));

struct Family {
    std::string name;
    int in;         // the in type; out and in-out follow it
    float inAtHalf; // the in curve at 0.5
};
// Test names and failures show the case by its name.
void PrintTo(const Family& c, std::ostream* os) { *os << c.name; }

class EaseFamily : public ::testing::TestWithParam<Family> {};

TEST_P(EaseFamily, InOutAndInOutAgreeAtTheMiddleAndMirrorEachOther) {
    const Family& f = GetParam();
    // Relies on the numbering in, out, in-out within a family. Renumbering the types would make
    // this test compare unrelated curves.
    const int out = f.in + 1, inOut = f.in + 2;
    EXPECT_NEAR(ease::apply(f.in, 0.5f), f.inAtHalf, 1e-6);
    EXPECT_NEAR(ease::apply(out, 0.5f), 1.0f - f.inAtHalf, 1e-6);
    EXPECT_NEAR(ease::apply(inOut, 0.5f), 0.5f, 1e-6);
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
        // Out is in turned around the middle point. For Quad at 0.3: in(0.7) = 0.49, so out(0.3) =
        // 0.51.
        EXPECT_NEAR(ease::apply(out, t), 1.0f - ease::apply(f.in, 1.0f - t), 1e-5) << t;
        // In-out is symmetric to itself: for Quad, 0.18 at 0.3 and 0.82 at 0.7.
        EXPECT_NEAR(ease::apply(inOut, t), 1.0f - ease::apply(inOut, 1.0f - t), 1e-5) << t;
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseFamily,
    ::testing::Values(Family{"Sine", ease::SINE_IN, 0.29289322f}, Family{"Quad", ease::QUAD_IN, 0.25f},
                      Family{"Cubic", ease::CUBIC_IN, 0.125f}, Family{"Quart", ease::QUART_IN, 0.0625f},
                      Family{"Quint", ease::QUINT_IN, 0.03125f}, Family{"Expo", ease::EXPO_IN, 0.03125f},
                      Family{"Circ", ease::CIRC_IN, 0.1339746f}, Family{"Elastic", ease::ELASTIC_IN, -0.015625f},
                      Family{"Back", ease::BACK_IN, -0.0876975f}, Family{"Bounce", ease::BOUNCE_IN, 0.234375f}),
    [](const auto& info) { return info.param.name; });

TEST(EaseApply, CustomBezierUsesTheFourControlValuesOfTheFrame) {
    // Points (x, y): (0, 0), (0.3, 0.5), (0.6, 1), (1, 1).
    const float points[8] = {0, 0, 0.3f, 0.5f, 0.6f, 1, 1, 1};
    // The time is the curve parameter itself, not an x to solve for: 3 * 0.125 * 0.5 + 3 * 0.125 *
    // 1 + 0.125 = 0.6875, from the y values alone.
    EXPECT_FLOAT_EQ(ease::apply(ease::CUSTOM, 0.5f, points), 0.6875f);
    EXPECT_EQ(ease::apply(ease::CUSTOM, 0.0f, points), 0.0f);
    EXPECT_EQ(ease::apply(ease::CUSTOM, 1.0f, points), 1.0f);
    // Without points the custom type falls back to linear.
    EXPECT_EQ(ease::apply(ease::CUSTOM, 0.3f, nullptr), 0.3f);
}

TEST(EaseApply, UnknownTypesAreLinear) {
    for (int type : {-2, 31, 1000}) EXPECT_EQ(ease::apply(type, 0.3f), 0.3f) << type;
}

TEST(EaseApply, ElasticTakesItsPeriodFromTheFirstParameter) {
    const float wide = 0.6f, none = 0.0f;
    EXPECT_NE(ease::apply(ease::ELASTIC_OUT, 0.35f, &wide), ease::apply(ease::ELASTIC_OUT, 0.35f));
    // A period of 0 counts as not given and yields the default curve.
    EXPECT_EQ(ease::apply(ease::ELASTIC_OUT, 0.4f, &none), ease::apply(ease::ELASTIC_OUT, 0.4f));
}

TEST_F(ActionTest, EaseActionsReshapeTimeAndBackOutOvershoots) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    a->runAction(EaseQuadIn::create(MoveTo::create(1, {100, 0})));
    b->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    c->runAction(EaseTween::create(MoveTo::create(1, {100, 0}), ease::QUAD_OUT));
    step(0.5f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 25);
    EXPECT_FLOAT_EQ(c->getPositionX(), 75);
    // At 0.6 the Back curve is about 1.099, so the node is near 109.9, past its target, before it
    // settles on exactly 100.
    step(0.1f);
    EXPECT_GT(b->getPositionX(), 100);
    step(0.4f);
    EXPECT_EQ(b->getPositionX(), 100);
    EXPECT_EQ(a->getPositionX(), 100);
}

TEST_F(ActionTest, EaseRateAndBezierWrappers) {
    Node* a = addNode();
    Node* b = addNode();
    // The rate is the exponent: 0.5 to the power 3 is 0.125, hence 12.5.
    a->runAction(EaseIn::create(MoveTo::create(1, {100, 0}), 3.0f));
    EaseBezier* bezier = EaseBezier::create(MoveTo::create(1, {100, 0}));
    // The same four y values as in the custom curve test above, so halfway gives 0.6875 of the
    // distance.
    bezier->setBezierParameters(0, 0.5f, 1, 1);
    b->runAction(bezier);
    step(0.5f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 12.5f);
    EXPECT_FLOAT_EQ(b->getPositionX(), 68.75f);
}

TEST(EaseReverse, MirrorsTheCurveAroundTheReversedAction) {
    Action* sineReversed = EaseSineIn::create(MoveBy::create(1, {1, 0}))->reverse();
    // typeid compares the exact dynamic type, so a mere base class of the expected ease would not
    // pass.
    EXPECT_EQ(typeid(*sineReversed), typeid(EaseSineOut));
    Action* bounceReversed = EaseBounceInOut::create(MoveBy::create(1, {1, 0}))->reverse();
    EXPECT_EQ(typeid(*bounceReversed), typeid(EaseBounceInOut));
    auto* elastic = EaseElasticOut::create(MoveBy::create(1, {1, 0}), 0.5f);
    auto* mirrored = dynamic_cast<EaseElasticIn*>(elastic->reverse());
    ASSERT_NE(mirrored, nullptr);
    // The period has to be carried over, or the reversed action would swing differently from the
    // original.
    EXPECT_EQ(mirrored->getPeriod(), 0.5f);
    // MoveTo has no reverse, so the ease around it has none either and returns null instead of
    // wrapping a null action.
    EXPECT_EQ(EaseQuadIn::create(MoveTo::create(1, {1, 0}))->reverse(), nullptr);
    EXPECT_EQ(EaseQuadIn::create(nullptr), nullptr);
    // These actions were never run by a node, so the pool is emptied here, after the last use of
    // the raw pointers.
    AutoreleasePool::getInstance()->clear();
}

} // namespace
} // namespace engine::test
