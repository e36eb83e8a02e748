#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

// A running scene on a headless 480x320 view, with listeners that record
// what they hear.
class EventsTest : public RunningSceneTest {
protected:
    EventsTest() : RunningSceneTest(480, 320) {}

    // A node added to the running scene.
    engine::Node* addNode(engine::Node* parent, int z = 0) {
        engine::Node* node = engine::Node::create();
        (parent ? parent : scene.get())->addChild(node, z);
        return node;
    }

    // A one-by-one listener on node (or at a fixed priority) that records
    // "<name>:began|moved|ended|cancelled" and claims when `claim` is set.
    engine::EventListenerTouchOneByOne* recordTouches(const std::string& name, bool claim, bool swallow,
                                                      engine::Node* node, int fixedPriority = 0) {
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](engine::Touch*, engine::Event*) {
            calls.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + ":cancelled"); };
        bool added = node ? dispatcher()->addEventListenerWithSceneGraphPriority(l, node)
                          : dispatcher()->addEventListenerWithFixedPriority(l, fixedPriority);
        EXPECT_TRUE(added) << name;
        return l;
    }

    // One touch down and up at (1, 1); what the listeners heard.
    std::vector<std::string> tap() {
        down(0, 1, 1);
        up(0, 1, 1);
        return takeCalls();
    }

    // A non-claiming listener on node (or at fixed priority 1) that records
    // "<name>:began" and runs `hook` at its next began.
    engine::EventListenerTouchOneByOne* hooked(const std::string& name, engine::Node* node,
                                               std::function<void()> hook) {
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name, hook = std::move(hook)](engine::Touch*, engine::Event*) mutable {
            calls.push_back(name + ":began");
            if (hook) std::exchange(hook, nullptr)();
            return false;
        };
        if (node) {
            dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        } else {
            dispatcher()->addEventListenerWithFixedPriority(l, 1);
        }
        return l;
    }
};
