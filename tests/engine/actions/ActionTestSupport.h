#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::test {

// A running scene to hang nodes on, driven by manual Director frames.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        _scene = Scene::create();
        director()->runWithScene(_scene);
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static ActionManager* manager() { return director()->getActionManager(); }

    // A node on stage (so its actions run), owned by the scene.
    Node* addNode() {
        Node* node = Node::create();
        _scene->addChild(node);
        return node;
    }
    static void step(float dt) { director()->step(dt); }
    static void steps(const std::vector<float>& dts) {
        for (float dt : dts) step(dt);
    }

    Scene* _scene = nullptr;
};

// An interval that records every t it is updated with.
class ProbeInterval : public ActionInterval {
public:
    static ProbeInterval* create(float duration) {
        auto* probe = new ProbeInterval();
        probe->initWithDuration(duration);
        probe->autorelease();
        return probe;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
    }
    void update(float t) override { times.push_back(t); }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    ProbeInterval* clone() const override { return create(_duration); }
    ProbeInterval* reverse() const override { return create(_duration); }

    int updatesAtOne() const {
        int n = 0;
        for (float t : times) n += t == 1.0f;
        return n;
    }

    std::vector<float> times;
    int starts = 0;
    int stops = 0;
};

// An instant subclass with no clone of its own, counting its updates.
class CountingInstant : public ActionInstant {
public:
    static CountingInstant* create(int* counter) {
        auto* action = new CountingInstant();
        action->_counter = counter;
        action->autorelease();
        return action;
    }
    void update(float) override { ++*_counter; }

private:
    int* _counter = nullptr;
};

} // namespace engine::test
