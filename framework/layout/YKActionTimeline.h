#pragma once

#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/json/Json.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/EventFrame.h"
#include "engine/timeline/PropertyFrames.h"
#include "engine/timeline/TextureFrame.h"
#include "engine/timeline/Timeline.h"

class YKInnerActionFrame;

// The timeline animation of a 2.x layout, read from its "Content" object.
// On start it binds its timelines to nodes: every timeline to the animation
// target when one is set, otherwise each timeline to the descendant of the
// started node that carries its action tag (a nested layout is visited
// itself, not its inside). It is done when a play ends without looping, so
// the action manager lets go of it. Main thread only.
class YKActionTimeline : public engine::timeline::ActionTimeline {
public:
    static YKActionTimeline* create();
    // Null when the content has no "Animation" or its "Duration" is below 1.
    static YKActionTimeline* createActionTimeline(const engine::json::Item* content);

    // --- readers of the file format ----------------------------------------
    static engine::timeline::Timeline* readTimeline(const engine::json::Item* entry);
    static engine::timeline::VisibleFrame* readVisibleFrame(const engine::json::Item* entry);
    static engine::timeline::PositionFrame* readPositionFrame(const engine::json::Item* entry);
    static engine::timeline::ScaleFrame* readScaleFrame(const engine::json::Item* entry);
    static engine::timeline::RotationSkewFrame* readRotationSkewFrame(const engine::json::Item* entry);
    static engine::timeline::ColorFrame* readColorFrame(const engine::json::Item* entry);
    static engine::timeline::EventFrame* readEventFrame(const engine::json::Item* entry);
    static engine::timeline::TextureFrame* readTextureFrame(const engine::json::Item* entry);
    static engine::timeline::AlphaFrame* readAlphaFrame(const engine::json::Item* entry);
    static engine::timeline::AnchorPointFrame* readAnchorPointFrame(const engine::json::Item* entry);
    static engine::timeline::ZOrderFrame* readZOrderFrame(const engine::json::Item* entry);
    static YKInnerActionFrame* readInnerActionFrame(const engine::json::Item* entry);
    // Tween type from "EasingData" "Type"; easing points x1, y1, x2, y2, ...
    static void readFrameEasingData(engine::timeline::Frame* frame, const engine::json::Item* entry);

    // --- binding and playing --------------------------------------------------
    // Every timeline acts on node (not retained here); null: bind by action tag.
    void setAnimationTarget(engine::Node* node) { _animationTarget = node; }
    engine::Node* getAnimationTarget() const { return _animationTarget; }
    // Binds the timelines below node and shows the frame, paused.
    void gotoFrame(engine::Node* node, int frameIndex);
    // Seconds: frames / (60 × speed) of the named animation, or of the whole
    // timeline for ""; 0 for a name without animation info.
    float getAnimationDuration(const std::string& name) const;
    // Drops the timelines without key frames in the animation's range, and
    // with trimFrames the key frames outside it; nothing for an unknown name.
    void removeOtherAnimationTimeline(const std::string& name, bool trimFrames);
    // Stops every action of the nodes below node that this action animates.
    void stopAllNodeAction(engine::Node* node);

    // --- position key-frame edits (in place) -----------------------------------
    void setPositionFrameOffset(const engine::Vec2& offset);
    // Only the frames of timelines bound to a node of that name.
    void setPositionFrameOffset(const std::string& nodeName, const engine::Vec2& offset);
    // Adds node's current position to every position frame.
    void setPositionFrameRelative(engine::Node* node);
    // The first position frame of each bound timeline takes its node's position.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(const engine::Vec2& position);
    // The n-th position frame (from 0) of each timeline.
    void setKeyframePosition(int n, const engine::Vec2& position);

    // --- Action -----------------------------------------------------------------
    // Duration, speed, timelines and animation infos; no target, tag or listeners.
    YKActionTimeline* clone() const override;
    bool isDone() const override;
    void startWithTarget(engine::Node* target) override;

    // The action tag a node carries for timelines: its framework tag, or
    // the integer kept in the user data of a plain node.
    static int nodeActionTag(engine::Node* node);
    // Calls visit for the nodes below root: every child in order, going into
    // a child's children unless the child is a layout layer.
    static void walkAnimatedNodes(engine::Node* root, const std::function<void(engine::Node*)>& visit);

protected:
    friend class engine::Creation;
    YKActionTimeline() = default;

private:
    // Calls edit for the position frames of every timeline, counting per timeline.
    void forEachPositionFrame(
        const std::function<void(engine::timeline::Timeline*, engine::timeline::PositionFrame*, int)>& edit);

    engine::Node* _animationTarget = nullptr;
};
