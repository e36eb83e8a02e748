/*
 * Checks in which order a frame draws nodes and with which matrices. The tests build a small tree,
 * step the director once and compare the journal, where a draw shows up as "name:draw". Nodes also
 * keep the transform passed to their last draw and the top of the model-view stack at that moment,
 * which the matrix tests read afterwards. Enter and exit entries are mostly switched off, so that
 * the journals show drawing alone.
 */
#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"

using namespace engine;
using namespace scene_test;

namespace {

using DrawOrderTest = DirectorTest;

// Draws the running scene once and returns what was drawn, in order.
Journal drawOnce(Director* director, Journal& journal) {
    // Clearing first drops what earlier calls recorded. The zero time step draws a frame without
    // advancing time.
    journal.clear();
    director->step(0.0f);
    return journal;
}

// Draws are still recorded; just the lifecycle hooks are silenced, so running the scene leaves no
// entries.
RecordingNode* quiet(const std::string& name, Journal* journal) {
    auto* node = RecordingNode::make(name, journal);
    node->recordHooks = false;
    return node;
}

TEST_F(DrawOrderTest, NegativeZIsBehindTheParentEqualZKeepsInsertionOrder) {
    auto* scene = Scene::create();
    auto* parent = quiet("parent", &journal);
    scene->addChild(parent);
    parent->addChild(quiet("z2", &journal), 2);
    parent->addChild(quiet("z-1a", &journal), -1);
    parent->addChild(quiet("z0a", &journal), 0);
    parent->addChild(quiet("z-1b", &journal), -1);
    // Without a z argument the node sorts as z 0, after z0a, which was added earlier.
    parent->addChild(quiet("z0b", &journal));
    director->runWithScene(scene);

    const Journal expected = {"z-1a:draw", "z-1b:draw", "parent:draw", "z0a:draw", "z0b:draw", "z2:draw"};
    EXPECT_EQ(drawOnce(director, journal), expected);
}

TEST_F(DrawOrderTest, ReorderingMovesANodeBehindItsEqualZSiblings) {
    auto* scene = Scene::create();
    auto* a = quiet("a", &journal);
    auto* b = quiet("b", &journal);
    auto* c = quiet("c", &journal);
    scene->addChild(a, 1);
    scene->addChild(b, 1);
    scene->addChild(c, 0);
    director->runWithScene(scene);

    // The new z alone decides nothing against c, as both now have 0. The changed node counts as
    // the latest arrival and goes behind c, but stays before b at z 1.
    a->setLocalZOrder(0); // now after c, which has z 0 already
    EXPECT_EQ(drawOnce(director, journal), (Journal{"c:draw", "a:draw", "b:draw"}));
    scene->reorderChild(c, 0); // same z, newest arrival
    EXPECT_EQ(drawOnce(director, journal), (Journal{"a:draw", "c:draw", "b:draw"}));
}

TEST_F(DrawOrderTest, InvisibleNodesSkipTheirSubtree) {
    auto* scene = Scene::create();
    auto* hidden = quiet("hidden", &journal);
    hidden->addChild(quiet("inner", &journal));
    scene->addChild(hidden);
    scene->addChild(quiet("shown", &journal));
    director->runWithScene(scene);
    // Just the parent is hidden. The inner node is still visible itself, but is not reached
    // because the walk stops at its parent.
    hidden->setVisible(false);
    EXPECT_EQ(drawOnce(director, journal), Journal{"shown:draw"});
}

// Protected and ordinary children live in two separate lists that are merged by z for drawing. At
// equal z the protected child goes first, so -1 gives prot-1 then child-1, and +1 gives prot+1
// then child+1. The widget draws itself between the negative and the non-negative ones.
TEST_F(DrawOrderTest, ProtectedChildrenInterleaveWithChildrenByZ) {
    auto* scene = Scene::create();
    auto* widget = makeRecording<RecordingProtectedNode>("widget", &journal);
    widget->recordHooks = false;
    scene->addChild(widget);
    widget->addChild(quiet("child+1", &journal), 1);
    widget->addChild(quiet("child-1", &journal), -1);
    widget->addProtectedChild(quiet("prot+1", &journal), 1);
    widget->addProtectedChild(quiet("prot-1", &journal), -1);
    widget->addProtectedChild(quiet("prot0", &journal), 0, 42);
    director->runWithScene(scene);

    const Journal expected = {"prot-1:draw", "child-1:draw", "widget:draw",
                              "prot0:draw",  "prot+1:draw",  "child+1:draw"};
    EXPECT_EQ(drawOnce(director, journal), expected);
    EXPECT_EQ(widget->getChildrenCount(), 2u); // protected ones are hidden
    // Tag 42 belongs to a protected child, so just the protected lookup finds it.
    EXPECT_NE(widget->getProtectedChildByTag(42), nullptr);
    EXPECT_EQ(widget->getChildByTag(42), nullptr);
}

TEST_F(DrawOrderTest, ProtectedChildrenGetTheHooksAndLeaveWithRemoveFromParent) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    auto* widget = ProtectedNode::create();
    auto* part = RecordingNode::make("part", &journal);
    widget->addProtectedChild(part);
    // The part was added while the widget was off stage, so its hooks run here, when the widget
    // enters the running scene.
    scene->addChild(widget);
    EXPECT_EQ(journal, (Journal{"part:enter", "part:finish"}));
    EXPECT_TRUE(part->isRunning());

