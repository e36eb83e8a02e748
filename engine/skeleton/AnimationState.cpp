// Tracks, queues, mixing and notifications.
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

void AnimationStateData::setMix(const Animation* from, const Animation* to, float duration) {
    // The pair is ordered, so a mix for A to B says nothing about B to A. A null on either side is
    // ignored, and setting the same pair again replaces its duration.
    if (from && to) _mixes[{from, to}] = duration;
}

bool AnimationStateData::setMix(std::string_view from, std::string_view to, float duration) {
    const Animation* a = _data.findAnimation(from);
    const Animation* b = _data.findAnimation(to);
    if (!a || !b) return false;
    setMix(a, b, duration);
    return true;
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const {
    // A stored 0 still counts as an entry, so one pair can be made to cut hard while defaultMix
    // fades the others.
    auto it = _mixes.find({from, to});
    return it == _mixes.end() ? defaultMix : it->second;
}

namespace {

// Bone values only: slots are neither saved nor blended, so during a cross-fade whatever the
// incoming animation writes to a slot simply replaces the outgoing one's.
struct BonePose {
    float x, y, rotation, scaleX, scaleY, shearX, shearY;
};

// Element i belongs to bone i, which restorePose and mixPose rely on; the bone list must not
// change between saving and using a pose.
void savePose(const Skeleton& skeleton, std::vector<BonePose>& out) {
    out.clear();
    for (const auto& b : skeleton.getBones()) {
        out.push_back({b->x, b->y, b->rotation, b->scaleX, b->scaleY, b->shearX, b->shearY});
    }
}

void restorePose(Skeleton& skeleton, const std::vector<BonePose>& pose) {
    auto& bones = skeleton.getBones();
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& b = *bones[i];
        const BonePose& p = pose[i];
        b.x = p.x;
        b.y = p.y;
        b.rotation = p.rotation;
        b.scaleX = p.scaleX;
        b.scaleY = p.scaleY;
        b.shearX = p.shearX;
        b.shearY = p.shearY;
    }
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// From pose `from` towards the bones' present values by alpha.
void mixPose(Skeleton& skeleton, const std::vector<BonePose>& from, float alpha) {
    auto& bones = skeleton.getBones();
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& b = *bones[i];
        const BonePose& p = from[i];
        // fmod leaves a value between -360 and 360, so one correction gives the short way round.
        // From 170 to -170 the difference is -340, which becomes 20; at alpha 0.5 the bone stands
        // at 180, not at 0.
        float turn = std::fmod(b.rotation - p.rotation, 360.0f);
        if (turn > 180.0f) turn -= 360.0f;
        else if (turn <= -180.0f) turn += 360.0f;
        b.rotation = p.rotation + turn * alpha;
        b.x = lerp(p.x, b.x, alpha);
        b.y = lerp(p.y, b.y, alpha);
        b.scaleX = lerp(p.scaleX, b.scaleX, alpha);
        b.scaleY = lerp(p.scaleY, b.scaleY, alpha);
        b.shearX = lerp(p.shearX, b.shearX, alpha);
        b.shearY = lerp(p.shearY, b.shearY, alpha);
    }
}

bool validTrack(int trackIndex) { return trackIndex >= 0 && trackIndex < AnimationState::kMaxTracks; }

} // namespace

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= int(_tracks.size())) return nullptr;
    return _tracks[size_t(trackIndex)].get();
}

void AnimationState::notify(const std::shared_ptr<TrackEntry>& entry, EventType type, const Event* event,
                            int loopCount) {
    // The event is copied because apply reuses _events for the next track while this notice is
    // still waiting.
    _notices.push_back({entry, type, event ? *event : Event(), loopCount});
}

void AnimationState::deliver() {
    if (_delivering) return; // the outer delivery reaches the new notices too
    _delivering = true;
    // Indexed, with the size read anew each round: a listener that changes tracks appends notices,
    // which may reallocate the vector and must still be delivered in order.
    for (size_t i = 0; i < _notices.size(); ++i) {
        Notice notice = _notices[i]; // listeners may add notices
        // Points into the local copy, so listeners may use the event only during the call.
        const Event* event = notice.type == EventType::Event ? &notice.event : nullptr;
        TrackEntry& entry = *notice.entry;
        if (_listener) _listener(entry.getTrackIndex(), entry, notice.type, event, notice.loopCount);
        if (entry.listener) entry.listener(entry, notice.type, event, notice.loopCount);
    }
    _notices.clear();
    _delivering = false;
}

