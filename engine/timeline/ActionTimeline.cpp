/*
 * Drives a set of key-frame timelines from one clock, _time, which step() advances and turns into
 * a frame number. The goto methods set the clock directly, raise _generation, make the timelines
 * enter their key frames again and walk them to the new frame; play() only looks up a range for
 * them. When step() reaches the end frame, finishPass shows it, calls the listener, and then wraps
 * or stops. Listeners run inside these walks and may jump, so code that continues after them first
 * compares _generation with the value it took before.
 */
#include "engine/timeline/ActionTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine::timeline {
namespace {

constexpr const char* kTag = "ActionTimeline";

// The time a frame starts at, as the float product the getters report.
double timeOfFrame(int frame) {
    // Multiplied in float and only then widened, so getCurrentTime() after a jump equals a
    // caller's own frame × getFrameInterval() bit for bit; a double product could differ in the
    // last digits.
    return static_cast<double>(static_cast<float>(frame) * ActionTimeline::getFrameInterval());
}

} // namespace

ActionTimeline* ActionTimeline::create() {
    return createAutoreleased<ActionTimeline>([](ActionTimeline& action) { return action.init(); });
}

bool ActionTimeline::init() { return true; }

ActionTimeline::~ActionTimeline() {
    // Others may still hold references to these timelines, so their back pointers must not outlive
    // the action.
    for (Timeline* timeline : _timelines) timeline->setActionTimeline(nullptr);
}

// --- playing ------------------------------------------------------------

void ActionTimeline::gotoFrameAndPlay(int startIndex) { gotoFrameAndPlay(startIndex, true); }

// The end is the duration at the time of this call; a later setDuration does not move it.
void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) {
    gotoFrameAndPlay(startIndex, _duration, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop) {
    // Clamped in this order because each result bounds the next, and std::clamp needs low <= high.
    // With duration 60, a request of 50..80 from 20 becomes 50..60 from 50. A negative duration
    // counts as 0.
    int start = std::clamp(startIndex, 0, std::max(_duration, 0));
    int end = std::clamp(endIndex, start, std::max(_duration, start));
    int current = std::clamp(currentFrameIndex, start, end);
    if (start != startIndex || end != endIndex || current != currentFrameIndex) {
        log(LOG_WARN, kTag, "gotoFrameAndPlay(%d, %d, %d): playing %d..%d from %d (duration %d)", startIndex, endIndex,
            currentFrameIndex, start, end, current, _duration);
    }
    // Range and _playing are set before the timelines move, because EventFrame::onEnter reads them
    // to decide whether to report its event.
    _startFrame = start;
    _endFrame = end;
    _currentFrame = current;
    _loop = loop;
    _playing = true;
    _time = timeOfFrame(current);
    // Raised before stepTimelines takes its copy: walks already under way see a change and stop,
    // while the new one runs on.
    ++_generation;
    resetKeyFrames();
    stepTimelines(current);
}

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
    int frame = std::clamp(frameIndex, 0, std::max(_duration, 0));
    if (frame != frameIndex) {
        log(LOG_WARN, kTag, "gotoFrameAndPause(%d): showing frame %d (duration %d)", frameIndex, frame, _duration);
    }
    // Cleared before the walk so that event frames entered by it stay silent. The start and end
    // frames are kept, so resume() carries on toward the old end.
    _playing = false;
    _currentFrame = frame;
    _time = timeOfFrame(frame);
    ++_generation;
    resetKeyFrames();
    stepTimelines(frame);
}

void ActionTimeline::play(const std::string& animationName, bool loop) {
    auto it = _animationInfos.find(animationName);
    if (it == _animationInfos.end()) {
        log(LOG_INFO, kTag, "play: no animation named \"%s\"", animationName.c_str());
        return;
    }
    const AnimationInfo& info = it->second;
    // A range beyond the duration is shortened there, with a log line.
    gotoFrameAndPlay(info.startIndex, info.endIndex, info.startIndex, loop);
}

void ActionTimeline::step(float dt) {
    if (!_playing) return;
    double advance = static_cast<double>(dt) * _timeSpeed;
    // A NaN or infinite advance would stay in _time for every later step, so such a step is
    // skipped.
    if (!std::isfinite(advance)) return;
    RefPtr<ActionTimeline> self = this; // listeners may release the last other reference
    unsigned generation = _generation;
    // With a negative speed the time runs backward; the lower bound holds it at the start frame.
    _time = std::max(_time + advance, timeOfFrame(_startFrame));
    int frame = frameAtTime(_time);
    if (frame < _endFrame) {
        _currentFrame = frame;
        stepTimelines(frame);
        return;
    }
    finishPass(generation);
}

