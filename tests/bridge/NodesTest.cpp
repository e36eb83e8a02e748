/*
 * Builds small node trees under one root and checks the YKUtils lookups, accumulated transforms,
 * anchor changes and world boxes against values worked out by hand. The fixture holds the root
 * through a RefPtr and hangs the other nodes below it with one helper, so a test only sets the
 * properties it is about.
 */
#include <gtest/gtest.h>

#include "bridge/YKUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

class YKUtilsNodes : public ::testing::Test {
protected:
    // The pool is emptied while root still holds its reference, because the fixture's members are
    // destroyed only after TearDown.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    // The returned pointer owns nothing, so use it only while the tree stands.
    Node* child(Node* parent, int tag, const std::string& name) {
        Node* node = Node::create();
        node->setTag(tag);
        node->setName(name);
        parent->addChild(node);
        return node;
    }

    engine::RefPtr<Node> root = Node::create();
};

void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

} // namespace

// Tag 7 and the prefix "button" each match twice: once below a, which was added first, and once
// directly under root. A plain depth-first walk would meet the deeper node first, so expecting the
// direct one pins the order of the search.
TEST_F(YKUtilsNodes, FindsDirectChildrenBeforeDeeperOnes) {
    Node* a = child(root, 1, "panel_a");
    Node* deep = child(a, 7, "button_deep");
    Node* b = child(root, 2, "panel_b");
    Node* direct = child(root, 7, "button_direct");
    Node* deepInB = child(b, 9, "label_b");

    EXPECT_EQ(YKUtils::findChildByTag(root, 7), direct);
    EXPECT_EQ(YKUtils::findChildByTag(root, 9), deepInB);
    EXPECT_EQ(YKUtils::findChildByTag(a, 7), deep);
    EXPECT_EQ(YKUtils::findChildByTag(root, 42), nullptr);
    EXPECT_EQ(YKUtils::findChildByTag(nullptr, 7), nullptr);

    EXPECT_EQ(YKUtils::findChildByNameStartWith(root, "button"), direct);
    // Both panels match, and the one added first wins.
    EXPECT_EQ(YKUtils::findChildByNameStartWith(root, "panel"), a);
    EXPECT_EQ(YKUtils::findChildByNameStartWith(root, "label"), deepInB);
    EXPECT_EQ(YKUtils::findChildByNameStartWith(root, "nothing"), nullptr);
    // An empty prefix would match any name, yet a null root still gives null.
    EXPECT_EQ(YKUtils::findChildByNameStartWith(nullptr, ""), nullptr);
}

TEST_F(YKUtilsNodes, WorldScaleRotationAndVisibility) {
    Node* middle = child(root, 1, "m");
    Node* leaf = child(middle, 2, "l");
    root->setScale(2.0f, 3.0f);
    middle->setScale(0.5f);
    leaf->setScale(3.0f, -1.0f);
    root->setRotationSkewX(10.0f);
    root->setRotationSkewY(1.0f);
    middle->setRotation(20.0f);
    leaf->setRotationSkewX(-5.0f);

    // Scales multiply along the chain per axis: x is 2 * 0.5 * 3 = 3 and y is 3 * 0.5 * -1 = -1.5.
    // Rotations add up: x is 10 + 20 - 5 = 25 and y is 1 + 20 + 0 = 21, and the single-value form
    // agrees with x.
    EXPECT_EQ(YKUtils::getNodeToWorldScale(leaf), Vec2(3.0f, -1.5f));
    EXPECT_FLOAT_EQ(YKUtils::getNodeToWorldRotation(leaf), 25.0f);
    EXPECT_EQ(YKUtils::getNodeToWorldRotationXY(leaf), Vec2(25.0f, 21.0f));

    EXPECT_TRUE(YKUtils::isVisibleInParent(leaf));
    // Only the node itself and its ancestors count: hiding the middle node hides the leaf, whose
    // own flag is still set, but not the root.
    middle->setVisible(false);
    EXPECT_FALSE(YKUtils::isVisibleInParent(leaf));
    EXPECT_TRUE(YKUtils::isVisibleInParent(root));
    EXPECT_FALSE(YKUtils::isVisibleInParent(nullptr));
}

