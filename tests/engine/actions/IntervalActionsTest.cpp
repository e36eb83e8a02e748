/*
 * Drives interval actions on a node with chosen frame lengths and checks the times they pass to
 * update and the values they leave behind. Tables of named cases feed three parameterized suites:
 * exact end values, step timing, and reverses that undo their action. Each case that needs an
 * action holds a function that makes it, so the action is created inside the running test. Single
 * tests cover running an action again, stopping it halfway, moves that add up, hops, speed and a
 * subclass with its own update.
 */
#include <cmath>
#include <functional>
#include <string>

#include "ActionTestSupport.h"

namespace engine::test {
namespace {

// Node state an action may change.
struct Look {
    Vec2 position;
    // lookOf and the constant looks fill this struct by position, so swapping these floats would
    // compile and silently mix up the values.
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
};

Look lookOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor()};
}

// Writes each field of Look, so a test starts from a fully known state and not from node defaults.
void setLook(Node* n, const Look& look) {
    n->setPosition(look.position);
    n->setScaleX(look.scaleX);
    n->setScaleY(look.scaleY);
    n->setRotation(look.rotation);
    n->setOpacity(look.opacity);
    n->setColor(look.color);
}

// Awkward start values, so that start + (end - start) * 1 would miss the end.
const Look kStart{{0.1f, 0.7f}, 0.3f, 1.7f, 350.0f, 200, Color3B(10, 250, 128)};

struct EndCase {
    std::string name;
    // A function and not an action, because the table is built before the tests run, while an
    // autoreleased action should be made by the test that uses it.
    std::function<FiniteTimeAction*()> make;
    std::function<void(Look&)> expect; // turns kStart into the expected end look
};
// Test names and failures show the case by its name.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ActionEnds : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnds, LandExactlyOnTheEndValueWhenTheLastStepOvershoots) {
    Node* node = addNode();
    setLook(node, kStart);
    node->runAction(GetParam().make());
    // 0.9 s of the 1 s duration, so the action must still be running after these steps.
    steps({0.3f, 0.3f, 0.3f});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.3f); // 1.2 s in all: clamped to the end
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Starts as a copy of kStart and lets the case change only its own fields. The comparisons
    // below therefore also prove that the action left the other properties alone.
    Look want = kStart;
    GetParam().expect(want);
    Look got = lookOf(node);
    // Compared without tolerance: a result that is off by one rounding step counts as a miss.
    EXPECT_EQ(got.position, want.position);
    EXPECT_EQ(got.scaleX, want.scaleX);
    EXPECT_EQ(got.scaleY, want.scaleY);
    EXPECT_EQ(got.rotation, want.rotation);
    EXPECT_EQ(got.opacity, want.opacity);
    EXPECT_EQ(got.color, want.color);
}

const Vec2 kTo{0.3f, -0.9f};
const Vec2 kBy{0.2f, 0.1f};
// BezierTo reads this curve as scene positions and must end on endPosition; BezierBy reads it as
// offsets and must end on kStart.position plus endPosition.
const BezierConfig kCurve{{0.3f, -0.9f}, {5.0f, 7.0f}, {-3.0f, 2.0f}};

