#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace engine::timeline {

class ActionTimeline;
class Timeline;

// A key frame of one node property on a timeline's frame axis.
//
// When a timeline reaches a new key frame it calls onEnter, which sets the
// frame's values on the node; between this key frame and the next, apply()
// tweens toward the next frame's values, eased by the frame's tween type
// (engine::ease numbering; -1 is a cubic Bézier through the easing params
// x0, y0 ... x3, y3).
class Frame : public Ref {
public:
    // A fresh copy of the key frame (index, tween settings, values), without
    // node or timeline; autoreleased.
    virtual Frame* clone() const = 0;

    // This key frame became the timeline's current one. nextFrame is the
    // following key frame (null for the last); currentFrameIndex is the frame
    // the timeline stands at (it may lie past this frame's index).
    virtual void onEnter(Frame* nextFrame, int currentFrameIndex) {}
    // Tweens toward the next key frame; percent is the linear progress in
    // [0, 1]. Does nothing when tweening is off.
    void apply(float percent);
    // The eased progress for the linear percent.
    float tweenPercent(float percent) const;

    void setFrameIndex(int index) { _frameIndex = index; }
    int getFrameIndex() const { return _frameIndex; }
    void setTween(bool tween) { _tween = tween; }
    bool isTween() const { return _tween; }
    void setTweenType(int type) { _tweenType = type; }
    int getTweenType() const { return _tweenType; }
    void setEasingParams(const std::vector<float>& params) { _easingParams = params; }
    const std::vector<float>& getEasingParams() const { return _easingParams; }

    // Set by the timeline that holds the frame (its node is kept alive by it).
    void setNode(Node* node) { _node = node; }
    Node* getNode() const { return _node; }
    void setTimeline(Timeline* timeline) { _timeline = timeline; }
    Timeline* getTimeline() const { return _timeline; }
    // The action playing the frame's timeline, or null.
    ActionTimeline* getActionTimeline() const;

protected:
    Frame() = default;

    // Sets the tweened state; eased is the eased progress (may overshoot [0, 1]).
    virtual void onApply(float eased) {}
    // Copies index and tween settings from source (for clone).
    void cloneProperty(const Frame* source);

    int _frameIndex = 0;
    bool _tween = true;
    int _tweenType = 0;
    std::vector<float> _easingParams;
    Node* _node = nullptr;
    Timeline* _timeline = nullptr;
};

} // namespace engine::timeline
