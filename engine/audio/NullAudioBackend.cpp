/*
 * Simulates playback without sound by queueing an end for a non-looping track as it starts; an end
 * that falls due during a pause is noted and queued again on resume.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace engine {

bool NullAudioBackend::play(int id, const std::string& fullPath, bool loop, float volume) {
    _tracks[id].loop = loop;
    if (!loop) scheduleEnd(id);
    return true;
}

void NullAudioBackend::pause(int id) {
    auto it = _tracks.find(id);
    if (it != _tracks.end()) it->second.paused = true;
}

void NullAudioBackend::resume(int id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    it->second.paused = false;
    if (it->second.endDue) scheduleEnd(id);
}

void NullAudioBackend::scheduleEnd(int id) {
    std::weak_ptr<int> alive = _alive;
    Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive, id] {
        if (alive.lock()) end(id);
    });
}

void NullAudioBackend::end(int id) {
    auto it = _tracks.find(id);
    // A track stopped in the meantime has no entry, so its queued end does nothing.
    if (it == _tracks.end()) return;
    if (it->second.paused) {
        it->second.endDue = true;
        return;
    }
    // Erased before the report, so the handler finds this track already gone.
    _tracks.erase(it);
    notifyFinished(id);
}

} // namespace engine
