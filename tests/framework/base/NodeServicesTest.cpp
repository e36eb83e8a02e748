/*
 * Checks how framework nodes spread flags and colours down a tree, save and restore their
 * properties, follow another node, convert between spaces, and get copied or cloned. Most nodes
 * come from addNode, so they hang in a running scene that owns them, while loose copies are held
 * by a RefPtr. Plain setters take effect at once, but timed restores and following advance only
 * when a test calls step. The expected numbers follow from the positions, scales and rotations
 * that each test sets, with values chosen to differ wherever a mix-up could go unnoticed.
 */
#include "FrameworkFixture.h"

#include <functional>

#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// parent -> framework child -> framework grandchild, and parent -> plain -> framework.
class TreeTest : public FrameworkTest {
protected:
    // The plain node breaks the chain of framework nodes. A walk that goes only through framework
    // children reaches child and grandchild but stops at plain, so underPlain shows whether it
    // went too far.
    void SetUp() override {
        FrameworkTest::SetUp();
        parent = addNode(Vec2(100, 100));
        child = addNode(Vec2(), parent);
        grandchild = addNode(Vec2(), child);
        plain = Node::create();
        parent->addChild(plain);
        underPlain = addNode(Vec2(), plain);
    }
    // These are borrowed pointers: the scene tree owns the nodes, so they stay valid only while
    // the nodes are attached.
    YKTestNode* parent = nullptr;
    YKTestNode* child = nullptr;
    YKTestNode* grandchild = nullptr;
    Node* plain = nullptr;
    YKTestNode* underPlain = nullptr;
};

