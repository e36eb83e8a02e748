#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The process-wide sound player (static, main thread only).
//
// Every track keeps its own volume; what it sounds at is own × the global
// effects factor, unless the call that set it asked to ignore the factor.
// Ids start at 1; -1 means "no track" (a missing file, a failed decode).
// A track that finished, was stopped or never existed reads state ERROR.
class AudioEngine {
public:
    enum AudioState : int { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };
    static constexpr int INVALID_AUDIO_ID = -1;

    using FinishCallback = std::function<void(int id, const std::string& path)>;
    using PreloadCallback = std::function<void(bool ok)>;

    // Plays a file found through FileUtils; the id, or -1.
    static int play2d(const std::string& path, bool loop = false, float volume = 1.0f, bool ignoreGlobal = false);

    static void setVolume(int id, float volume, bool ignoreGlobal = false);
    // The track's own volume, without the global factor; 0 for an unknown id.
    static float getVolume(int id);
    static AudioState getState(int id);
    static bool isLoop(int id);

    static void pause(int id);
    static void pauseAll();
    static void resume(int id);
    static void resumeAll();
    static void stop(int id);
    static void stopAll();

    // Called on the main thread when the track ends by itself (not on stop).
    static void setFinishCallback(int id, FinishCallback callback);

    // Decodes the file now; the callback follows at the next scheduler tick.
    static void preload(const std::string& path, PreloadCallback callback = nullptr);
    // Stops the file's tracks and forgets its decoded sample.
    static void uncache(const std::string& path);
    static void uncacheAll();

    // The global effects factor, clamped to [0, 1]; 1 at start.
    // setAllVolume also gives every track but exceptId (-1: none) own × v.
    static void setAllVolume(float v, int exceptId = INVALID_AUDIO_ID);
    // Sets the factor only; tracks keep the volume they have.
    static void setAllVolumeValue(float v);
    static float getAllVolume();

    static void stopAllExcept(int id);
    static void stopAllExcept(const std::vector<int>& ids);
    static void pauseAllExcept(int id);
    static void resumeAllExcept(int id);

    // Ids of the live tracks, in start order.
    static std::vector<int> getPlayingIds();

    // Installs a backend (null: the silent one); stops every track first.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // Stops everything, drops the backend and starts over (ids from 1, factor 1).
    static void end();
};

} // namespace engine
