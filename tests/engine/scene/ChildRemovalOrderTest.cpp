#include <functional>
#include <initializer_list>

#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"

using namespace engine;
using namespace scene_test;

namespace {

// A quiet recording node whose draw runs a hook once, after noting itself.
class HookedNode : public RecordingNode {
public:
    static HookedNode* make(const std::string& name, Journal* journal) {
        auto* node = makeRecording<HookedNode>(name, journal);
        node->recordHooks = false;
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        RecordingNode::draw(renderer, transform, flags);
        if (hook) std::exchange(hook, nullptr)();
    }
    std::function<void()> hook;
};

class ChildRemovalOrderTest : public DirectorTest {
protected:
    // A running scene with a parent of five children c0..c4 at z 0.
    void SetUp() override {
        DirectorTest::SetUp();
        auto* scene = Scene::create();
        parent = HookedNode::make("p", &journal);
        scene->addChild(parent);
        for (int i = 0; i < 5; ++i) {
            children[i] = HookedNode::make("c" + std::to_string(i), &journal);
            parent->addChild(children[i]);
        }
        director->runWithScene(scene);
    }
    Journal frame() {
        journal.clear();
        director->step(0.0f);
        return journal;
    }

    HookedNode* parent = nullptr;
    HookedNode* children[5] = {};
};

TEST_F(ChildRemovalOrderTest, AChildRemovingItselfWhileDrawnLetsItsNextSiblingSlideIntoItsPlace) {
    children[1]->hook = [&] { children[1]->removeFromParent(); };
    // The visit goes on at the next index, where c3 now is: c2 waits a frame.
    EXPECT_EQ(frame(), (Journal{"p:draw", "c0:draw", "c1:draw", "c3:draw", "c4:draw"}));
    EXPECT_EQ(frame(), (Journal{"p:draw", "c0:draw", "c2:draw", "c3:draw", "c4:draw"}));
}

TEST_F(ChildRemovalOrderTest, RemovingAnEarlierSiblingWhileDrawnShiftsTheRest) {
    children[2]->hook = [&] { parent->removeChild(children[0]); };
    EXPECT_EQ(frame(), (Journal{"p:draw", "c0:draw", "c1:draw", "c2:draw", "c4:draw"}));
    EXPECT_EQ(frame(), (Journal{"p:draw", "c1:draw", "c2:draw", "c3:draw", "c4:draw"}));
}

TEST_F(ChildRemovalOrderTest, RemovingALaterSiblingWhileDrawnSkipsIt) {
    children[1]->hook = [&] { parent->removeChild(children[3]); };
    EXPECT_EQ(frame(), (Journal{"p:draw", "c0:draw", "c1:draw", "c2:draw", "c4:draw"}));
}

TEST_F(ChildRemovalOrderTest, ChildrenRemovedBetweenFramesLeaveTheOthersInOrder) {
    RefPtr<Node> removed(children[3]); // kept alive to be removed again below
    parent->removeChild(children[3]);
    parent->removeChild(children[0]);
    parent->removeChild(children[4]);
    EXPECT_EQ(frame(), (Journal{"p:draw", "c1:draw", "c2:draw"}));
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildren().at(0), children[1]);
    EXPECT_EQ(parent->getChildren().at(1), children[2]);
    parent->removeChild(removed); // no longer a child: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(ChildRemovalOrderTest, RemovingAllChildrenWhileOneIsDrawnEndsTheVisit) {
    children[1]->hook = [&] { parent->removeAllChildren(); };
    EXPECT_EQ(frame(), (Journal{"p:draw", "c0:draw", "c1:draw"}));
    EXPECT_EQ(frame(), (Journal{"p:draw"}));
}

// Plain nodes (of class Node itself) draw nothing and are visited without
// the matrix stack; between drawn siblings they keep their places, and
// removals made while a sibling draws take effect in the same walk.
TEST_F(ChildRemovalOrderTest, PlainSiblingsAreVisitedInTheirPlacesAndNotOnceRemoved) {
    parent->removeAllChildren();
    // p's children in order: d0, a, d1, b, c, d2, with a, b and c plain.
    HookedNode* drawn[3];
    RefPtr<Node> a(Node::create()), b(Node::create()), c(Node::create());
    for (int i = 0; i < 3; ++i) drawn[i] = HookedNode::make("d" + std::to_string(i), &journal);
    for (Node* child : std::initializer_list<Node*>{drawn[0], a.get(), drawn[1], b.get(), c.get(), drawn[2]}) {
        parent->addChild(child);
    }
    frame();
    for (Node* plain : {a.get(), b.get(), c.get()}) plain->setPosition(1, 1);
    // A removed node's transform counts as changed, so a's visit is seen
    // from d1's draw, before d1 removes it.
    bool aVisitedBeforeD1 = false;
    drawn[0]->hook = [&] { parent->removeChild(b.get()); };
    drawn[1]->hook = [&] {
        aVisitedBeforeD1 = !a->hasTransformChangedSinceLastVisit();
        parent->removeChild(a.get());
    };
    // After d1 removed a, the walk goes on at the next index, where d2 now
    // is: c waits a frame, b is gone.
    EXPECT_EQ(frame(), (Journal{"p:draw", "d0:draw", "d1:draw", "d2:draw"}));
    EXPECT_TRUE(aVisitedBeforeD1);
    EXPECT_TRUE(b->hasTransformChangedSinceLastVisit());
    EXPECT_TRUE(c->hasTransformChangedSinceLastVisit());
    EXPECT_EQ(frame(), (Journal{"p:draw", "d0:draw", "d1:draw", "d2:draw"}));
    EXPECT_FALSE(c->hasTransformChangedSinceLastVisit());
    EXPECT_TRUE(b->hasTransformChangedSinceLastVisit());
}

} // namespace
