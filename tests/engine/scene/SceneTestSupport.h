#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProtectedNode.h"
#include "engine/scene/Scene.h"

namespace scene_test {

using Journal = std::vector<std::string>;

// A new autoreleased recording node of type T, initialised and named.
template <class T>
T* makeRecording(const std::string& name, Journal* journal) {
    auto* node = new T();
    node->init();
    node->setName(name);
    node->journal = journal;
    node->autorelease();
    return node;
}

// Records its hooks and draws as "<name>:<event>" into a shared journal.
template <class Base>
class Recording : public Base {
public:
    static Recording* make(const std::string& name, Journal* journal) {
        return makeRecording<Recording>(name, journal);
    }

    void onEnter() override {
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("finish");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }
    void draw(engine::Renderer*, const engine::Mat4& transform, uint32_t) override {
        note("draw");
        lastDrawTransform = transform;
        lastDrawStackTop = engine::Director::getInstance()->getMatrix(engine::MATRIX_STACK_MODELVIEW);
    }

    Journal* journal = nullptr;
    bool recordHooks = true;
    engine::Mat4 lastDrawTransform;
    // The top of the Director's model-view stack during the last draw.
    engine::Mat4 lastDrawStackTop;

private:
    void note(const char* event) {
        if (journal && (recordHooks || std::string(event) == "draw")) journal->push_back(this->getName() + ":" + event);
    }
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;
using RecordingProtectedNode = Recording<engine::ProtectedNode>;

// Each test starts with a clean Director and a 480 x 320 headless view.
class DirectorTest : public testing::Test {
protected:
    void SetUp() override {
        director->reset();
        director->setOpenGLView(engine::GLView::createHeadless(engine::Size(480, 320)));
    }
    void TearDown() override { director->reset(); }

    engine::Director* director = engine::Director::getInstance();
    Journal journal;
};

} // namespace scene_test
