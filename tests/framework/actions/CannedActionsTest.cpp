/*
 * Checks the ready-made fade, move, delay and repeat actions that framework nodes start on
 * themselves. Each test starts one, reads the state set at once, then runs the clock to a point
 * inside the action and to one past its end. The fades differ most by node: a cascading node fades
 * itself, while a non-cascading node or layer hands the fade to its children, with a depth
 * argument deciding whether their visibility changes too.
 */
#include "tests/framework/base/FrameworkFixture.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/MoveActions.h"

using namespace engine;

namespace {

TEST_F(FrameworkTest, FadeToAPositiveOpacityStartsWhereTheNodeIs) {
    YKTestNode* node = addNode(Vec2());
    node->runActionFadeTo(1.0f, 128);
    EXPECT_EQ(node->getOpacity(), 255);
    // Halfway from 255 to 128 is 191.5; the tolerance of 2 covers rounding and frame steps.
    run(0.5f);
    EXPECT_NEAR(node->getOpacity(), 191, 2);
    run(0.6f);
    EXPECT_EQ(node->getOpacity(), 128);
}

TEST_F(FrameworkTest, FadeToTheCurrentOpacityJumpsToZeroFirst) {
    YKTestNode* node = addNode(Vec2());
    node->setOpacity(200);
    node->runActionFadeInCurrentOpacity(1.0f);
    EXPECT_EQ(node->getOpacity(), 0);
    run(1.1f);
    EXPECT_EQ(node->getOpacity(), 200);

    // 90 differs from the current 200, so the end value shows which of the two the fade aims for.
    node->setSavedOpacity(90);
    node->runActionFadeInSavedOpacity(0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    run(0.6f);
    EXPECT_EQ(node->getOpacity(), 90);
}

TEST_F(FrameworkTest, FadeOutStopsOtherActionsAndHidesAtTheEnd) {
    YKTestNode* node = addNode(Vec2());
    node->setCascadeOpacityEnabled(true);
    node->runAction(MoveTo::create(5, Vec2(500, 500)));
    node->runActionFadeOut(0.3f, 0, true, 0, true);
    // One action left means the move was stopped before the fade began; the unchanged position at
    // the end confirms it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    run(0.2f);
    EXPECT_TRUE(node->isVisible());
    run(0.2f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2());
}

struct LayerFadeCase {
    const char* name;
    int depth;
    bool childShown;
};
// Test names and failures show the case by its name.
void PrintTo(const LayerFadeCase& c, std::ostream* os) { *os << c.name; }

class LayerFadeTest : public FrameworkTest, public ::testing::WithParamInterface<LayerFadeCase> {};

TEST_P(LayerFadeTest, ANonCascadingLayerFadesItsChildrenNotItself) {
    YKTestNode* layer = addNode(Vec2());
    layer->type = YKBase::TYPE_LAYER;
    Node* sprite = Node::create();
    // Starting hidden makes the depth visible: both cases fade the sprite to 255, but only depth 1
    // also shows it.
    sprite->setVisible(false);
    layer->addChild(sprite);
    layer->runActionFadeIn(0.5f, 0, true, GetParam().depth, true);
    EXPECT_EQ(sprite->getOpacity(), 0);
    run(0.6f);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->isVisible(), GetParam().childShown);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u); // the layer ran no fade of its own
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerFadeTest,
                         ::testing::Values(LayerFadeCase{"DepthOneShowsChild", 1, true},
                                           LayerFadeCase{"DepthZeroLeavesChildHidden", 0, false}),
                         [](const ::testing::TestParamInfo<LayerFadeCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique, so new cases need a name of that form.
                             return std::string(info.param.name);
                         });

TEST_F(FrameworkTest, AHiddenLayerIsShownAfterTheDelayOfAFadeIn) {
    YKTestNode* layer = addNode(Vec2());
    layer->type = YKBase::TYPE_LAYER;
    layer->setVisible(false);
    layer->runActionFadeTo(0.5f, 255, 0.2f, true, 0, true);
    run(0.1f);
    EXPECT_FALSE(layer->isVisible());
    // At 0.3 s the 0.2 s delay is over but the fade is not, so the layer is shown when the fade
    // starts and not when it ends.
    run(0.2f);
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(FrameworkTest, FadeOutOfANonCascadingNodeFadesVisiblePlainChildren) {
    YKTestNode* node = addNode(Vec2());
    Node* shown = Node::create();
    Node* hidden = Node::create();
    hidden->setVisible(false);
    node->addChild(shown);
    node->addChild(hidden);
    // A framework child beside two plain ones: the plain visible child is hidden after its fade,
    // whereas this one only loses its opacity.
    YKTestNode* framework = addNode(Vec2(), node);
    node->runActionFadeOut(0.2f, 0, true, 0, true);
    run(0.3f);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->getOpacity(), 0);
    EXPECT_EQ(hidden->getOpacity(), 255); // left alone
    EXPECT_EQ(framework->getOpacity(), 0);
    EXPECT_TRUE(framework->isVisible()); // depth 0: framework children fade but stay
}

TEST_F(FrameworkTest, MoveInAndMoveOutSlideAndEndAtHome) {
    YKTestNode* node = addNode(Vec2(100, 100));
    node->runActionMoveIn(0.5f, Vec2(50, 0), 0.1f);
    EXPECT_FALSE(node->isVisible());
    // The offset is added to the home position, 100 + 50 = 150, and the node waits there hidden
    // until the 0.1 s delay has passed.
    EXPECT_EQ(node->getPosition(), Vec2(150, 100));
    run(0.7f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));

    node->runActionMoveOut(0.5f, Vec2(0, -30), 0);
    run(0.25f);
    // Caught halfway, the node is on its way towards y = 70. Once hidden it is put back home, so a
    // later move in starts from the right place.
    EXPECT_LT(node->getPositionY(), 100);
    run(0.4f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));

    // The node is still hidden from the move out; moving does not depend on visibility.
    node->runActionMoveTo(0.2f, Vec2(0, 0), 0.1f);
    run(0.35f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(FrameworkTest, DelayRepeatAndRemoveSelf) {
    RefPtr<YKTestNode> node(addNode(Vec2())); // frames drain the pool: the scene would hold the only reference
    int once = 0, repeated = 0, forever = 0;
    node->runActionDelay(0.1f, [&] { ++once; });
    node->runActionRepeat(0.1f, 3, [&] { ++repeated; });
    node->runActionRepeatForever(0.1f, [&] { ++forever; });
    // Ending between two ticks keeps rounding from changing the counts: ticks at 0.1 to 0.5 give
    // five, and the limited repeat stops after three.
    run(0.55f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 5);

    node->runActionDelayRemoveSelf(0.2f);
    run(0.1f);
    // At 0.1 s of a 0.2 s delay the node must still be in the scene; the next run passes the delay
    // and detaches it.
    EXPECT_EQ(node->getParent(), scene.get());
    run(0.2f);
    EXPECT_EQ(node->getParent(), nullptr);
}

} // namespace
