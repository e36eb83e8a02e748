// The cached node-to-parent matrix and the model-view kept between visits
// must follow every change that affects them.
#include <functional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using namespace scene_test;

namespace {

void expectNear(const Mat4& actual, const Mat4& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4f) << "element " << i;
}

// A node at (30, 40), anchored at its centre, 80 x 60, scaled and rotated.
void baseSetup(Node* node) {
    node->setContentSize(Size(80, 60));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(30, 40);
    node->setScale(1.5f, 0.5f);
    node->setRotation(30);
}

struct PropertyCase {
    const char* name;
    std::function<void(Node*)> change;
};
// Test names and failures show the case by its name.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

const PropertyCase kPropertyCases[] = {
    {"Position", [](Node* n) { n->setPosition(-5, 12); }},
    {"AnchorPoint", [](Node* n) { n->setAnchorPoint(Vec2(0, 1)); }},
    {"ContentSize", [](Node* n) { n->setContentSize(Size(10, 200)); }},
    {"IgnoreAnchorPoint", [](Node* n) { n->setIgnoreAnchorPointForPosition(true); }},
    {"ScaleX", [](Node* n) { n->setScaleX(-2); }},
    {"ScaleY", [](Node* n) { n->setScaleY(3); }},
    {"Rotation", [](Node* n) { n->setRotation(-75); }},
    {"RotationSkewX", [](Node* n) { n->setRotationSkewX(10); }},
    {"RotationSkewY", [](Node* n) { n->setRotationSkewY(10); }},
    {"SkewX", [](Node* n) { n->setSkewX(20); }},
    {"SkewY", [](Node* n) { n->setSkewY(-20); }},
    // A position change after a rotation change, both since the last read.
    {"RotationThenPosition",
     [](Node* n) {
         n->setRotation(90);
         n->setPosition(1, 2);
     }},
};

// Expects node's matrices to be those of a node set up by baseSetup and then
// given the case's change.
void expectMatricesOfANodeBuiltWith(Node* node, const PropertyCase& c) {
    RefPtr<Node> fresh(Node::create());
    baseSetup(fresh.get());
    c.change(fresh.get());
    EXPECT_EQ(node->getNodeToParentTransform(), fresh->getNodeToParentTransform());
    EXPECT_EQ(node->getParentToNodeTransform(), fresh->getParentToNodeTransform());
}

