#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Scheduler;

// Plays through SDL2_mixer: each file is decoded once into a sample (read
// through FileUtils) and each track gets its own mixer channel. Ends reported
// by the mixer's thread reach the engine through the main-thread queue.
// One instance at a time.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (and a log line) when it cannot.
    static std::unique_ptr<SdlAudioBackend> create();
    ~SdlAudioBackend() override;

    bool preload(const std::string& fullPath) override;
    bool play(int id, const std::string& fullPath, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void pause(int id) override;
    void resume(int id) override;
    void stop(int id) override;
    void uncache(const std::string& fullPath) override;
    void uncacheAll() override;

private:
    explicit SdlAudioBackend(Scheduler* scheduler);
    static void onChannelFinished(int channel);

    Mix_Chunk* chunkFor(const std::string& fullPath);
    int freeChannel();
    // The channel of a live track, -1 when none.
    int channelOf(int id) const;

    Scheduler* _scheduler;
    std::map<std::string, Mix_Chunk*> _chunks;
    // Written on the main thread, read by the mixer's thread.
    mutable std::mutex _mutex;
    std::map<int, int> _idByChannel;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace engine
