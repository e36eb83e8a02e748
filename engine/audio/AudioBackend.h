#pragma once

#include <functional>
#include <string>

namespace engine {

// What plays the sounds of the AudioEngine. Every sound, music too, is a
// decoded sample on its own mixer channel, addressed by the engine's audio id.
// Volumes given here are effective volumes in [0, 1]. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes the file and keeps it for later plays; false when it cannot.
    virtual bool preload(const std::string& fullPath) = 0;
    // Starts a new track; false when the file cannot be decoded or played.
    virtual bool play(int id, const std::string& fullPath, bool loop, float volume) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void stop(int id) = 0;
    // Forgets a decoded file; the engine has stopped its tracks before.
    virtual void uncache(const std::string& fullPath) = 0;
    virtual void uncacheAll() = 0;

    // Set by the AudioEngine when the backend is installed.
    void setFinishHandler(std::function<void(int id)> handler) { _onFinished = std::move(handler); }

protected:
    // Reports a track that ended by itself. Call on the main thread only.
    void notifyFinished(int id) {
        if (_onFinished) _onFinished(id);
    }

private:
    std::function<void(int)> _onFinished;
};

} // namespace engine