void AnimationState::retire(std::shared_ptr<TrackEntry> entry) {
    if (entry) _retired.push_back(std::move(entry));
}

// Makes entry current and ends the one before it. It only queues notices; the callers deliver them
// once the tracks are consistent.
void AnimationState::setCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    if (int(_tracks.size()) <= trackIndex) _tracks.resize(size_t(trackIndex) + 1);
    std::shared_ptr<TrackEntry> old = std::move(_tracks[size_t(trackIndex)]);
    entry->_trackIndex = trackIndex;
    if (old) {
        // Queued entries that never started go without notifications.
        for (auto queued = std::move(old->_next); queued; queued = std::move(queued->_next)) retire(queued);
        notify(old, EventType::End);
        // Looked up at the moment of the switch, so it overwrites a mixDuration set on an entry
        // while it was queued.
        entry->mixDuration = _data.getMix(old->_animation, entry->_animation);
        entry->mixTime = 0;
        // Only one level of fading is kept: if old was itself still mixing, its own source is
        // dropped here and no chain of previous entries builds up.
        retire(std::move(old->_previous));
        if (entry->mixDuration > 0) entry->_previous = old;
        retire(old);
    }
    _tracks[size_t(trackIndex)] = entry;
    notify(entry, EventType::Start);
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const Animation* animation, bool loop) {
    if (!animation || !validTrack(trackIndex)) return nullptr;
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->loop = loop;
    setCurrent(trackIndex, entry);
    // Listeners may replace the entry during this call; it is then held in _retired, so the
    // returned pointer is still good until the next update.
    deliver();
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const Animation* animation, bool loop, float delay) {
    if (!animation || !validTrack(trackIndex)) return nullptr;
    TrackEntry* last = getCurrent(trackIndex);
    if (!last) return setAnimation(trackIndex, animation, loop);
    while (last->_next) last = last->_next.get();
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->loop = loop;
    entry->_trackIndex = trackIndex;
    if (delay <= 0) {
        // With a 2 s animation and a 0.5 s mix, a delay of 0 becomes 1.5 and -0.2 becomes 1.3, so
        // the fade ends as the old animation does. For a looping entry this is the end of its
        // first pass.
        delay += last->_animation->getDuration() - _data.getMix(last->_animation, animation);
        if (delay < 0) delay = 0;
    }
    entry->delay = delay;
    last->_next = entry;
    return entry.get();
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= int(_tracks.size())) return;
    // The slot stays in _tracks as null, so the other tracks keep their indices.
    std::shared_ptr<TrackEntry> old = std::move(_tracks[size_t(trackIndex)]);
    if (!old) return;
    for (auto queued = std::move(old->_next); queued; queued = std::move(queued->_next)) retire(queued);
    retire(std::move(old->_previous));
    notify(old, EventType::End);
    retire(old);
    deliver();
}

void AnimationState::clearTracks() {
    const bool wasDelivering = _delivering;
    // With the flag set, the deliver call inside clearTrack returns at once. Listeners therefore
    // run after _tracks is emptied, and animations they start are not wiped by the loop.
    _delivering = true; // one delivery for all tracks
    for (int i = 0; i < int(_tracks.size()); ++i) clearTrack(i);
    _tracks.clear();
    _delivering = wasDelivering;
    deliver();
}

