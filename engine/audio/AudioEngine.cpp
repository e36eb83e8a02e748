/*
 * Keeps the book of live tracks and passes requests on to a replaceable backend that plays them.
 * play2d finds the file, starts it under a fresh id and enters it in the track map, where later
 * calls look it up; an id without an entry is ignored or answered with a default. An entry leaves
 * the map through a stop or through the backend's finish report, and the latter alone runs the
 * finish callback. All of it shares one state, set up on first use.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <map>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char* const kTag = "AudioEngine";

struct Track {
    std::string path;
    std::string fullPath;
    bool loop = false;
    float ownVolume = 1.0f;
    AudioEngine::AudioState state = AudioEngine::PLAYING;
    AudioEngine::FinishCallback onFinish;
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::map<int, Track> tracks; // by id, so in start order
    int nextId = 1;
    float factor = 1.0f;
};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void onBackendFinished(int id);

// Installs the silent backend on first use, so callers can use the backend without a null check.
State& state() {
    static State s;
    if (!s.backend) {
        s.backend = std::make_unique<NullAudioBackend>();
        s.backend->setFinishHandler(onBackendFinished);
    }
    return s;
}

Track* findTrack(int id) {
    auto& tracks = state().tracks;
    auto it = tracks.find(id);
    return it == tracks.end() ? nullptr : &it->second;
}

void onBackendFinished(int id) {
    auto& tracks = state().tracks;
    auto it = tracks.find(id);
    if (it == tracks.end()) return;
    // Taken out of the map before the callback runs, so that the callback may start or stop tracks
    // and already reads this id as ERROR.
    Track track = std::move(it->second);
    tracks.erase(it);
    if (track.onFinish) track.onFinish(id, track.path);
}

// Returns a copy of the ids, because stop erases from the map and would break a loop running over
// it.
std::vector<int> idsExcept(const std::vector<int>& kept) {
    std::vector<int> ids;
    for (const auto& [id, track] : state().tracks) {
        if (std::find(kept.begin(), kept.end(), id) == kept.end()) ids.push_back(id);
    }
    return ids;
}

std::string resolve(const std::string& path) {
    if (path.empty()) return {};
    return FileUtils::getInstance()->fullPathForFilename(path);
}

} // namespace

int AudioEngine::play2d(const std::string& path, bool loop, float volume, bool ignoreGlobal) {
    State& s = state();
    std::string fullPath = resolve(path);
    if (fullPath.empty()) {
        log(LOG_ERROR, kTag, "play2d: file not found: %s", path.c_str());
        return INVALID_AUDIO_ID;
    }
    float own = clamp01(volume);
    int id = s.nextId;
    // The backend is given the product: 0.5 at a factor of 0.5 plays at 0.25. The track is entered
    // after this call, so an end reported from inside it would find no entry and be dropped.
    if (!s.backend->play(id, fullPath, loop, ignoreGlobal ? own : own * s.factor)) {
        log(LOG_ERROR, kTag, "play2d: cannot play %s", path.c_str());
        return INVALID_AUDIO_ID;
    }
    ++s.nextId;
    Track& track = s.tracks[id];
    track.path = path;
    track.fullPath = std::move(fullPath);
    track.loop = loop;
    track.ownVolume = own;
    return id;
}

void AudioEngine::setVolume(int id, float volume, bool ignoreGlobal) {
    Track* track = findTrack(id);
    if (!track) return;
    track->ownVolume = clamp01(volume);
    // ignoreGlobal is not remembered: a later setAllVolume applies the factor to this track too,
    // unless it is the excepted one.
    state().backend->setVolume(id, ignoreGlobal ? track->ownVolume : track->ownVolume * state().factor);
}

float AudioEngine::getVolume(int id) {
    Track* track = findTrack(id);
    return track ? track->ownVolume : 0.0f;
}

AudioEngine::AudioState AudioEngine::getState(int id) {
    Track* track = findTrack(id);
    return track ? track->state : ERROR;
}

bool AudioEngine::isLoop(int id) {
    Track* track = findTrack(id);
    return track && track->loop;
}

void AudioEngine::pause(int id) {
    Track* track = findTrack(id);
    if (!track || track->state == PAUSED) return;
    track->state = PAUSED;
    state().backend->pause(id);
}

void AudioEngine::pauseAll() {
    for (int id : idsExcept({})) pause(id);
}

void AudioEngine::resume(int id) {
    Track* track = findTrack(id);
    if (!track || track->state != PAUSED) return;
    track->state = PLAYING;
    state().backend->resume(id);
}

void AudioEngine::resumeAll() {
    for (int id : idsExcept({})) resume(id);
}

void AudioEngine::stop(int id) {
    auto& tracks = state().tracks;
    auto it = tracks.find(id);
    if (it == tracks.end()) return;
    // Erased first, so a finish report sent while the backend is stopping the track finds no entry
    // and runs no callback.
    tracks.erase(it);
    state().backend->stop(id);
}

void AudioEngine::stopAll() {
    for (int id : idsExcept({})) stop(id);
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (Track* track = findTrack(id)) track->onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& path, PreloadCallback callback) {
    std::string fullPath = resolve(path);
    bool ok = !fullPath.empty() && state().backend->preload(fullPath);
    if (!ok) log(LOG_ERROR, kTag, "preload: cannot load %s", path.c_str());
    if (callback) {
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [callback = std::move(callback), ok] { callback(ok); });
    }
}

void AudioEngine::uncache(const std::string& path) {
    std::string fullPath = resolve(path);
    if (fullPath.empty()) return;
    std::vector<int> ids;
    for (const auto& [id, track] : state().tracks) {
        // Compared by resolved path, so tracks started under another name that leads to the same
        // file are found too.
        if (track.fullPath == fullPath) ids.push_back(id);
    }
    for (int id : ids) stop(id);
    state().backend->uncache(fullPath);
}

void AudioEngine::uncacheAll() {
    stopAll();
    state().backend->uncacheAll();
}

void AudioEngine::setAllVolume(float v, int exceptId) {
    State& s = state();
    s.factor = clamp01(v);
    for (auto& [id, track] : s.tracks) {
        // Worked out from the own volume, not the last one sent: 0.8 at factor 0.5 gives 0.4, and
        // back at factor 1 gives 0.8 again.
        if (id != exceptId) s.backend->setVolume(id, track.ownVolume * s.factor);
    }
}

void AudioEngine::setAllVolumeValue(float v) { state().factor = clamp01(v); }

float AudioEngine::getAllVolume() { return state().factor; }

void AudioEngine::stopAllExcept(int id) { stopAllExcept(std::vector<int>{id}); }

void AudioEngine::stopAllExcept(const std::vector<int>& ids) {
    for (int id : idsExcept(ids)) stop(id);
}

void AudioEngine::pauseAllExcept(int id) {
    for (int other : idsExcept({id})) pause(other);
}

void AudioEngine::resumeAllExcept(int id) {
    for (int other : idsExcept({id})) resume(other);
}

std::vector<int> AudioEngine::getPlayingIds() { return idsExcept({}); }

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    // The old backend must still be in place here, since it is the one that has to stop its
    // tracks.
    stopAll();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    s.backend->setFinishHandler(onBackendFinished);
}

void AudioEngine::end() {
    setBackend(nullptr);
    // Reset after setBackend has stopped the tracks, so reused ids cannot meet old entries.
    state().nextId = 1;
    state().factor = 1.0f;
}

} // namespace engine