TEST_F(TreeTest, EnabledCascadesThroughFrameworkChildrenOnly) {
    parent->setEnabled(false, true);
    EXPECT_FALSE(parent->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(underPlain->isEnabled());
    // Without the second flag only the node itself changes, so child keeps the false that the
    // cascade above gave it.
    parent->setEnabled(true, false);
    EXPECT_TRUE(parent->isEnabled());
    EXPECT_FALSE(child->isEnabled());
}

TEST_F(TreeTest, ADisabledChildTakesNoClicks) {
    // The child sits at its parent's origin, so it covers (100, 100) to (200, 200) in the world
    // and a tap at (150, 150) falls inside it. The tap is lost only because the cascade disabled
    // the child.
    child->setContentSize(Size(100, 100));
    recordClicks(child, false);
    parent->setEnabled(false, true);
    tap(150, 150);
    EXPECT_TRUE(takeCalls().empty());
    parent->setEnabled(true, true);
    tap(150, 150);
    EXPECT_EQ(takeCalls(), Calls{"click"});
}

TEST_F(TreeTest, GreyCascadesAndWalksChildrenEvenWhenUnchanged) {
    parent->setGrayEnabled(true, true);
    EXPECT_TRUE(parent->isGrayEnabled());
    EXPECT_TRUE(child->isGrayEnabled());
    EXPECT_TRUE(grandchild->isGrayEnabled());
    EXPECT_FALSE(underPlain->isGrayEnabled());
    // This node joins after the parent has turned grey, so it starts without the grey look. The
    // repeated call changes nothing on the parent itself and must still walk the children, or the
    // late one would stay coloured.
    YKTestNode* late = addNode(Vec2(), parent);
    parent->setGrayEnabled(true, true);
    EXPECT_TRUE(late->isGrayEnabled());
    // Clearing without the cascade flag leaves the children grey.
    parent->setGrayEnabled(false, false);
    EXPECT_FALSE(parent->isGrayEnabled());
    EXPECT_TRUE(child->isGrayEnabled());
}

TEST_F(TreeTest, SavedEnabledReachesDirectChildrenOnly) {
    // The flag here carries the saved value one level down and no further, so grandchild keeps its
    // default of true. Saving and restoring with the flag, as below, go through the whole
    // framework chain.
    parent->setSavedEnabled(false, true);
    EXPECT_FALSE(parent->getSavedEnabled());
    EXPECT_FALSE(child->getSavedEnabled());
    EXPECT_TRUE(grandchild->getSavedEnabled());

    parent->setEnabled(false, true);
    parent->saveCurrentEnabled(true);
    EXPECT_FALSE(grandchild->getSavedEnabled());
    // Everything is enabled again between save and restore, so a false afterwards can only come
    // from the saved values. The plain node stops this walk as well, which leaves underPlain
    // enabled throughout.
    parent->setEnabled(true, true);
    parent->restoreSavedEnabled(true);
    EXPECT_FALSE(parent->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(underPlain->isEnabled());
}

TEST_F(TreeTest, OpacityAndColourReachChildrenUnlessTheNodeCascades) {
    // The walk sets the node, its framework descendants and a plain direct child, but does not go
    // on below that plain child.
    parent->setOpacityAndChildren(100);
    parent->setColorAndChildren(Color3B::RED);
    EXPECT_EQ(child->getOpacity(), 100);
    EXPECT_EQ(grandchild->getOpacity(), 100);
    EXPECT_EQ(plain->getOpacity(), 100);
    EXPECT_EQ(underPlain->getOpacity(), 255); // below a plain node
    EXPECT_EQ(grandchild->getColor(), Color3B::RED);

    // A cascading node already passes its opacity down when drawn, so writing it into the children
    // too would apply it twice. Only the parent becomes 50, and child keeps the 100 from before.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacityAndChildren(50);
    EXPECT_EQ(parent->getOpacity(), 50);
    EXPECT_EQ(child->getOpacity(), 100);
}

// One property for the save and restore test: how to disturb it, how to bring it back and how to
// tell that it is back.
struct SavedCase {
    const char* name;
    // Must move the property off its saved value, otherwise a restore that does nothing would
    // pass.
    std::function<void(YKTestNode*)> change;
    std::function<void(YKTestNode*)> restore; // with a duration where there is one
    std::function<bool(YKTestNode*)> restored;
};
// Test names and failures show the case by its name.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

// Runs the same test body once for each SavedCase, each time with a new scene and node.
class SavedTest : public FrameworkTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedTest, ARestoreBringsBackTheSavedValue) {
    YKTestNode* node = addNode(Vec2(10, 20));
    // The numbers differ from a new node's defaults, so a restore that merely resets the property
    // fails. The two scale factors also differ from each other, which catches an axis that is lost
    // or swapped.
    node->setRotation(30);
    node->setScale(1.5f, 0.5f);
    node->setLocalZOrder(3);
    node->setGlobalZOrder(7.8f);
    node->setOpacity(120);
    // The snapshot must come after the setters and before the change, since it holds whatever
    // values the node has at this moment.
    node->saveCurrentProperties();
    GetParam().change(node);
    GetParam().restore(node);
    for (int i = 0; i < 40; ++i) step(0.05f); // two seconds: every action has ended
    EXPECT_TRUE(GetParam().restored(node));
}

// Cases that pass 0.5f restore over time and need the two seconds of steps in the test body, while
// the others give no duration. GlobalZOrderTruncated expects 7 although 7.8 was set, because the
// saved global order drops its fraction. The scale, rotation and opacity checks compare exactly,
// so a timed restore must land on the saved value and not just near it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedTest,
    ::testing::Values(
        SavedCase{"PositionAtOnce", [](YKTestNode* n) { n->setPosition(0, 0); },
                  [](YKTestNode* n) { n->restoreSavedPosition(); },
                  [](YKTestNode* n) { return n->getPosition() == Vec2(10, 20); }},
        SavedCase{"PositionMoved", [](YKTestNode* n) { n->setPosition(0, 0); },
                  [](YKTestNode* n) { n->restoreSavedPosition(0.5f); },
                  [](YKTestNode* n) { return n->getPosition() == Vec2(10, 20); }},
        SavedCase{"Scale", [](YKTestNode* n) { n->setScale(1); }, [](YKTestNode* n) { n->restoreSavedScale(0.5f); },
                  [](YKTestNode* n) { return n->getScaleX() == 1.5f && n->getScaleY() == 0.5f; }},
        SavedCase{"Rotation", [](YKTestNode* n) { n->setRotation(0); },
                  [](YKTestNode* n) { n->restoreSavedRotation(0.5f); },
                  [](YKTestNode* n) { return n->getRotation() == 30; }},
        SavedCase{"ZOrder", [](YKTestNode* n) { n->setLocalZOrder(0); }, [](YKTestNode* n) { n->restoreSavedZOrder(); },
                  [](YKTestNode* n) { return n->getLocalZOrder() == 3; }},
        SavedCase{"GlobalZOrderTruncated", [](YKTestNode* n) { n->setGlobalZOrder(0); },
                  [](YKTestNode* n) { n->restoreSavedGlobalZOrder(); },
                  [](YKTestNode* n) { return n->getSavedGlobalZOrder() == 7 && n->getGlobalZOrder() == 7.0f; }},
        SavedCase{"Visible", [](YKTestNode* n) { n->setVisible(false); },
                  [](YKTestNode* n) { n->restoreSavedVisible(); }, [](YKTestNode* n) { return n->isVisible(); }},
        SavedCase{"Opacity", [](YKTestNode* n) { n->setOpacity(0); },
                  [](YKTestNode* n) { n->restoreSavedOpacity(0.5f); },
                  [](YKTestNode* n) { return n->getOpacity() == 120; }},
        SavedCase{"EnabledNotRecursive", [](YKTestNode* n) { n->setEnabled(false); },
                  [](YKTestNode* n) { n->restoreSavedEnabled(); }, [](YKTestNode* n) { return n->isEnabled(); }}),
    [](const ::testing::TestParamInfo<SavedCase>& info) { return std::string(info.param.name); });