void AnimationState::update(float dt) {
    // An update called from a listener must not free entries that the running delivery may still
    // have handed out.
    if (!_delivering) _retired.clear();
    if (!std::isfinite(dt)) return;
    dt *= timeScale;
    for (int i = 0; i < int(_tracks.size()); ++i) {
        // Holds the entry through this round, since setCurrent moves it out of _tracks.
        std::shared_ptr<TrackEntry> current = _tracks[size_t(i)];
        if (!current) continue;
        current->time += dt * current->timeScale;
        if (TrackEntry* previous = current->_previous.get()) {
            previous->time += dt * previous->timeScale;
            // Mixing follows the state's time scale but not the entry's, and takes the absolute
            // step so that a fade also finishes when playing backwards.
            current->mixTime += std::fabs(dt);
            if (current->mixTime >= current->mixDuration) retire(std::move(current->_previous));
        }
        std::shared_ptr<TrackEntry> next = current->_next;
        // At most one queued entry starts per track and update; a following one that is already
        // due waits for the next update.
        if (next && current->time >= next->delay) {
            const float carried = current->time - next->delay;
            // Unlink first: setCurrent retires everything still queued on the old entry, and would
            // strip the rest of the queue from next.
            current->_next = nullptr;
            setCurrent(i, next);
            // The overshoot is not lost: with delay 2 and current time 2.1, an entry at time scale
            // 2 starts at 0.2.
            next->time = carried * next->timeScale;
        }
    }
    deliver();
}

void AnimationState::applyEntry(Skeleton& skeleton, TrackEntry& entry) {
    TrackEntry* previous = entry._previous.get();
    // The mix fields are public and may have been changed, so they are checked again before the
    // division below.
    if (previous && entry.mixDuration > 0 && entry.mixTime < entry.mixDuration) {
        // Pose both animations over the pose so far and cross-fade the bones.
        std::vector<BonePose> base, from;
        savePose(skeleton, base);
        previous->_animation->apply(skeleton, previous->time, previous->loop);
        savePose(skeleton, from);
        // Bones the incoming animation has no keys for must fade back to the base pose, not stay
        // where the outgoing one put them.
        restorePose(skeleton, base);
        entry._animation->apply(skeleton, entry.time, entry.loop);
        // Alpha is the incoming share: 0.1 s into a 0.4 s mix gives 0.25.
        mixPose(skeleton, from, entry.mixTime / entry.mixDuration);
        return;
    }
    entry._animation->apply(skeleton, entry.time, entry.loop);
}

void AnimationState::collectCompletion(const std::shared_ptr<TrackEntry>& entry) {
    const float last = entry->_lastTime, now = entry->time;
    const float duration = entry->_animation->getDuration();
    if (last == now || !std::isfinite(now)) return;
    const bool forward = now > last;
    if (!entry->loop || duration <= 0) {
        // Fires only on the step that crosses the end, or the start when going backwards. With
        // duration 2, going from 1.9 to 2.1 completes; going on to 2.3 does not.
        const bool done = forward ? (last < duration && now >= duration) : (last > 0 && now <= 0);
        if (done) notify(entry, EventType::Complete, nullptr, 1);
        return;
    }
    // The initial _lastTime of -1 would count as pass -1 and report a completion on the first
    // apply, hence the floor at 0.
    const double lastPass = std::floor(std::fmax(double(last), 0.0) / duration);
    const double nowPass = std::floor(double(now) / duration);
    if (forward ? nowPass > lastPass : nowPass < lastPass) {
        // One notice covers the whole step, however many passes it spans. With duration 2, going
        // from 3.9 to 4.1 moves from pass 1 to 2 and reports 2. The cap keeps the conversion to
        // int in range.
        notify(entry, EventType::Complete, nullptr, int(std::fmin(std::fabs(nowPass), 1e9)));
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    // Starting from the setup pose keeps bones that no track animates from holding last frame's
    // values.
    skeleton.setBonesToSetupPose();
    for (size_t i = 0; i < _tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = _tracks[i];
        if (!entry) continue;
        applyEntry(skeleton, *entry);
        _events.clear();
        // Only the current entry is asked for events; one that is fading out stays silent.
        entry->_animation->collectEvents(entry->_lastTime, entry->time, entry->loop, _events);
        for (const Event& event : _events) notify(entry, EventType::Event, &event);
        collectCompletion(entry);
        // Must follow both collecting steps, which compare the old _lastTime with the present
        // time.
        entry->_lastTime = entry->time;
    }
    deliver();
}

} // namespace engine::skeleton
