#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Animation.h"

namespace engine::skeleton {

class Skeleton;
class SkeletonData;

enum class EventType { Start, End, Complete, Event };

// Mix (cross-fade) durations per ordered pair of animations.
class AnimationStateData {
public:
    explicit AnimationStateData(const SkeletonData& data) : _data(data) {}
    void setMix(const Animation* from, const Animation* to, float duration);
    // False when either animation is not found.
    bool setMix(std::string_view from, std::string_view to, float duration);
    float getMix(const Animation* from, const Animation* to) const;
    const SkeletonData& getSkeletonData() const { return _data; }
    float defaultMix = 0;

private:
    const SkeletonData& _data;
    std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

// One animation playing (or queued) on a track. Its time is in the
// animation's seconds and runs on past the end; a non-looping animation
// holds its last pose there. An entry stays valid while it is current or
// queued, and until the state's next update after that.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry& entry, EventType type, const Event* event, int loopCount)>;

    const Animation* getAnimation() const { return _animation; }
    int getTrackIndex() const { return _trackIndex; }
    bool loop = false;
    float time = 0;
    float timeScale = 1;
    // Queued entries: the current entry's time at which this one starts.
    float delay = 0;
    float mixTime = 0;
    float mixDuration = 0;
    // The entry this one fades from while mixing, or null.
    TrackEntry* getPrevious() const { return _previous.get(); }
    TrackEntry* getNext() const { return _next.get(); }

    // Heard after the state's listener.
    Listener listener;
    // Whatever the entry's owner keeps with it.
    std::shared_ptr<void> userObject;

private:
    friend class AnimationState;
    const Animation* _animation = nullptr;
    int _trackIndex = 0;
    float _lastTime = -1; // -1: keys at 0 fire on the first apply
    std::shared_ptr<TrackEntry> _previous;
    std::shared_ptr<TrackEntry> _next;
};

// Tracks of animations applied in order (later tracks over earlier ones),
// with queues, mixing, time scales (negative ones play backwards) and
// notifications. Notifications are delivered after the step that caused
// them, so listeners may change the tracks.
class AnimationState {
public:
    using Listener =
        std::function<void(int trackIndex, TrackEntry& entry, EventType type, const Event* event, int loopCount)>;

    explicit AnimationState(const AnimationStateData& data) : _data(data) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void setListener(Listener listener) { _listener = std::move(listener); }

    // Advances every track by dt × timeScale × the entry's time scale and
    // starts queued entries that are due.
    void update(float dt);
    // Poses the skeleton's bones (from the setup pose) and slots, and
    // delivers the events and completions passed since the last apply.
    void apply(Skeleton& skeleton);

    // Replaces the track's animation (mixing from the old one when a mix
    // duration is set) and drops its queue. Null for a null animation.
    TrackEntry* setAnimation(int trackIndex, const Animation* animation, bool loop);
    // Queues after the last entry of the track; a delay <= 0 counts from the
    // end of that entry's animation less the mix. On an empty track the
    // animation starts at once.
    TrackEntry* addAnimation(int trackIndex, const Animation* animation, bool loop, float delay);
    TrackEntry* getCurrent(int trackIndex) const;
    // Number of tracks ever used (some may be empty).
    int getTrackCount() const { return int(_tracks.size()); }
    void clearTrack(int trackIndex);
    void clearTracks();

    float timeScale = 1;
    static constexpr int kMaxTracks = 64;

private:
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        EventType type;
        Event event;
        int loopCount;
    };

    void setCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry);
    void notify(const std::shared_ptr<TrackEntry>& entry, EventType type, const Event* event = nullptr,
                int loopCount = 0);
    void deliver();
    void retire(std::shared_ptr<TrackEntry> entry);
    void applyEntry(Skeleton& skeleton, TrackEntry& entry);
    void collectCompletion(const std::shared_ptr<TrackEntry>& entry);

    const AnimationStateData& _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<Notice> _notices;
    // Entries no longer in use, kept until the next update so that
    // pointers handed out stay valid through the notifications.
    std::vector<std::shared_ptr<TrackEntry>> _retired;
    std::vector<Event> _events;
    Listener _listener;
    bool _delivering = false;
};

} // namespace engine::skeleton