    journal.clear();
    // The general removal call has to find the node in the protected list too, and by default it
    // also cleans up.
    part->removeFromParent();
    EXPECT_EQ(journal, (Journal{"part:exitStart", "part:exit", "part:cleanup"}));
    EXPECT_TRUE(widget->getProtectedChildren().empty());
}

TEST_F(DrawOrderTest, ABareVisitUsesTheTopOfTheModelViewStack) {
    RefPtr<RecordingNode> holder(quiet("holder", &journal));
    holder->setPosition(5, 0);
    director->pushMatrix(MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_MODELVIEW, Mat4::createTranslation(100, 50, 0));
    // No scene or parent is involved, so the stack top stands in for the parent transform: x is
    // 100 + 5 = 105 and y is 50 + 0 = 50. In m, elements 12 and 13 hold the x and y translation.
    holder->visit();
    director->popMatrix(MATRIX_STACK_MODELVIEW);
    EXPECT_EQ(journal, Journal{"holder:draw"});
    EXPECT_EQ(holder->lastDrawTransform.m[12], 105.0f);
    EXPECT_EQ(holder->lastDrawTransform.m[13], 50.0f);
    // An entry left behind by visit would show up here in place of the identity.
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::IDENTITY);
}

// Every draw sees its own model-view on top of the stack, also after
// children drawn behind it have been visited.
TEST_F(DrawOrderTest, EachDrawSeesItsModelViewOnTopOfTheStack) {
    auto* scene = Scene::create();
    auto* parent = quiet("parent", &journal);
    auto* widget = RecordingProtectedNode::make("widget", &journal);
    widget->recordHooks = false;
    auto* behind = quiet("behind", &journal);
    auto* front = quiet("front", &journal);
    auto* part = quiet("part", &journal);
    parent->setPosition(100, 50);
    widget->setPosition(7, 0);
    behind->setPosition(1, 2);
    front->setPosition(3, 4);
    part->setPosition(0, 9);
    scene->addChild(parent);
    // This child and the protected part below have negative z, so they are visited before their
    // parent draws. The parent's matrix must be back on top by then.
    parent->addChild(behind, -1);
    parent->addChild(widget, 1);
    widget->addProtectedChild(part, -1);
    widget->addChild(front);
    director->runWithScene(scene);

    drawOnce(director, journal);
    for (auto* node : std::vector<RecordingNode*>{parent, behind, front, part}) {
        EXPECT_EQ(node->lastDrawStackTop, node->lastDrawTransform) << node->getName();
    }
    // Checked apart from the loop, whose vector holds RecordingNode pointers, because the widget
    // is a RecordingProtectedNode.
    EXPECT_EQ(widget->lastDrawStackTop, widget->lastDrawTransform);
    // The positions add up along the path: 100 + 7 + 3 = 110.
    EXPECT_EQ(front->lastDrawStackTop.m[12], 110.0f);
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_MODELVIEW), Mat4::IDENTITY);
}

TEST_F(DrawOrderTest, ChildrenDrawWithTheProductOfTheTransforms) {
    auto* scene = Scene::create();
    auto* parent = quiet("parent", &journal);
    auto* child = quiet("child", &journal);
    parent->setPosition(100, 50);
    parent->setScale(2);
    child->setPosition(10, 5);
    parent->addChild(child);
    scene->addChild(parent);
    director->runWithScene(scene);
    drawOnce(director, journal);
    // The parent's scale also applies to the child's position: x is 100 + 2 * 10 = 120 and y is 50
    // + 2 * 5 = 60.
    EXPECT_EQ(child->lastDrawTransform.m[0], 2.0f);
    EXPECT_EQ(child->lastDrawTransform.m[12], 120.0f);
    EXPECT_EQ(child->lastDrawTransform.m[13], 60.0f);
}

TEST_F(DrawOrderTest, TransformChangesAreReportedUntilTheNextVisit) {
    auto* scene = Scene::create();
    auto* node = quiet("node", &journal);
    scene->addChild(node);
    director->runWithScene(scene);
    drawOnce(director, journal);
    EXPECT_FALSE(node->hasTransformChangedSinceLastVisit());
    // Setting the position raises the flag at once, and it stays up until the next visit takes in
    // the new transform.
    node->setPosition(3, 4);
    EXPECT_TRUE(node->hasTransformChangedSinceLastVisit());
    drawOnce(director, journal);
    EXPECT_FALSE(node->hasTransformChangedSinceLastVisit());
}

TEST_F(DrawOrderTest, TheProjectionMapsTheWindowOntoClipSpace) {
    // No scene runs and no frame is stepped here, so the projection must be in place from the
    // setup. It maps x from 0..480 and y from 0..320 onto -1..1.
    const Mat4& projection = director->getMatrix(MATRIX_STACK_PROJECTION);
    const Vec3 bottomLeft = projection.transformPoint(Vec3(0, 0, 0));
    const Vec3 topRight = projection.transformPoint(Vec3(480, 320, 0));
    EXPECT_FLOAT_EQ(bottomLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, -1.0f);
    EXPECT_FLOAT_EQ(topRight.x, 1.0f);
    EXPECT_FLOAT_EQ(topRight.y, 1.0f);
}

TEST_F(DrawOrderTest, SetViewportPassesTheViewportRectangleToTheContext) {
    std::vector<int> viewport;
    director->setViewportFunction([&](int x, int y, int w, int h) { viewport = {x, y, w, h}; });
    director->setViewport();
    // The callback writes to a local by reference, so it is taken out before that local goes away.
    director->setViewportFunction(nullptr);
    EXPECT_EQ(viewport, (std::vector<int>{0, 0, 480, 320}));
}

} // namespace
