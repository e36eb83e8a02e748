#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"
#include "engine/timeline/Frame.h"
#include "engine/timeline/Timeline.h"

namespace engine::timeline {

// A named range of frames of a timeline action.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

// Plays timelines of key frames on a common frame axis of 60 frames per
// second: each step adds dt × timeSpeed to the current time, and the
// current frame is time × 60. A play runs from the start frame to the end
// frame; at the end frame the last-frame listener is called (once per pass),
// then the action either starts its next pass at the start frame (loop) or
// stops playing and stays at the end frame.
//
// Only the timelines whose node is set are played. The base action binds no
// nodes and is never done (it stays on its node once played to the end, so
// it can be played again); a subclass binds nodes in startWithTarget and may
// override isDone. Main thread only.
class ActionTimeline : public Action {
public:
    static ActionTimeline* create();
    virtual bool init();
    ~ActionTimeline() override;

    // --- playing -----------------------------------------------------
    // Plays from start to the duration (looping, when not given, by default).
    void gotoFrameAndPlay(int startIndex);
    void gotoFrameAndPlay(int startIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    // Plays start..end beginning at currentFrameIndex. Indexes are kept
    // within 0..duration and start <= current <= end (a log line when moved).
    void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    // Shows the frame and stops playing there.
    void gotoFrameAndPause(int frameIndex);
    // Plays the named animation's range; a name without animation info does nothing.
    void play(const std::string& animationName, bool loop);
    void pause() { _playing = false; }
    void resume() { _playing = true; }
    bool isPlaying() const { return _playing; }

    // --- state -------------------------------------------------------
    // Length of the timeline in frames.
    void setDuration(int frames) { _duration = frames; }
    int getDuration() const { return _duration; }
    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    float getTimeSpeed() const { return _timeSpeed; }
    // Seconds since frame 0 (frame = time × 60).
    float getCurrentTime() const { return static_cast<float>(_time); }
    int getCurrentFrame() const { return _currentFrame; }
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    bool isLoop() const { return _loop; }
    // Seconds per frame (1/60); end frame × interval is the time a play ends at exactly.
    static float getFrameInterval() { return kFrameInterval; }

    // --- timelines ---------------------------------------------------
    void addTimeline(Timeline* timeline);
    void removeTimeline(Timeline* timeline);
    const Vector<Timeline*>& getTimelines() const { return _timelines; }
    // The timelines filed under actionTag (empty when none).
    const Vector<Timeline*>& getTimelinesByActionTag(int actionTag) const;
    // Every action tag with its timelines, in ascending tag order.
    const std::map<int, Vector<Timeline*>>& getTimelineMap() const { return _timelinesByTag; }

    // --- animation infos ---------------------------------------------
    // A later info with the same name replaces the earlier one.
    void addAnimationInfo(const AnimationInfo& info);
    void removeAnimationInfo(const std::string& name);
    bool IsAnimationInfoExists(const std::string& name) const;
    // The info of that name; an empty info ("", 0, 0) when there is none.
    AnimationInfo getAnimationInfo(const std::string& name) const;
    const std::map<std::string, AnimationInfo>& getAnimationInfos() const { return _animationInfos; }

    // --- listeners (not copied by clone) -----------------------------
    // Called with each event frame reached during a play.
    void setFrameEventCallFunc(std::function<void(Frame*)> listener) { _frameEventListener = std::move(listener); }
    void clearFrameEventCallFunc() { _frameEventListener = nullptr; }
    // Called when a play reaches its end frame, once per pass.
    void setLastFrameCallFunc(std::function<void()> listener) { _lastFrameListener = std::move(listener); }
    void clearLastFrameCallFunc() { _lastFrameListener = nullptr; }
    // For event frames: calls the frame-event listener.
    void emitFrameEvent(Frame* frame);

    // --- Action ------------------------------------------------------
    // Duration, speed, clones of the timelines (ascending action tag) and the
    // animation infos; no listeners, tag or nodes. Autoreleased.
    ActionTimeline* clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return false; }
    void step(float dt) override;

protected:
    friend class engine::Creation;
    ActionTimeline() = default;

    // What clone copies, into a fresh action (for subclasses' clone).
    void copyTimelineDataTo(ActionTimeline* copy) const;

private:
    static constexpr float kFrameInterval = 1.0f / 60.0f;

    // The frame the time stands at.
    static int frameAtTime(double time);
    // Starts a pass: every timeline enters its key frame again.
    void resetKeyFrames();
    // Moves every timeline with a node to the frame.
    void stepTimelines(int frameIndex);
    // The step that reached the end frame: listener, then the next pass or the stop.
    void finishPass(unsigned generation);

    int _duration = 0;
    float _timeSpeed = 1.0f;
    double _time = 0.0;
    int _currentFrame = 0;
    int _startFrame = 0;
    int _endFrame = 0;
    bool _loop = false;
    bool _playing = false;
    // Changed by every goto and play, so a step notices a listener restarting it.
    unsigned _generation = 0;
    // Nesting of stepTimelines through listeners that jump from inside it.
    static constexpr int kMaxStepDepth = 16;
    int _stepDepth = 0;

    Vector<Timeline*> _timelines;
    std::map<int, Vector<Timeline*>> _timelinesByTag;
    std::map<std::string, AnimationInfo> _animationInfos;
    std::function<void(Frame*)> _frameEventListener;
    std::function<void()> _lastFrameListener;
};

} // namespace engine::timeline
