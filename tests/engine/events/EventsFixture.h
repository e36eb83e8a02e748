#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// A running scene on a headless 480x320 view (no design resolution, so a
// world point (x, y) is the window pixel (x, 320 - y)), and real touches
// driven through the view's entry points in world points.
class EventsTest : public ::testing::Test {
protected:
    static constexpr float kHeight = 320;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        view = engine::GLView::createHeadless(engine::Size(480, kHeight));
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        dispatcher()->removeAllEventListeners();
        scene = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
    }

    static engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }

    void down(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesBegin, id, x, y); }
    void move(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesMove, id, x, y); }
    void up(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesEnd, id, x, y); }
    void cancel(intptr_t id, float x, float y) { send(&engine::GLView::handleTouchesCancel, id, x, y); }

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

    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    engine::RefPtr<engine::GLView> view;
    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> calls;

private:
    void send(void (engine::GLView::*entry)(int, intptr_t[], float[], float[]), intptr_t id, float x, float y) {
        float wy = kHeight - y;
        (view.get()->*entry)(1, &id, &x, &wy);
    }
};