class TransformCacheProperty : public testing::TestWithParam<PropertyCase> {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

TEST_P(TransformCacheProperty, AChangeGivesTheMatrixOfANodeBuiltWithIt) {
    RefPtr<Node> cached(Node::create());
    baseSetup(cached.get());
    cached->getNodeToParentTransform(); // fills the cache
    cached->getParentToNodeTransform();
    GetParam().change(cached.get());
    expectMatricesOfANodeBuiltWith(cached.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, TransformCacheProperty, testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The matrices are handed out by reference: held across other calls and a
// change, they stay where they are and then hold the new matrices.
TEST_P(TransformCacheProperty, MatricesHeldByReferenceStayInPlaceAndFollowAChange) {
    RefPtr<Node> node(Node::create());
    baseSetup(node.get());
    const Mat4& forward = node->getNodeToParentTransform();
    const Mat4& inverse = node->getParentToNodeTransform();
    GetParam().change(node.get());
    EXPECT_EQ(&node->getNodeToParentTransform(), &forward);
    EXPECT_EQ(&node->getParentToNodeTransform(), &inverse);
    RefPtr<Node> fresh(Node::create());
    baseSetup(fresh.get());
    GetParam().change(fresh.get());
    EXPECT_EQ(forward, fresh->getNodeToParentTransform());
    EXPECT_EQ(inverse, fresh->getParentToNodeTransform());
}

TEST(TransformCacheFirstRead, TheInverseAskedForFirstIsThatOfTheMatrix) {
    RefPtr<Node> node(Node::create());
    baseSetup(node.get());
    const Mat4 inverse = node->getParentToNodeTransform();
    EXPECT_EQ(inverse, node->getNodeToParentTransform().getInversed());
}

// Records the model-view and flags of every draw.
class DrawProbe : public Node {
public:
    static DrawProbe* create() {
        return createAutoreleased<DrawProbe>([](Node& node) { return node.init(); });
    }
    void draw(Renderer*, const Mat4& transform, uint32_t flags) override {
        transforms.push_back(transform);
        this->flags.push_back(flags);
    }
    std::vector<Mat4> transforms;
    std::vector<uint32_t> flags;
};

// The same changes made between two visits give the model-view a node built
// with them gets, under a parent whose own model-view stays as it was.
TEST_P(TransformCacheProperty, AChangeBetweenVisitsGivesTheModelViewOfANodeBuiltWithIt) {
    RefPtr<Node> parent(Node::create());
    parent->setPosition(100, 50);
    parent->setRotation(20);
    auto* cached = DrawProbe::create();
    baseSetup(cached);
    parent->addChild(cached);
    parent->visit();
    parent->visit();
    GetParam().change(cached);
    auto* fresh = DrawProbe::create();
    baseSetup(fresh);
    GetParam().change(fresh);
    parent->addChild(fresh);
    parent->visit();
    EXPECT_EQ(cached->transforms.back(), fresh->transforms.back());
}

// Gives a node-to-parent matrix of its own, without Node's.
class OwnMatrixProbe : public DrawProbe {
public:
    static OwnMatrixProbe* create() {
        return createAutoreleased<OwnMatrixProbe>([](Node& node) { return node.init(); });
    }
    const Mat4& getNodeToParentTransform() const override { return own; }
    Mat4 own = Mat4::createTranslation(7, -3, 2) * Mat4::createScale(2, 4, 1);
};

TEST(TransformCacheOwnMatrix, AClassWithAMatrixOfItsOwnIsDrawnAndInvertedWithIt) {
    RefPtr<Node> parent(Node::create());
    parent->setPosition(100, 50);
    RefPtr<OwnMatrixProbe> child(OwnMatrixProbe::create());
    parent->addChild(child.get());
    EXPECT_EQ(child->getParentToNodeTransform(), child->own.getInversed());
    parent->visit();
    ASSERT_EQ(child->transforms.size(), 1u);
    EXPECT_EQ(child->transforms.back(), Mat4::createTranslation(100, 50, 0) * child->own);
}

TEST(TransformCacheReparent, AChildMovedToAnotherParentTakesItsModelView) {
    RefPtr<Node> first(Node::create());
    RefPtr<Node> second(Node::create());
    first->setRotation(20);
    second->setRotation(70);
    RefPtr<DrawProbe> child(DrawProbe::create());
    first->addChild(child.get());
    for (int i = 0; i < 2; ++i) {
        first->visit();
        second->visit(); // both parents now at the same count of model-view changes
    }
    child->removeFromParent(false);
    second->addChild(child.get());
    child->setPosition(5, 0);
    second->visit();
    const Vec3 drawn = child->transforms.back().transformPoint(Vec3(0, 0, 0));
    const Vec3 expected = second->getNodeToParentTransform().transformPoint(Vec3(5, 0, 0));
    EXPECT_NEAR(drawn.x, expected.x, 1e-4f);
    EXPECT_NEAR(drawn.y, expected.y, 1e-4f);
    AutoreleasePool::getInstance()->clear();
}

// Visits its children only while open; closed, it still takes its own
// model-view for the frame.
class Gate : public Node {
public:
    static Gate* create() {
        return createAutoreleased<Gate>([](Node& node) { return node.init(); });
    }
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override {
        if (open) {
            Node::visit(renderer, parentTransform, parentFlags);
        } else if (isVisible()) {
            processParentFlags(parentTransform, parentFlags);
        }
    }
    bool open = true;
};

// Draws another node under a matrix of its own, as a render target does.
class ForeignVisitor : public Node {
public:
    static ForeignVisitor* create(Node* target, const Mat4& transform) {
        return createAutoreleased<ForeignVisitor>([&](ForeignVisitor& node) {
            node.target = target;
            node.transform = transform;
            return node.init();
        });
    }
    void draw(Renderer* renderer, const Mat4&, uint32_t) override { target->visit(renderer, transform, 0); }
    Node* target = nullptr;
    Mat4 transform;
};

using TransformCacheTest = DirectorTest;

TEST_F(TransformCacheTest, MovingAnAncestorMovesTheDrawnModelViewAndFlagsIt) {
    auto* scene = Scene::create();
    auto* grandparent = Node::create();
    auto* parent = Node::create();
    auto* probe = DrawProbe::create();
    scene->addChild(grandparent);
    grandparent->addChild(parent);
    parent->addChild(probe);
    parent->setPosition(5, 5);
    parent->setRotation(90);
    probe->setPosition(10, 0);
    director->runWithScene(scene);
    director->step(0);

    grandparent->setPosition(100, 0);
    const Vec2 world = probe->convertToWorldSpace(Vec2::ZERO);
    EXPECT_NEAR(world.x, 105.0f, 1e-4f);
    EXPECT_NEAR(world.y, -5.0f, 1e-4f);
    director->step(0);
    ASSERT_EQ(probe->transforms.size(), 2u);
    expectNear(probe->transforms[1], probe->getNodeToWorldTransform());
    EXPECT_NE(probe->transforms[1], probe->transforms[0]);
    EXPECT_TRUE(probe->flags[1] & FLAGS_TRANSFORM_DIRTY);

    director->step(0); // nothing changed
    ASSERT_EQ(probe->transforms.size(), 3u);
    EXPECT_EQ(probe->transforms[2], probe->transforms[1]);
    EXPECT_FALSE(probe->flags[2] & FLAGS_TRANSFORM_DIRTY);
    EXPECT_FALSE(probe->hasTransformChangedSinceLastVisit());
}

TEST_F(TransformCacheTest, AChildNotVisitedWhileItsParentMovedCatchesUpAtItsNextVisit) {
    auto* scene = Scene::create();
    auto* gate = Gate::create();
    auto* probe = DrawProbe::create();
    scene->addChild(gate);
    gate->addChild(probe);
    probe->setPosition(1, 2);
    director->runWithScene(scene);
    director->step(0);

    gate->open = false;
    gate->setPosition(50, 60);
    director->step(0); // the gate takes its new model-view, the child is not visited
    gate->open = true;
    director->step(0); // the gate itself is unchanged this frame
    ASSERT_EQ(probe->transforms.size(), 2u);
    expectNear(probe->transforms[1], probe->getNodeToWorldTransform());
    EXPECT_NEAR(probe->transforms[1].m[12], 51.0f, 1e-4f);
    EXPECT_TRUE(probe->flags[1] & FLAGS_TRANSFORM_DIRTY);
}

TEST_F(TransformCacheTest, ANodeVisitedUnderAnotherMatrixTooGetsTheRightOneEachTime) {
    auto* scene = Scene::create();
    auto* parent = Node::create();
    auto* probe = DrawProbe::create();
    scene->addChild(parent);
    parent->addChild(probe);
    parent->setPosition(10, 0);
    probe->setPosition(0, 5);
    scene->addChild(ForeignVisitor::create(probe, Mat4::createTranslation(0, 1000, 0)));
    director->runWithScene(scene);
    director->step(0);
    director->step(0); // nothing changed: the same two matrices again

    const Mat4 underParent = probe->getNodeToWorldTransform();
    const Mat4 underForeign = Mat4::createTranslation(0, 1000, 0) * probe->getNodeToParentTransform();
    ASSERT_EQ(probe->transforms.size(), 4u);
    for (size_t i = 0; i < 4; ++i) expectNear(probe->transforms[i], i % 2 ? underForeign : underParent);
    EXPECT_NEAR(probe->transforms[0].m[12], 10.0f, 1e-4f);
    EXPECT_NEAR(probe->transforms[1].m[13], 1005.0f, 1e-4f);
    EXPECT_TRUE(probe->flags[2] & FLAGS_TRANSFORM_DIRTY);

    // A parentless holder drawn twice under the same matrix keeps it.
    RefPtr<DrawProbe> holder(DrawProbe::create());
    const Mat4 at = Mat4::createTranslation(3, 4, 0);
    holder->visit(director->getRenderer(), at, 0);
    holder->visit(director->getRenderer(), at, 0);
    EXPECT_EQ(holder->transforms, (std::vector<Mat4>{at, at}));
    EXPECT_FALSE(holder->flags[1] & FLAGS_TRANSFORM_DIRTY);
}

// Plain nodes (of class Node itself) visited as children keep their
// transform in its 2D form and hand out the matrices on request: these must
// follow every change made between frames, read before it or not.
class PlainChildTransform : public DirectorTest, public testing::WithParamInterface<PropertyCase> {};

TEST_P(PlainChildTransform, AChangeBetweenFramesGivesTheMatricesOfANodeBuiltWithIt) {
    for (const bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "matrices read before the change" : "matrices not read before the change");
        director->reset();
        auto* scene = Scene::create();
        auto* child = Node::create();
        baseSetup(child);
        scene->addChild(child);
        director->runWithScene(scene);
        director->step(0);
        if (readBefore) child->getParentToNodeTransform();
        GetParam().change(child);
        director->step(0);
        EXPECT_FALSE(child->hasTransformChangedSinceLastVisit());
        expectMatricesOfANodeBuiltWith(child, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PlainChildTransform, testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformCacheTest, APlainNodeThatMovedWithoutChildrenPassesItsCurrentModelViewToANewChild) {
    auto* scene = Scene::create();
    auto* plain = Node::create();
    scene->addChild(plain);
    plain->setRotation(90);
    director->runWithScene(scene);
    director->step(0);
    plain->setPosition(40, 10); // visited without children: nothing draws under it
    director->step(0);

    auto* probe = DrawProbe::create();
    probe->setPosition(5, 0);
    plain->addChild(probe);
    director->step(0);
    ASSERT_EQ(probe->transforms.size(), 1u);
    expectNear(probe->transforms[0], probe->getNodeToWorldTransform());
    EXPECT_NEAR(probe->transforms[0].m[12], 40.0f, 1e-4f);
    EXPECT_NEAR(probe->transforms[0].m[13], 5.0f, 1e-4f);

    plain->setPosition(0, 0); // now visited with its child
    director->step(0);
    ASSERT_EQ(probe->transforms.size(), 2u);
    expectNear(probe->transforms[1], probe->getNodeToWorldTransform());
    EXPECT_NEAR(probe->transforms[1].m[13], -5.0f, 1e-4f);
}

} // namespace