TEST_F(YKUtilsNodes, AnchorChangesKeepThePlace) {
    Node* node = child(root, 1, "n");
    node->setContentSize({100, 100});
    node->setPosition(10, 10);
    node->setAnchorPoint({0, 0});
    // The anchor moves by half of 100 on each axis, so the position has to move by 50, from 10 to
    // 60, for the node to stay put.
    YKUtils::setNodeAnchorPoint(node, {0.5f, 0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(60, 60));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));

    node->setScale(2.0f, 0.5f);
    // The shift is scaled: x moves by -0.5 * 100 * 2 = -100 to -40, and y by 0.5 * 100 * 0.5 = 25
    // to 85.
    YKUtils::setNodeAnchorPoint(node, {0, 1});
    EXPECT_EQ(node->getPosition(), Vec2(-40, 85));

    // Under rotation and scale, the second form keeps the corners in place.
    root->setPosition(30, 40);
    root->setRotation(30.0f);
    node->setRotation(45.0f);
    node->setScale(1.5f, 0.75f);
    // One corner is enough to compare, because rotation and scale do not change in between and
    // only a shift could move the others.
    const Vec2 before = node->convertToWorldSpace({0, 0});
    YKUtils::setNodeAnchorPoint2(node, {0.25f, 0.75f});
    const Vec2 after = node->convertToWorldSpace({0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.25f, 0.75f));

    // With this flag the position no longer refers to the anchor, so a new anchor must leave it as
    // it is.
    node->setIgnoreAnchorPointForPosition(true);
    const Vec2 position = node->getPosition();
    YKUtils::setNodeAnchorPoint2(node, {1, 1});
    EXPECT_EQ(node->getPosition(), position);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(1, 1));
}

TEST_F(YKUtilsNodes, WorldBoxes) {
    root->setPosition(100, 50);
    root->setScale(2.0f);
    Node* a = child(root, 1, "a");
    a->setContentSize({10, 20});
    a->setPosition(5, 5);
    Node* b = child(root, 2, "b");
    b->setContentSize({4, 4});
    b->setPosition(-10, 30);

    // The corner (5,5) lands at 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, and the size doubles.
    expectRectNear(YKUtils::calculateAABBInWorld(a), Rect(110, 60, 20, 40));
    expectRectNear(YKUtils::calculateAABBInWorld(root), root->getBoundingBox()); // no parent
    EXPECT_EQ(YKUtils::calculateAABBInWorld(nullptr), Rect::ZERO);

    EXPECT_EQ(YKUtils::combineAABBInWorld(a), YKUtils::calculateAABBInWorld(a));
    EXPECT_EQ(YKUtils::combineAABBInWorld(a, nullptr), YKUtils::calculateAABBInWorld(a));
    // In world terms b is (80, 110, 8, 8). Joined with a, x runs from 80 to 130 and y from 60 to
    // 118.
    expectRectNear(YKUtils::combineAABBInWorld(a, b, nullptr), Rect(80, 60, 50, 58));
    expectRectNear(YKUtils::combineAABBInWorld(a, nullptr, b), Rect(110, 60, 20, 40)); // stops at null
    EXPECT_EQ(YKUtils::combineAABBInWorld(static_cast<Node*>(nullptr), a), Rect::ZERO);

    Rect grown(0, 0, 1, 1);
    // The rectangle form grows its first argument in place and returns the same value, here
    // reaching a's far corner at (130, 100).
    const Rect result = YKUtils::combineAABBInWorld(grown, a);
    expectRectNear(grown, Rect(0, 0, 130, 100));
    EXPECT_EQ(result, grown);
}
