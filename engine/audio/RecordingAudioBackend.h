#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and writes down every call, for tests. Tracks end only when
// the test calls finish(id).
class RecordingAudioBackend : public AudioBackend {
public:
    struct Op {
        std::string op; // "preload", "play", "volume", "pause", "resume", "stop", "uncache", "uncacheAll"
        std::string path;
        bool loop = false;
        float volume = 0.0f; // effective volume given to the mixer
        int id = -1;
    };

    bool preload(const std::string& fullPath) override;
    bool play(int id, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void pause(int id) override;
    void resume(int id) override;
    void stop(int id) override;
    void uncache(const std::string& fullPath) override;
    void uncacheAll() override;

    // Ends a live track as if its sample had played out.
    void finish(int id);

    const std::vector<Op>& ops() const { return _ops; }
    void clearOps() { _ops.clear(); }
    // The last effective volume given to a live track; -1 when not live.
    float effectiveVolume(int id) const;
    bool isPaused(int id) const;

private:
    struct Track {
        std::string path;
        bool loop = false;
        float volume = 0.0f;
        bool paused = false;
    };

    void record(const std::string& op, int id);

    std::vector<Op> _ops;
    std::map<int, Track> _tracks;
};

} // namespace engine
