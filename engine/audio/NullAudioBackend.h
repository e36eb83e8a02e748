#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, for headless runs: a track that does not loop ends one
// scheduler tick after it starts (later, when paused in between).
class NullAudioBackend : public AudioBackend {
public:
    bool preload(const std::string& fullPath) override { return true; }
    bool play(int id, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int id, float volume) override {}
    void pause(int id) override;
    void resume(int id) override;
    void stop(int id) override { _tracks.erase(id); }
    void uncache(const std::string& fullPath) override {}
    void uncacheAll() override {}

private:
    struct Track {
        bool loop = false;
        bool paused = false;
        bool endDue = false;
    };

    void scheduleEnd(int id);
    void end(int id);

    std::map<int, Track> _tracks;
    // Lets queued ends notice that the backend was replaced meanwhile.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace engine