// The cases run for 1 s in total, to fit the steps of the test. TintBy is chosen to hit both
// limits from the start color (10, 250, 128): 10 - 20 is held at 0, 250 + 20 at 255, and 128 - 28
// gives 100.
INSTANTIATE_TEST_SUITE_P(
    AllIntervals, ActionEnds,
    ::testing::Values(
        EndCase{"MoveTo", [] { return MoveTo::create(1, kTo); }, [](Look& l) { l.position = kTo; }},
        EndCase{"MoveBy", [] { return MoveBy::create(1, kBy); }, [](Look& l) { l.position = kStart.position + kBy; }},
        EndCase{"JumpTo", [] { return JumpTo::create(1, kTo, 40, 3); }, [](Look& l) { l.position = kTo; }},
        EndCase{"JumpBy", [] { return JumpBy::create(1, kBy, 40, 3); },
                [](Look& l) { l.position = kStart.position + kBy; }},
        EndCase{"BezierTo", [] { return BezierTo::create(1, kCurve); },
                [](Look& l) { l.position = kCurve.endPosition; }},
        EndCase{"BezierBy", [] { return BezierBy::create(1, kCurve); },
                [](Look& l) { l.position = kStart.position + kCurve.endPosition; }},
        EndCase{"ScaleToUniform", [] { return ScaleTo::create(1, 0.7f); }, [](Look& l) { l.scaleX = l.scaleY = 0.7f; }},
        EndCase{"ScaleToXY", [] { return ScaleTo::create(1, 0.7f, 1.1f); },
                [](Look& l) {
                    l.scaleX = 0.7f;
                    l.scaleY = 1.1f;
                }},
        EndCase{"ScaleBy", [] { return ScaleBy::create(1, 1.3f, 0.9f); },
                [](Look& l) {
                    // ScaleBy multiplies the start scale. The product is written out in float, not
                    // as 0.39, so that it rounds the same way as the exact comparison needs.
                    l.scaleX = 0.3f * 1.3f;
                    l.scaleY = 1.7f * 0.9f;
                }},
        // The short way from 350 to 10 passes 360, and still ends on 10.
        EndCase{"RotateTo", [] { return RotateTo::create(1, 10.0f); }, [](Look& l) { l.rotation = 10.0f; }},
        EndCase{"RotateBy", [] { return RotateBy::create(1, -33.3f); }, [](Look& l) { l.rotation = 350.0f - 33.3f; }},
        EndCase{"FadeTo", [] { return FadeTo::create(1, 77); }, [](Look& l) { l.opacity = 77; }},
        EndCase{"FadeIn", [] { return FadeIn::create(1); }, [](Look& l) { l.opacity = 255; }},
        EndCase{"FadeOut", [] { return FadeOut::create(1); }, [](Look& l) { l.opacity = 0; }},
        EndCase{"TintTo", [] { return TintTo::create(1, 1, 2, 3); }, [](Look& l) { l.color = Color3B(1, 2, 3); }},
        // Channels are held in 0..255.
        EndCase{"TintBy", [] { return TintBy::create(1, -20, 20, -28); },
                [](Look& l) { l.color = Color3B(0, 255, 100); }},
        EndCase{"EaseBackOutMoveTo", [] { return EaseBackOut::create(MoveTo::create(1, kTo)); },
                [](Look& l) { l.position = kTo; }},
        EndCase{"EaseElasticInScaleTo", [] { return EaseElasticIn::create(ScaleTo::create(1, 0.7f), 0.45f); },
                [](Look& l) { l.scaleX = l.scaleY = 0.7f; }},
        EndCase{"SequenceOfTos",
                [] {
                    // The boundary at 0.5 s falls inside the second 0.3 s step, so that one step
                    // has to finish the first move and begin the second.
                    return Sequence::create(MoveTo::create(0.5f, {9, 9}), MoveTo::create(0.5f, kTo), nullptr);
                },
                [](Look& l) { l.position = kTo; }},
        EndCase{"SpawnOfTos", [] { return Spawn::create(FadeTo::create(0.4f, 9), RotateTo::create(1, 10), nullptr); },
                [](Look& l) {
                    // The fade ends at 0.4 s while the rotation goes on to 1 s, so the opacity has
                    // to stay at 9 for the rest of the spawn.
                    l.opacity = 9;
                    l.rotation = 10;
                }}),
    [](const auto& info) { return info.param.name; });

struct TimingCase {
    std::string name;
    float duration;
    // May hold more frames than the action needs; the test stops taking them once the action is
    // done.
    std::vector<float> dts;
    size_t expectedSteps; // steps until done
};
// Test names and failures show the case by its name.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class IntervalTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(IntervalTiming, GivesRisingTimesInZeroOneAndEndsWithExactlyOneUpdateAtOne) {
    const TimingCase& c = GetParam();
    Node* node = addNode();
    // The reference keeps the probe readable after the node has let go of the finished action.
    RefPtr<ProbeInterval> probe = ProbeInterval::create(c.duration);
    node->runAction(probe);
    size_t stepsTaken = 0;
    for (float dt : c.dts) {
        // Checked before stepping, so stepsTaken counts just the frames in which the action was
        // still running.
        if (node->getNumberOfRunningActions() == 0) break;
        step(dt);
        ++stepsTaken;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(stepsTaken, c.expectedSteps);
    // Exactly one update per step. This must be an assertion, because times.back() below is
    // undefined on an empty list.
    ASSERT_EQ(probe->times.size(), c.expectedSteps);
    for (size_t i = 0; i < probe->times.size(); ++i) {
        EXPECT_GE(probe->times[i], 0.0f);
        EXPECT_LE(probe->times[i], 1.0f);
        if (i > 0) {
            EXPECT_GE(probe->times[i], probe->times[i - 1]);
        }
    }
    // A second update at 1 would apply the end value twice, which matters to actions with side
    // effects there.
    EXPECT_EQ(probe->updatesAtOne(), 1);
    EXPECT_EQ(probe->times.back(), 1.0f);
    EXPECT_EQ(probe->stops, 1);
}

