/*
 * Plays short timelines on a node and compares the node's properties with the key frames, step by
 * step. One table runs the same test over the frame kinds: it builds two keys, plays ten frames,
 * and reads the node at the start, the middle and the end. A second table compares a tweened
 * position with the ease function at every frame. The single tests at the end cover cases where no
 * tween takes place and eases that leave the range of a byte. One step of the fixture moves the
 * timeline by one frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "TimelineTestSupport.h"
#include "engine/actions/Ease.h"

namespace engine::timeline::test {
namespace {

using Values = std::vector<float>;

// One row of the frame kind table: a builder for the key frame, a reader for the node, and the two
// key values to play between.
struct KindCase {
    std::string name;
    std::function<Frame*(const Values&)> make; // a key frame holding the values
    std::function<Values(Node*)> read;         // the node's current values
    // Both lists must have as many values, in the same order, as the reader returns.
    Values first, second;
    // False for kinds that keep the first value until the second key is reached.
    bool tweens;
};
// Test names and failures show the case by its name.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class FrameKinds : public TimelineTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void expectValues(const Values& expected, const char* when) {
        Values actual = GetParam().read(_node);
        // Checked first, since the loop indexes both lists by the expected size.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << when << " #" << i;
    }
};

TEST_P(FrameKinds, ReachTheirKeyFrameValuesAndTweenBetween) {
    const KindCase& c = GetParam();
    Frame* a = at(c.make(c.first), 0);
    Frame* b = at(c.make(c.second), 10);
    ActionTimeline* action = actionWith(10, _node, {b, a}); // added out of order on purpose
    _node->runAction(action);
    // Applies frame 0 at once, so the first values are checked before any step is made.
    action->gotoFrameAndPlay(0, 10, false);
    expectValues(c.first, "at frame 0");

    steps(5);
    // Kinds that do not tween are expected to show the first key still at the halfway point.
    Values middle = c.first;
    if (c.tweens) {
        // Frame 5 of 10 is the plain mean: the colour row goes from (0, 100, 255) to (200, 0, 55)
        // and passes (100, 50, 155).
        for (size_t i = 0; i < middle.size(); ++i) middle[i] = (c.first[i] + c.second[i]) / 2;
    }
    expectValues(middle, "at frame 5");

    steps(5);
    expectValues(c.second, "at frame 10");
    // The range was played without looping, so reaching its last frame also stops the timeline.
    EXPECT_FALSE(action->isPlaying());
}

Frame* visible(const Values& v) {
    VisibleFrame* frame = VisibleFrame::create();
    // The table holds floats for every kind; 0 means hidden and any other value means shown.
    frame->setVisible(v[0] != 0);
    return frame;
}
Frame* position(const Values& v) {
    PositionFrame* frame = PositionFrame::create();
    frame->setPosition({v[0], v[1]});
    return frame;
}
Frame* scale(const Values& v) {
    ScaleFrame* frame = ScaleFrame::create();
    frame->setScaleX(v[0]);
    frame->setScaleY(v[1]);
    return frame;
}
Frame* skew(const Values& v) {
    RotationSkewFrame* frame = RotationSkewFrame::create();
    frame->setSkewX(v[0]);
    frame->setSkewY(v[1]);
    return frame;
}
Frame* colour(const Values& v) {
    ColorFrame* frame = ColorFrame::create();
    // The casts cut to a byte, so table values for colours and opacity must lie within 0 to 255.
    frame->setColor(Color3B(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2])));
    return frame;
}
Frame* alpha(const Values& v) {
    AlphaFrame* frame = AlphaFrame::create();
    frame->setAlpha(static_cast<uint8_t>(v[0]));
    return frame;
}
Frame* anchor(const Values& v) {
    AnchorPointFrame* frame = AnchorPointFrame::create();
    frame->setAnchorPoint({v[0], v[1]});
    return frame;
}
Frame* zOrder(const Values& v) {
    ZOrderFrame* frame = ZOrderFrame::create();
    frame->setZOrder(static_cast<int>(v[0]));
    return frame;
}

// In rows with several values, the second key's components differ from each other, so a frame that
// swapped its axes or channels would fail.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameKinds,
    ::testing::Values(
        KindCase{"Visible", visible, [](Node* n) { return Values{n->isVisible() ? 1.0f : 0.0f}; }, {0}, {1}, false},
        KindCase{"Position",
                 position,
                 [](Node* n) {
                     return Values{n->getPositionX(), n->getPositionY()};
                 },
                 {0, 0},
                 {10, -20},
                 true},
        KindCase{"Scale",
                 scale,
                 [](Node* n) {
                     return Values{n->getScaleX(), n->getScaleY()};
                 },
                 {1, 1},
                 {3, 0},
                 true},
        KindCase{"RotationSkew",
                 skew,
                 [](Node* n) {
                     return Values{n->getRotationSkewX(), n->getRotationSkewY()};
                 },
                 {0, 0},
                 {90, 45},
                 true},
        KindCase{"Colour",
                 colour,
                 [](Node* n) {
                     const Color3B& c = n->getColor();
                     return Values{float(c.r), float(c.g), float(c.b)};
                 },
                 {0, 100, 255},
                 {200, 0, 55},
                 true},
        KindCase{"Alpha", alpha, [](Node* n) { return Values{float(n->getOpacity())}; }, {255}, {55}, true},
        KindCase{"AnchorPoint",
                 anchor,
                 [](Node* n) {
                     return Values{n->getAnchorPoint().x, n->getAnchorPoint().y};
                 },
                 {0, 0},
                 {1, 0.5f},
                 true},
        KindCase{"ZOrder", zOrder, [](Node* n) { return Values{float(n->getLocalZOrder())}; }, {3}, {-2}, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// One row of the ease table: a tween type and the control points it may need.
struct EaseCase {
    std::string name;
    int tweenType;
    // A custom curve needs eight numbers, four points as x and y. Other eases leave the list
    // empty.
    std::vector<float> params;
};
// Test names and failures show the case by its name.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class TweenEases : public TimelineTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEases, FollowTheEaseCurveAndHitTheEnds) {
    const EaseCase& c = GetParam();
    // The ease belongs to the key where the tween starts; the key at frame 10 only supplies the
    // target of 100.
    PositionFrame* from = positionAt(0, 0, 0, c.tweenType);
    from->setEasingParams(c.params);
    ActionTimeline* action = actionWith(10, _node, {from, positionAt(10, 100)});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    // Fewer than eight numbers count as no points, and the ease function is then called with null.
    // The frame has to reach the same result from its short list.
    const float* params = c.params.size() >= 8 ? c.params.data() : nullptr;
    for (int frame = 1; frame <= 10; ++frame) {
        steps(1);
        // The position runs from 0 to 100, so it is the eased progress times 100; quadratic
        // ease-in at frame 5 gives 0.5 * 0.5 * 100 = 25.
        float expected = 100.0f * ease::apply(c.tweenType, frame / 10.0f, params);
        EXPECT_NEAR(_node->getPositionX(), expected, 1e-3f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(_node->getPositionX(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenEases,
                         ::testing::Values(EaseCase{"Linear", ease::LINEAR, {}}, EaseCase{"QuadIn", ease::QUAD_IN, {}},
                                           EaseCase{"SineInOut", ease::SINE_IN_OUT, {}},
                                           EaseCase{"BackOut", ease::BACK_OUT, {}},
                                           EaseCase{"BounceOut", ease::BOUNCE_OUT, {}},
                                           EaseCase{"CustomBezier", ease::CUSTOM, {0, 0, 0.3f, 0.1f, 0.7f, 0.9f, 1, 1}},
                                           EaseCase{"CustomWithoutPointsIsLinear", ease::CUSTOM, {0, 0}}),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

TEST_F(TimelineTest, AFrameWithoutTweenHoldsItsValueUntilTheNextKeyFrame) {
    PositionFrame* from = positionAt(0, 0);
    from->setTween(false);
    ActionTimeline* action = actionWith(10, _node, {from, positionAt(10, 100)});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    // Frame 9 is the last one before the next key, so a tween would show 90 here.
    steps(9);
    EXPECT_EQ(_node->getPositionX(), 0.0f);
    steps(1);
    EXPECT_EQ(_node->getPositionX(), 100.0f);
}

TEST_F(TimelineTest, ANextFrameOfAnotherKindGivesNoTween) {
    // A scale key placed in the same timeline as a position key: there is no second position to
    // move towards, so the node keeps 40.
    ScaleFrame* other = at(ScaleFrame::create(), 10);
    ActionTimeline* action = actionWith(10, _node, {positionAt(0, 40), other});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(5);
    EXPECT_EQ(_node->getPositionX(), 40.0f);
}

TEST_F(TimelineTest, ColourAndAlphaOvershootIsClamped) {
    // The opacity is 255 - 255 * ease. An ease of -0.04 would give 265.2, which wraps to 9 in a
    // byte, and one of 1.04 would give -10.2, so the result must be clamped before it is stored.
    AlphaFrame* from = at(AlphaFrame::create(), 0, true, ease::BACK_IN_OUT);
    from->setAlpha(255);
    AlphaFrame* to = at(AlphaFrame::create(), 10);
    to->setAlpha(0);
    ActionTimeline* action = actionWith(10, _node, {from, to});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(1); // back-in-out dips below 0 first: the opacity stays at full
    EXPECT_EQ(_node->getOpacity(), 255);
    steps(8); // and overshoots past 1 before the end: opacity does not wrap
    EXPECT_EQ(_node->getOpacity(), 0);
}

} // namespace
} // namespace engine::timeline::test