// Takes the generation step() saw before moving anything. The end frame is shown first, so the
// last-frame listener finds the nodes in their final state.
void ActionTimeline::finishPass(unsigned generation) {
    _currentFrame = _endFrame;
    stepTimelines(_endFrame);
    // A listener that played or jumped has the last word; one that paused
    // keeps the action at its end frame.
    if (generation != _generation) return;
    if (_lastFrameListener) {
        // Called through a copy, since the listener may replace or clear _lastFrameListener while
        // it runs.
        auto listener = _lastFrameListener;
        listener();
        if (generation != _generation) return;
    }
    double endTime = timeOfFrame(_endFrame);
    if (!_loop || !_playing) {
        _playing = false;
        _time = endTime;
        return;
    }
    double startTime = timeOfFrame(_startFrame);
    double range = endTime - startTime;
    // Time past the end carries into the next pass. For 0..10 at 0.2 s, about 0.033 s is left
    // over, so the pass begins at frame 2. fmod drops whole passes skipped by a long step, which
    // get no listener call of their own. The lower bound of 0 is needed because frameAtTime may
    // report the end frame slightly early.
    double overflow = std::max(_time - endTime, 0.0);
    _time = startTime + (range > 0.0 ? std::fmod(overflow, range) : 0.0);
    _currentFrame = std::min(frameAtTime(_time), _endFrame);
    resetKeyFrames();
    stepTimelines(_currentFrame);
}

// A summed time of 0.0999999 gives 5.999994, which the allowance lifts to frame 6 instead of 5.
int ActionTimeline::frameAtTime(double time) {
    // The small allowance absorbs the rounding of summed frame times.
    double frame = std::floor(time * 60.0 + 1e-4);
    // The negated test also catches NaN. Both limits come before the cast because converting an
    // out-of-range double to int is undefined.
    if (!(frame > static_cast<double>(INT_MIN))) return INT_MIN;
    if (frame >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(frame);
}

void ActionTimeline::resetKeyFrames() {
    for (Timeline* timeline : _timelines) timeline->resetKeyFrame();
}

void ActionTimeline::stepTimelines(int frameIndex) {
    // Listeners may jump again from inside this walk: the newer jump has
    // already moved every timeline, and a listener that keeps jumping back
    // onto its own frame is cut off instead of exhausting the stack.
    if (_stepDepth >= kMaxStepDepth) {
        log(LOG_ERROR, kTag, "frame listeners keep restarting the timeline at frame %d; stopped", frameIndex);
        _playing = false;
        return;
    }
    unsigned generation = _generation;
    ++_stepDepth;
    Vector<Timeline*> timelines = _timelines; // listeners may add or remove timelines meanwhile
    for (Timeline* timeline : timelines) {
        if (generation != _generation) break;
        if (timeline->getNode()) timeline->stepToFrame(frameIndex);
    }
    --_stepDepth;
}

// --- timelines ----------------------------------------------------------

void ActionTimeline::addTimeline(Timeline* timeline) {
    if (!timeline || _timelines.contains(timeline)) return;
    if (ActionTimeline* owner = timeline->getActionTimeline()) owner->removeTimeline(timeline);
    _timelines.pushBack(timeline);
    _timelinesByTag[timeline->getActionTag()].pushBack(timeline);
    timeline->setActionTimeline(this);
}

void ActionTimeline::removeTimeline(Timeline* timeline) {
    if (!timeline || !_timelines.contains(timeline)) return;
    // The two erasures may drop the last references, and the timeline is still used at the end.
    RefPtr<Timeline> keep = timeline;
    _timelines.eraseObject(timeline);
    // Searches the lists by content, so removal does not depend on the timeline still having the
    // tag it was filed under.
    for (auto it = _timelinesByTag.begin(); it != _timelinesByTag.end(); ++it) {
        if (!it->second.contains(timeline)) continue;
        it->second.eraseObject(timeline);
        // Dropping the empty list keeps getTimelineMap() free of tags without timelines. The erase
        // invalidates the iterator, so the loop must end here.
        if (it->second.empty()) _timelinesByTag.erase(it);
        break;
    }
    timeline->setActionTimeline(nullptr);
}

const Vector<Timeline*>& ActionTimeline::getTimelinesByActionTag(int actionTag) const {
    static const Vector<Timeline*> kNone;
    auto it = _timelinesByTag.find(actionTag);
    return it == _timelinesByTag.end() ? kNone : it->second;
}

// --- animation infos ----------------------------------------------------

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) { _animationInfos[info.name] = info; }

void ActionTimeline::removeAnimationInfo(const std::string& name) { _animationInfos.erase(name); }

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const { return _animationInfos.count(name) != 0; }

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    auto it = _animationInfos.find(name);
    return it == _animationInfos.end() ? AnimationInfo{} : it->second;
}

// --- listeners ----------------------------------------------------------

void ActionTimeline::emitFrameEvent(Frame* frame) {
    if (!_frameEventListener) return;
    auto listener = _frameEventListener; // the listener may replace itself
    listener(frame);
}

// --- Action -------------------------------------------------------------

ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create();
    if (copy) copyTimelineDataTo(copy);
    return copy;
}

// Range, loop flag and clock are not copied, so a fresh copy stands stopped at frame 0. Walking
// the tag map groups the clones: timelines added with tags 7, 3, 7 are cloned in the order 3, 7,
// 7.
void ActionTimeline::copyTimelineDataTo(ActionTimeline* copy) const {
    copy->_duration = _duration;
    copy->_timeSpeed = _timeSpeed;
    for (const auto& entry : _timelinesByTag) {
        for (Timeline* timeline : entry.second) copy->addTimeline(timeline->clone());
    }
    copy->_animationInfos = _animationInfos;
}

void ActionTimeline::startWithTarget(Node* target) { Action::startWithTarget(target); }

} // namespace engine::timeline