// Sixty float sixtieths need not add up to exactly 1, yet the action must end on step 60 and not
// 61. OvershootingStep reaches 1.4 s and gives the times 0.7 and 1. ZeroDuration must finish in
// one step with a single update at 1, and ZeroDtFirst gives 0 and then 1.
INSTANTIATE_TEST_SUITE_P(Cases, IntervalTiming,
                         ::testing::Values(TimingCase{"ExactQuarters", 1.0f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, 4},
                                           TimingCase{"SixtiethsAddUpDespiteRounding", 1.0f,
                                                      std::vector<float>(70, 1.0f / 60.0f), 60},
                                           TimingCase{"TenthsOfThreeSeconds", 3.0f, std::vector<float>(40, 0.1f), 30},
                                           TimingCase{"OvershootingStep", 1.0f, {0.7f, 0.7f, 0.7f}, 2},
                                           TimingCase{"ZeroDuration", 0.0f, {0.016f, 0.016f}, 1},
                                           TimingCase{"ZeroDtFirst", 0.5f, {0.0f, 0.5f, 0.5f}, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, AnActionRunsAgainAfterItFinished) {
    Node* node = addNode();
    RefPtr<MoveBy> move = MoveBy::create(0.5f, {10, 0}); // kept for the second run
    node->runAction(move);
    steps({0.5f});
    ASSERT_EQ(node->getPosition(), Vec2(10, 0));
    // The second run has to record its start anew: it begins at (10, 0), is at 15 halfway and ends
    // at 20. With the old start it would end at 10 again.
    node->runAction(move);
    steps({0.25f});
    EXPECT_EQ(node->getPosition(), Vec2(15, 0));
    steps({0.25f});
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
}

TEST_F(ActionTest, AnActionStoppedHalfwayRestartsFromTheBeginning) {
    Node* node = addNode();
    RefPtr<ProbeInterval> probe = ProbeInterval::create(1.0f);
    node->runAction(probe);
    steps({0.5f});
    // The node drops the probe here, and the reference above keeps it for the second run.
    node->stopAction(probe);
    probe->times.clear();
    node->runAction(probe);
    steps({0.25f, 0.75f});
    // Elapsed time starts from zero again. Had the first 0.5 s been kept, the first entry would be
    // 0.75.
    EXPECT_EQ(probe->times, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(probe->starts, 2);
}

TEST_F(ActionTest, ByMovesAddUpWithOtherMovesOfTheTarget) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {10, 0}));
    node->runAction(MoveBy::create(1, {0, 20}));
    steps({0.5f});
    // The moves have brought the node to (5, 10), and this makes it (105, 10). Each move must add
    // its share to the current position; writing start plus delta would throw away both the drag
    // and the other move.
    node->setPosition(node->getPosition() + Vec2(100, 0)); // a drag meanwhile
    steps({0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(110, 20));
}

TEST_F(ActionTest, JumpByHopsAboveTheLineAndLandsAtEachHop) {
    Node* node = addNode();
    // A zero delta leaves just the hop height in y. Two hops in 1 s make each hop 0.5 s long.
    node->runAction(JumpBy::create(1, {0, 0}, 60, 2));
    // A quarter of the first hop: the parabola 4 * f * (1 - f) is 0.75 at f = 0.25, so y is 45.
    // The next step reaches the top at 60, and at 0.5 s the hop is back on the line.
    steps({0.125f});
    EXPECT_FLOAT_EQ(node->getPositionY(), 60 * 4 * 0.25f * 0.75f);
    steps({0.125f});
    EXPECT_FLOAT_EQ(node->getPositionY(), 60);
    steps({0.25f});
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
}

struct ReverseCase {
    std::string name;
    std::function<FiniteTimeAction*()> make;
};
// Test names and failures show the case by its name.
void PrintTo(const ReverseCase& c, std::ostream* os) { *os << c.name; }

class ReverseOfBy : public ActionTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseOfBy, UndoesTheAction) {
    Node* node = addNode();
    // The opacity is 255 because the reverse of FadeOut is FadeIn, which ends there whatever the
    // start was. The color leaves room for the TintBy case, which reaches (150, 40, 100): a
    // channel cut off at 0 or 255 could not be restored by adding the opposite.
    const Look start{{4, 8}, 2.0f, 0.5f, 30.0f, 255, Color3B(100, 100, 100)};
    setLook(node, start);
    FiniteTimeAction* action = GetParam().make();
    FiniteTimeAction* back = action->reverse();
    // A null reverse must stop the test here, because in the argument list below it would look
    // like the closing nullptr and the sequence would run without it.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), action->getDuration());
    node->runAction(Sequence::create(action, back, nullptr));
    // 2.4 s for 2 s of actions. The second step goes from 0.6 to 1.2 s and so crosses from the
    // action into its reverse.
    steps({0.6f, 0.6f, 0.6f, 0.6f});
    ASSERT_EQ(node->getNumberOfRunningActions(), 0u);
    Look end = lookOf(node);
    // Positions get a tolerance, since the sum of many small float changes need not return to
    // exactly the start.
    EXPECT_NEAR(end.position.x, start.position.x, 1e-4);
    EXPECT_NEAR(end.position.y, start.position.y, 1e-4);
    EXPECT_FLOAT_EQ(end.scaleX, start.scaleX);
    EXPECT_FLOAT_EQ(end.scaleY, start.scaleY);
    EXPECT_FLOAT_EQ(end.rotation, start.rotation);
    EXPECT_EQ(end.color, start.color);
    EXPECT_EQ(end.opacity, start.opacity);
}