// The node is disabled while it moves back and enabled once it has arrived, and its framework
// child goes along both times. The callback has to run as well.
TEST_F(FrameworkTest, RestoringThePositionSwitchesEnabledAroundTheMove) {
    YKTestNode* node = addNode(Vec2(10, 20));
    YKTestNode* child = addNode(Vec2(), node);
    node->saveCurrentPosition();
    node->setPosition(100, 100);
    bool called = false;
    node->restoreSavedPosition(0.5f, false, true, true, 0.2f, [&] { called = true; });
    // A tenth of a second is well inside the 0.5 s move, so both nodes must already be disabled.
    step(0.1f);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    // Another second brings the total to 1.1 s, beyond the 0.5 s and 0.2 s passed above even when
    // they are added together.
    for (int i = 0; i < 20; ++i) step(0.05f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_TRUE(child->isEnabled());
    EXPECT_TRUE(called);
}

TEST_F(FrameworkTest, UserDataDefaultsAndTheReferenceIsHeld) {
    YKTestNode* node = addNode(Vec2());
    EXPECT_EQ(node->getUserTag(), -1.0f);
    EXPECT_EQ(node->getAnimationActionTag(), 0);
    Node* object = Node::create();
    // The count is compared with this baseline and not with a fixed number, because a newly
    // created node may still be held by the autorelease pool.
    const unsigned before = object->getReferenceCount();
    node->setUserRef(object);
    EXPECT_EQ(object->getReferenceCount(), before + 1);
    // Passing null gives up the reference taken above, which brings the count back to the
    // baseline.
    node->setUserRef(nullptr);
    EXPECT_EQ(object->getReferenceCount(), before);
}

TEST_F(FrameworkTest, InstanceTypesComeFromTheNodeClass) {
    YKTestNode* node = addNode(Vec2());
    // Null and a node outside the framework both give 0, so callers can ask about any node without
    // checking it first.
    EXPECT_EQ(YKBase::nodeYKInstanceType(nullptr), 0);
    EXPECT_EQ(YKBase::nodeYKInstanceType(Node::create()), 0);
    EXPECT_EQ(YKBase::convertToYKBase(nullptr), nullptr);
    // A YKTestNode is both a Node and a YKBase, and the two base parts can lie at different
    // addresses. The conversions must therefore adjust the pointer in each direction, as the casts
    // on the right do.
    EXPECT_EQ(YKBase::convertToYKBase(node), static_cast<YKBase*>(node));
    EXPECT_EQ(node->nodeInstance(), static_cast<Node*>(node));
    // The type is read from the object itself, so a change to the field shows at once.
    node->type = YKBase::TYPE_LAYER;
    EXPECT_EQ(YKBase::nodeYKInstanceType(node), YKBase::TYPE_LAYER);
}

// The two nodes hang under different parents with different transforms, so a follower that copied
// local values would miss on position, scale and rotation alike.
TEST_F(FrameworkTest, AFollowerKeepsToItsTargetAndHoldsIt) {
    YKTestNode* holder = addNode(Vec2(50, 0));
    holder->setScale(2);
    YKTestNode* follower = addNode(Vec2(), holder);
    Node* targetParent = Node::create();
    targetParent->setPosition(100, 100);
    targetParent->setScale(4);
    targetParent->setRotation(10);
    scene->addChild(targetParent);
    Node* target = Node::create();
    target->setPosition(10, 0);
    targetParent->addChild(target);

    follower->followNode(target, Vec2(1, 2), true, true);
    // Following happens in the frame update, so nothing has moved until this step.
    step();
    const Vec2 world = targetParent->convertToWorldSpace(Vec2(10, 0));
    // The target's world position is turned into the holder's space, and the offset is added
    // there. For x, the world value is 100 + 40 * cos(10°), about 139.4, which gives (139.4 - 50)
    // / 2 + 1, about 45.7. The scale is 4 / 2 = 2, and the 10 degrees pass through because the
    // holder is not rotated.
    EXPECT_FLOAT_EQ(follower->getPositionX(), (world.x - 50) / 2 + 1);
    EXPECT_FLOAT_EQ(follower->getPositionY(), world.y / 2 + 2);
    EXPECT_FLOAT_EQ(follower->getScaleX(), 2);
    EXPECT_FLOAT_EQ(follower->getRotationSkewX(), 10);

    // The target is held while followed, even when its parent lets it go.
    RefPtr<Node> watch(target);
    // The count includes the reference of watch, which keeps the target alive so that its count
    // can still be read after the parent and the follower have let go.
    const unsigned held = target->getReferenceCount();
    target->removeFromParent();
    EXPECT_EQ(follower->getFollowingNode(), target);
    // The follower is moved away first, so the check below can tell a node that stays put from one
    // that is still being placed.
    follower->setPosition(0, 0);
    step(); // the target is off stage: the follower stays put
    EXPECT_EQ(follower->getPosition(), Vec2(0, 0));
    // A null target ends the following and releases the reference that it held.
    follower->followNode(nullptr);
    EXPECT_EQ(target->getReferenceCount(), held - 2); // the parent's and the follower's
}

TEST_F(FrameworkTest, PositionsScalesAndRotationsConvertBetweenSpaces) {
    Node* a = Node::create();
    a->setPosition(100, 0);
    a->setScale(2);
    a->setRotation(30);
    scene->addChild(a);
    YKTestNode* node = addNode(Vec2(10, 10), a);
    node->setScale(3);
    node->setRotation(5);
    Node* b = Node::create();
    b->setPosition(0, 50);
    b->setScale(0.5f);
    b->setRotation(-20);
    scene->addChild(b);

    const Vec2 world = a->convertToWorldSpace(Vec2(10, 10));
    EXPECT_FLOAT_EQ(node->getPositionWorld().x, world.x);
    EXPECT_FLOAT_EQ(node->getPositionInNode(b).x, b->convertToNodeSpace(world).x);
    // Into b, the node's full scale is divided by b's: 3 * 2 / 0.5 = 12. The other way, b's scale
    // is expressed in the space of the node's parent, where the node's own scale plays no part:
    // 0.5 / 2 = 0.25.
    EXPECT_EQ(node->getScaleInNode(b), Vec2(12, 12));
    EXPECT_EQ(node->getScaleFromNode(b), Vec2(0.25f, 0.25f));
    // Rotations work in the same way with sums: 5 + 30 - (-20) = 55 into b, and -20 - 30 = -50
    // from b into the parent's space.
    EXPECT_FLOAT_EQ(node->getRotationInNode(b), 55);
    EXPECT_FLOAT_EQ(node->getRotationFromNode(b), -50);

    // The node stores a position local to its scaled and rotated parent, so reading the world
    // position back checks both directions of the conversion.
    node->setPositionWorld(Vec2(300, 300));
    EXPECT_FLOAT_EQ(node->getPositionWorld().x, 300);
    EXPECT_FLOAT_EQ(node->getPositionWorld().y, 300);
    // The node is put where b is, which is (0, 50) in the world because b hangs directly in the
    // scene.
    node->setPositionFromNode(b);
    EXPECT_FLOAT_EQ(node->getPositionWorld().x, 0);
    EXPECT_FLOAT_EQ(node->getPositionWorld().y, 50);
}

// The source gets a value unlike the default for each setting checked, so the asserts can tell a
// copied value from one that was left alone.
TEST_F(FrameworkTest, CopyingPropertiesTakesTouchSettingsOnlyWhenAsked) {
    YKTestNode* from = addNode(Vec2(5, 6));
    from->setName("source");
    from->setOnClick([](Node*, YKTouchEvent*) {});
    from->setMoveAble(true);
    from->setEffectOpacity(99);
    from->setZoomAble(true, true);
    from->setZoomMaxScale(3);
    from->setCustomizeTouchRect(Rect(1, 2, 3, 4), false);
    from->setSelectedFileName("pressed.png");
    from->setNormalFileName("normal.png");
    from->setEnabled(false);
    from->setUserTag(4);
    from->setDoubleClickSpeed(999);

    // The copy has no parent to own it, so the RefPtr keeps it alive.
    RefPtr<YKTestNode> plainCopy(YKTestNode::create());
    YKBase::copyProperties(from, plainCopy, false);
    EXPECT_EQ(plainCopy->getPosition(), Vec2(5, 6));
    EXPECT_EQ(plainCopy->getName(), "source");
    // Without the touch flag, clicking, dragging and effect opacity stay at the copy's own
    // defaults. The custom touch rect, the file names, the enabled state and the user tag are
    // copied either way.
    EXPECT_FALSE(plainCopy->isClickAble());
    EXPECT_FALSE(plainCopy->isMoveAble());
    EXPECT_EQ(plainCopy->getEffectOpacity(), 200);
    EXPECT_TRUE(plainCopy->isCustomizeTouchRect());
    EXPECT_FALSE(plainCopy->isCustomizeTouchRectInNode());
    // A selected file name is stored as a sprite variant: "|" in place of the suffix and the file
    // name as its text.
    EXPECT_STREQ(plainCopy->getSelectedSpriteSuffix(), "|");
    EXPECT_EQ(plainCopy->getSelectedSpriteText(), "pressed.png");
    EXPECT_EQ(plainCopy->getNormalFileName(), "normal.png");
    EXPECT_FALSE(plainCopy->isEnabled());
    EXPECT_EQ(plainCopy->getUserTag(), 4);
    // Taking the (unselected) press look off on the copy restores the normal file.
    EXPECT_EQ(plainCopy->textureCalls, std::vector<std::string>{"remove |"});

    RefPtr<YKTestNode> touchCopy(YKTestNode::create());
    YKBase::copyProperties(from, touchCopy, true);
    EXPECT_TRUE(touchCopy->isClickAble());
    EXPECT_TRUE(touchCopy->isMoveAble());
    EXPECT_EQ(touchCopy->getEffectOpacity(), 99);
    EXPECT_TRUE(touchCopy->isZoomAble());
    EXPECT_FALSE(touchCopy->isPinchPivot());
    EXPECT_EQ(touchCopy->getZoomMaxScale(), 3);
    // The double click interval is not among the copied touch settings: the copy keeps 250
    // although the source has 999.
    EXPECT_EQ(touchCopy->getDoubleClickSpeed(), 250);
}

TEST_F(FrameworkTest, CloningCopiesFrameworkAndChosenPlainChildren) {
    YKTestNode* source = addNode(Vec2(10, 10));
    YKTestNode* child = addNode(Vec2(3, 4), source);
    // The tags, different for each child, are how the copies are found again below.
    child->setTag(7);
    child->setLocalZOrder(2);
    LayerColor* colour = LayerColor::create(Color4B(1, 2, 3, 4), 30, 40);
    colour->setPosition(8, 9);
    source->addChild(colour, 5, 11);
    LayerGradient* gradient = LayerGradient::create(Color4B(10, 20, 30, 40), Color4B(50, 60, 70, 80), Vec2(1, 0));
    source->addChild(gradient, 6, 12);
    source->addChild(Sprite::create(), 7, 13);
    NineSliceSprite* nine = NineSliceSprite::create();
    nine->setContentSize(Size(70, 20));
    nine->setScale9Enabled(false);
    source->addChild(nine, 9, 15);
    source->addChild(Node::create(), 8, 14); // a plain node of another kind is never copied

    RefPtr<YKTestNode> withPlain(static_cast<YKTestNode*>(source->clone(false, true)));
    // Five of the six children come along: the framework child, both colour layers, the sprite and
    // the nine-slice sprite. The one with tag 14 is left out.
    ASSERT_EQ(withPlain->getChildrenCount(), 5u);
    Node* childCopy = withPlain->getChildByTag(7);
    ASSERT_TRUE(dynamic_cast<YKTestNode*>(childCopy));
    EXPECT_EQ(childCopy->getLocalZOrder(), 2);
    EXPECT_EQ(childCopy->getPosition(), Vec2(3, 4));
    auto* colourCopy = dynamic_cast<LayerColor*>(withPlain->getChildByTag(11));
    ASSERT_TRUE(colourCopy);
    // The layer's four-part colour comes back in two pieces, the first three as colour and the
    // fourth as opacity.
    EXPECT_EQ(colourCopy->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(colourCopy->getOpacity(), 4);
    EXPECT_EQ(colourCopy->getContentSize(), Size(30, 40));
    EXPECT_EQ(colourCopy->getPosition(), Vec2(8, 9));
    auto* gradientCopy = dynamic_cast<LayerGradient*>(withPlain->getChildByTag(12));
    ASSERT_TRUE(gradientCopy);
    EXPECT_EQ(gradientCopy->getEndColor(), Color3B(50, 60, 70));
    EXPECT_EQ(gradientCopy->getEndOpacity(), 80);
    EXPECT_EQ(gradientCopy->getVector(), Vec2(1, 0));
    EXPECT_TRUE(dynamic_cast<Sprite*>(withPlain->getChildByTag(13)));
    auto* nineCopy = dynamic_cast<NineSliceSprite*>(withPlain->getChildByTag(15));
    ASSERT_TRUE(nineCopy);
    EXPECT_EQ(nineCopy->getContentSize(), Size(70, 20));
    EXPECT_FALSE(nineCopy->isScale9Enabled());

    // With the second flag off, only the framework child is copied.
    RefPtr<YKTestNode> frameworkOnly(static_cast<YKTestNode*>(source->clone(false, false)));
    EXPECT_EQ(frameworkOnly->getChildrenCount(), 1u);
}

TEST_F(FrameworkTest, ACloneInAnotherNodeLooksTheSame) {
    YKTestNode* source = addNode(Vec2(10, 10));
    source->setLocalZOrder(4);
    source->setScale(2);
    Node* target = Node::create();
    target->setPosition(50, 50);
    target->setScale(0.5f);
    scene->addChild(target);

    // The value -99999 asks for the source's own z-order, here 4, while another number such as the
    // 9 below is used as given.
    YKBase* kept = source->cloneToNode(target, -99999, false, false);
    ASSERT_TRUE(kept);
    Node* copy = kept->nodeInstance();
    EXPECT_EQ(copy->getParent(), target);
    EXPECT_EQ(copy->getLocalZOrder(), 4);
    // The copy undoes the target's transform to look unchanged: the scale is 2 / 0.5 = 4 and each
    // coordinate is (10 - 50) / 0.5 = -80.
    EXPECT_EQ(copy->getScaleX(), 4);
    EXPECT_EQ(copy->getPosition(), Vec2(-80, -80));
    YKBase* placed = source->cloneToNode(target, 9, false, false);
    EXPECT_EQ(placed->nodeInstance()->getLocalZOrder(), 9);
}

} // namespace
