/*
 * Stands in for a mixer by keeping a list of operations and a map of live tracks. Calls that name
 * a track are logged with what the map holds for its id, while finish removes a track and reports
 * its end without logging anything. Play and volume changes update the map first, so that the log
 * shows the new values.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

bool RecordingAudioBackend::preload(const std::string& fullPath) {
    _ops.push_back({"preload", fullPath});
    return true;
}

bool RecordingAudioBackend::play(int id, const std::string& fullPath, bool loop, float volume) {
    _tracks[id] = {fullPath, loop, volume, false};
    record("play", id);
    return true;
}

void RecordingAudioBackend::setVolume(int id, float volume) {
    auto it = _tracks.find(id);
    if (it != _tracks.end()) it->second.volume = volume;
    record("volume", id);
}

void RecordingAudioBackend::pause(int id) {
    auto it = _tracks.find(id);
    if (it != _tracks.end()) it->second.paused = true;
    record("pause", id);
}

void RecordingAudioBackend::resume(int id) {
    auto it = _tracks.find(id);
    if (it != _tracks.end()) it->second.paused = false;
    record("resume", id);
}

void RecordingAudioBackend::stop(int id) {
    // Logged before the erase, which would leave the operation without its path and volume.
    record("stop", id);
    _tracks.erase(id);
}

void RecordingAudioBackend::uncache(const std::string& fullPath) { _ops.push_back({"uncache", fullPath}); }

void RecordingAudioBackend::uncacheAll() { _ops.push_back({"uncacheAll", ""}); }

void RecordingAudioBackend::finish(int id) {
    if (_tracks.erase(id) == 0) return;
    notifyFinished(id);
}

float RecordingAudioBackend::effectiveVolume(int id) const {
    auto it = _tracks.find(id);
    return it == _tracks.end() ? -1.0f : it->second.volume;
}

bool RecordingAudioBackend::isPaused(int id) const {
    auto it = _tracks.find(id);
    return it != _tracks.end() && it->second.paused;
}

void RecordingAudioBackend::record(const std::string& op, int id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) {
        // A call for an unknown id is still logged, with an empty path and volume 0, so it does
        // not go unnoticed.
        _ops.push_back({op, "", false, 0.0f, id});
    } else {
        _ops.push_back({op, it->second.path, it->second.loop, it->second.volume, id});
    }
}

} // namespace engine
