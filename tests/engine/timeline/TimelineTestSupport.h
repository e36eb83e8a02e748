/*
 * Gives the timeline tests a fresh scene, a manual clock and short builders for actions, timelines
 * and frames. A test builds an action with these helpers, runs it on _node and calls steps(),
 * which sends time through the shared Director. RecordingFrame stands in for a real frame type and
 * logs what the timeline does to it. Builders return plain pointers, so a test that needs an
 * object beyond its owner's life must keep a reference.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/EventFrame.h"
#include "engine/timeline/InnerActionFrame.h"
#include "engine/timeline/PropertyFrames.h"
#include "engine/timeline/TextureFrame.h"
#include "engine/timeline/Timeline.h"

namespace engine::timeline::test {

// One step of this length at speed 1 advances an action by one frame.
constexpr float kFrame = 1.0f / 60.0f;

// A running scene with one node on stage, driven by manual Director frames.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Director is a singleton, so a scene or action left over from an earlier test would
        // otherwise be stepped along with this one.
        director()->reset();
        _scene = Scene::create();
        director()->runWithScene(_scene);
        _node = Node::create();
        _scene->addChild(_node);
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static void steps(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director()->step(dt);
    }

    // An action of `duration` frames with one timeline of `frames` on node.
    static ActionTimeline* actionWith(int duration, Node* node, const std::vector<Frame*>& frames, int tag = 1) {
        ActionTimeline* action = ActionTimeline::create();
        action->setDuration(duration);
        action->addTimeline(timelineWith(node, frames, tag));
        return action;
    }
    static Timeline* timelineWith(Node* node, const std::vector<Frame*>& frames, int tag = 1) {
        Timeline* timeline = Timeline::create();
        timeline->setActionTag(tag);
        for (Frame* frame : frames) timeline->addFrame(frame);
        // A null node is allowed and leaves the timeline unbound; tests use this to bind it later
        // by action tag.
        timeline->setNode(node);
        return timeline;
    }
    template <class F>
    static F* at(F* frame, int index, bool tween = true, int tweenType = 0) {
        // The index is set before the frame reaches addFrame, which sorts by it.
        frame->setFrameIndex(index);
        frame->setTween(tween);
        frame->setTweenType(tweenType);
        return frame;
    }
    static PositionFrame* positionAt(int index, float x, float y = 0.0f, int tweenType = 0) {
        PositionFrame* frame = at(PositionFrame::create(), index, true, tweenType);
        frame->setPosition({x, y});
        return frame;
    }
    static EventFrame* eventAt(int index, const std::string& name) {
        EventFrame* frame = at(EventFrame::create(), index);
        frame->setEvent(name);
        return frame;
    }

    Scene* _scene = nullptr;
    Node* _node = nullptr;
};

// Records every enter as "index>next@current" and every eased progress applied.
class RecordingFrame : public Frame {
public:
    static RecordingFrame* create(int index, std::vector<std::string>* enters) {
        auto* frame = new RecordingFrame();
        frame->setFrameIndex(index);
        frame->_enters = enters;
        frame->autorelease();
        return frame;
    }
    RecordingFrame* clone() const override {
        // The copy writes to the same enters log as its source, but its applied list is not filled
        // from it.
        RecordingFrame* copy = create(_frameIndex, _enters);
        copy->cloneProperty(this);
        return copy;
    }
    void onEnter(Frame* next, int current) override {
        // A null next means there is no later key frame, as in "20>none@25".
        _enters->push_back(std::to_string(_frameIndex) + ">" + (next ? std::to_string(next->getFrameIndex()) : "none") +
                           "@" + std::to_string(current));
    }
    std::vector<float> applied;

protected:
    void onApply(float eased) override { applied.push_back(eased); }

private:
    // Not owned and not checked for null: the test's vector must outlive every enter.
    std::vector<std::string>* _enters = nullptr;
};

} // namespace engine::timeline::test