// Each action lasts 1 s in total, which the steps above count on. RotateBy turns 725 degrees, more
// than two full turns, so a reverse that went by the shortest way would not bring the rotation
// back to 30.
INSTANTIATE_TEST_SUITE_P(
    ByActions, ReverseOfBy,
    ::testing::Values(
        ReverseCase{"MoveBy",
                    [] {
                        return MoveBy::create(1, {3, -7});
                    }},
        ReverseCase{"JumpBy",
                    [] {
                        return JumpBy::create(1, {3, -7}, 50, 3);
                    }},
        ReverseCase{"BezierBy", [] { return BezierBy::create(1, kCurve); }},
        ReverseCase{"ScaleBy", [] { return ScaleBy::create(1, 4.0f, 0.25f); }},
        ReverseCase{"RotateBy", [] { return RotateBy::create(1, 725.0f); }},
        ReverseCase{"TintBy", [] { return TintBy::create(1, 50, -60, 0); }},
        ReverseCase{"FadeOut", [] { return FadeOut::create(1); }},
        ReverseCase{"SequenceOfBys",
                    [] {
                        return Sequence::create(MoveBy::create(0.5f, {1, 2}), RotateBy::create(0.5f, 90), nullptr);
                    }},
        ReverseCase{"SpawnOfBys",
                    [] {
                        // The parts have different lengths, so the reverse has to keep the spawn's
                        // full 1 s although the scaling takes half of it.
                        return Spawn::create(MoveBy::create(1, {1, 2}), ScaleBy::create(0.5f, 2), nullptr);
                    }},
        ReverseCase{"EasedBy",
                    [] {
                        return EaseSineIn::create(MoveBy::create(1, {30, 0}));
                    }},
        ReverseCase{"RepeatOfBy",
                    [] {
                        // Four passes of 0.25 s move the node by 8 in all, and the reverse has to
                        // repeat as often to bring it back.
                        return Repeat::create(MoveBy::create(0.25f, {2, 0}), 4);
                    }}),
    [](const auto& info) { return info.param.name; });

TEST(ActionReverse, ToActionsAndPlainInstantsHaveNone) {
    // Needed just to construct the instant; the actions here are reversed but never run.
    int count = 0;
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1, {1, 1}, 1, 1)->reverse(), nullptr);
    EXPECT_EQ(BezierTo::create(1, kCurve)->reverse(), nullptr);
    EXPECT_EQ(CountingInstant::create(&count)->reverse(), nullptr);
    // One step without a reverse is enough to leave the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), MoveTo::create(1, {0, 0}), nullptr)->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    // No node or scene takes part here, so the autoreleased actions are released by emptying the
    // pool.
    AutoreleasePool::getInstance()->clear();
}

TEST_F(ActionTest, SpeedScalesTime) {
    Node* node = addNode();
    node->runAction(Speed::create(MoveBy::create(1, {10, 0}), 2.0f));
    // At speed 2 these 0.25 s count as 0.5 s of the move, so the 1 s move is over after 0.5 s of
    // frames.
    steps({0.25f});
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    steps({0.25f});
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A parabola written the way game code extends the Bézier action: its own
// update, measured from the start position the base records.
class Parabola : public BezierBy {
public:
    // Creates the object by hand: autorelease gives up the reference from new, so the caller must
    // retain the result, or run it on a node, to keep it.
    static Parabola* create(float duration, float vx) {
        auto* p = new Parabola();
        // The empty curve is harmless because update below replaces the base's path and never
        // reads the control points.
        p->initWithDuration(duration, BezierConfig{});
        p->_vx = vx;
        p->autorelease();
        return p;
    }
    // Computes the position afresh from the start instead of adding to the current one, so it
    // depends on the base having set _startPosition when the action started.
    void update(float t) override {
        if (_target) _target->setPosition(_startPosition + Vec2(_vx * t, -10.0f * t * t));
    }

private:
    float _vx = 0;
};

TEST_F(ActionTest, BezierBySubclassUsesTheRecordedStartPosition) {
    Node* node = addNode();
    node->setPosition(100, 50);
    node->runAction(Parabola::create(1, 20));
    steps({0.5f});
    // At t = 0.5 the offset is (20 * 0.5, -10 * 0.25) = (10, -2.5), added to (100, 50). At t = 1
    // it is (20, -10).
    EXPECT_EQ(node->getPosition(), Vec2(110, 47.5f));
    steps({0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(120, 40));
}

} // namespace
} // namespace engine::test
