/*
 * Checks how a node maps points and rectangles between its own space, its parent's and the world,
 * and how opacity and colour pass from parent to child. Two tables pair a NodeSetup with a
 * hand-worked point or rectangle; makeNode turns the setup into a node, and the parameterised
 * tests compare within a small tolerance. The remaining tests build small trees by hand for
 * ancestors, touches, the inverse matrix and cascading. Top nodes are held by a RefPtr and
 * children by their parent, and the fixtures empty the autorelease pool once the test body has
 * ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Drains the autorelease pool after each test, as a frame would.
template <class Base>
class Drained : public Base {
protected:
    // Runs after the test body, so its local RefPtrs have already let go and the pool gives up
    // what is left.
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};
using NodeTransformTest = Drained<testing::Test>;
using NodeCascadeTest = Drained<testing::Test>;

// The tables fill this by position, so reordering the members would silently change the cases.
// Trailing members left out keep their defaults: {{200, 100}, {0, 0}, {100, 50}, 1, 1, 90} sets a
// rotation of 90 and leaves the skew at 0.
struct NodeSetup {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    float skewX = 0;
    bool ignoreAnchor = false;
};

// The RefPtr keeps the node alive for the caller, whatever happens to the autorelease pool. The
// node has no parent.
RefPtr<Node> makeNode(const NodeSetup& s) {
    RefPtr<Node> node(Node::create());
    node->setContentSize(s.size);
    node->setAnchorPoint(s.anchor);
    node->setPosition(s.position);
    node->setScale(s.scaleX, s.scaleY);
    node->setRotation(s.rotation);
    node->setSkewX(s.skewX);
    node->setIgnoreAnchorPointForPosition(s.ignoreAnchor);
    return node;
}

struct ConversionCase {
    const char* name;
    NodeSetup node;
    Vec2 nodePoint;  // in the node's space
    Vec2 worldPoint; // the same point in world space
};
// Test names and failures show the case by its name.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// A node of 100 x 50 unless stated; rotation is clockwise.
const ConversionCase kConversionCases[] = {
    {"Translation", {{200, 100}, {0, 0}, {100, 50}}, {10, 20}, {210, 120}},
    {"AnchorAtCentre", {{200, 100}, {0.5f, 0.5f}, {100, 50}}, {50, 25}, {200, 100}},
    {"AnchorIgnored", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, true}, {0, 0}, {200, 100}},
    {"ScaleAboutTheAnchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 3}, {0, 0}, {100, 25}},
    {"RotationIsClockwise", {{200, 100}, {0, 0}, {100, 50}, 1, 1, 90}, {10, 0}, {200, 90}},
    {"RotationScaleAndAnchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 90}, {0, 0}, {150, 200}},
    {"SkewX", {{0, 0}, {0, 0}, {100, 50}, 1, 1, 0, 45}, {0, 10}, {10, 10}},
};

class NodeConversion : public Drained<testing::TestWithParam<ConversionCase>> {};

// With no parent, the node's world space is simply the space its position is given in. In
// RotationScaleAndAnchor, (0, 0) is (-50, -25) from the anchor, (-100, -50) after scaling, (-50,
// 100) after the clockwise quarter turn, and (150, 200) once the position is added.
TEST_P(NodeConversion, ConvertsBetweenNodeAndWorldSpaceBothWays) {
    const ConversionCase& c = GetParam();
    RefPtr<Node> node = makeNode(c.node);
    const Vec2 world = node->convertToWorldSpace(c.nodePoint);
    const Vec2 back = node->convertToNodeSpace(c.worldPoint);
    EXPECT_NEAR(world.x, c.worldPoint.x, 1e-3f);
    EXPECT_NEAR(world.y, c.worldPoint.y, 1e-3f);
    EXPECT_NEAR(back.x, c.nodePoint.x, 1e-3f);
    EXPECT_NEAR(back.y, c.nodePoint.y, 1e-3f);

    // The AR forms measure from the anchor point.
    const Vec2 ar = node->convertToNodeSpaceAR(c.worldPoint);
    // Still (50, 25) in the AnchorIgnored case: ignoring the anchor changes where the node is
    // placed, not where the AR forms measure from.
    const Vec2 anchorPoint = node->getAnchorPointInPoints();
    EXPECT_NEAR(ar.x, c.nodePoint.x - anchorPoint.x, 1e-3f);
    EXPECT_NEAR(ar.y, c.nodePoint.y - anchorPoint.y, 1e-3f);
    const Vec2 worldAR = node->convertToWorldSpaceAR(c.nodePoint - anchorPoint);
    EXPECT_NEAR(worldAR.x, c.worldPoint.x, 1e-3f);
    EXPECT_NEAR(worldAR.y, c.worldPoint.y, 1e-3f);
}

// The case name becomes part of the test name, so it must be unique in its table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, NodeConversion, testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTransformTest, WorldSpaceGoesThroughEveryAncestor) {
    RefPtr<Node> root = makeNode({{10, 20}, {0, 0}, {0, 0}, 0.5f, 0.5f});
    Node* child = Node::create();
    child->setPosition(100, 0);
    child->setRotation(90);
    root->addChild(child);
    // (0, 10) in the child: rotated to (10, 0), moved to (110, 0), halved
    // and moved to (65, 20).
    const Vec2 world = child->convertToWorldSpace(Vec2(0, 10));
    EXPECT_NEAR(world.x, 65.0f, 1e-4f);
    EXPECT_NEAR(world.y, 20.0f, 1e-4f);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0.0f, 1e-4f);
    EXPECT_NEAR(back.y, 10.0f, 1e-4f);
}

// The touch is (10, 5) from the node's position, which is where the anchor sits; adding the
// anchor's (50, 25) gives (60, 30) from the corner. The other point passed to the touch is (0, 0),
// so using it by mistake would fail.
TEST_F(NodeTransformTest, TouchesConvertFromTheirWorldLocation) {
    RefPtr<Node> node = makeNode({{200, 100}, {0.5f, 0.5f}, {100, 50}});
    Touch touch;
    touch.setTouchInfo(0, Vec2(0, 0), Vec2(210, 105));
    EXPECT_EQ(node->convertTouchToNodeSpace(&touch), Vec2(60, 30));
    EXPECT_EQ(node->convertTouchToNodeSpaceAR(&touch), Vec2(10, 5));
}

struct BoxCase {
    const char* name;
    NodeSetup node;
    Rect expected;
};
// Test names and failures show the case by its name.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// Expected boxes are axis-aligned with a positive size. Rotated scales 100 x 50 to 200 x 100, and
// the quarter turn makes that 100 x 200 about (200, 100), hence the origin (150, 0). A scale of -1
// puts the content between x = -100 and 0, so the origin moves to the left edge.
const BoxCase kBoxCases[] = {
    {"Plain", {{200, 100}, {0, 0}, {100, 50}}, {200, 100, 100, 50}},
    {"AnchoredAndScaled", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2}, {100, 50, 200, 100}},
    {"Rotated", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 90}, {150, 0, 100, 200}},
    {"NegativeScaleFlips", {{0, 0}, {0, 0}, {100, 50}, -1, 1}, {-100, 0, 100, 50}},
};

class NodeBoundingBox : public Drained<testing::TestWithParam<BoxCase>> {};

TEST_P(NodeBoundingBox, IsTheContentRectangleInTheParentSpace) {
    const BoxCase& c = GetParam();
    const Rect box = makeNode(c.node)->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, NodeBoundingBox, testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTransformTest, ParentToNodeIsTheInverse) {
    RefPtr<Node> node = makeNode({{30, 40}, {0.25f, 0.75f}, {80, 60}, 1.5f, 0.5f, 30});
    const Mat4 product = node->getNodeToParentTransform() * node->getParentToNodeTransform();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Mat4::IDENTITY.m[i], 1e-5f) << i;
    node->setPosition(0, 0); // the cached inverse follows
    // The parent's origin is now where the anchor sits, so it maps to the anchor in node space:
    // 0.25 * 80 = 20 and 0.75 * 60 = 45.
    const Vec2 p = PointApplyAffineTransform(Vec2(0, 0), node->getParentToNodeAffineTransform());
    EXPECT_NEAR(p.x, 20.0f, 1e-4f);
    EXPECT_NEAR(p.y, 45.0f, 1e-4f);
}

TEST_F(NodeCascadeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedOpacity(), 255); // off by default
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The displayed value is the product of both opacities over 255: 128 * 128 / 255 is 64 after
    // truncation, while the child's own opacity stays 128.
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Colour cascading is still on, so a child added later must take the parent's colour without
    // another setColor call.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 0, 128));
}

} // namespace
