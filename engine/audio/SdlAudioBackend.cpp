/*
 * Maps engine track ids to mixer channels and keeps decoded samples by path. play() takes the
 * sample from chunkFor() and a channel from freeChannel(), and records the pair in _idByChannel
 * before the sound starts. When a channel ends, onChannelFinished() removes its pair and queues
 * notifyFinished() for the main thread. _mutex guards that map, while g_activeMutex guards the
 * pointer through which the static callback finds its instance.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char* const kTag = "SdlAudioBackend";
constexpr int kFirstChannels = 16;

std::mutex g_activeMutex;
SdlAudioBackend* g_active = nullptr;

// Scales 0..1 to the mixer's range, so 0.5 gives 64 of 128. A negative result makes Mix_Volume
// only query, leaving the volume unchanged.
int mixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create() {
    {
        std::lock_guard<std::mutex> lock(g_activeMutex);
        if (g_active) {
            log(LOG_ERROR, kTag, "an SDL audio backend is already open");
            return nullptr;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LOG_ERROR, kTag, "SDL audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3); // WAV needs nothing; missing decoders only fail their files
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LOG_ERROR, kTag, "cannot open audio: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kFirstChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(Director::getInstance()->getScheduler()));
    {
        std::lock_guard<std::mutex> lock(g_activeMutex);
        g_active = backend.get();
    }
    Mix_ChannelFinished(&SdlAudioBackend::onChannelFinished);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(Scheduler* scheduler) : _scheduler(scheduler) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The callback and g_active go first, so halting the channels queues no end notices for an
    // object being destroyed. The samples are freed only after the channels that read them have
    // stopped.
    Mix_ChannelFinished(nullptr);
    {
        std::lock_guard<std::mutex> lock(g_activeMutex);
        g_active = nullptr;
    }
    Mix_HaltChannel(-1);
    uncacheAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the mixer's thread (or inside Mix_HaltChannel on the main thread).
void SdlAudioBackend::onChannelFinished(int channel) {
    std::lock_guard<std::mutex> activeLock(g_activeMutex);
    SdlAudioBackend* self = g_active;
    if (!self) return;
    int id = -1;
    {
        std::lock_guard<std::mutex> lock(self->_mutex);
        auto it = self->_idByChannel.find(channel);
        if (it == self->_idByChannel.end()) return; // stopped by the engine
        id = it->second;
        self->_idByChannel.erase(it);
    }
    // The queued function may run after the backend is destroyed. _alive dies with the object, so
    // a failed lock() tells the function not to touch self.
    std::weak_ptr<int> alive = self->_alive;
    self->_scheduler->performFunctionInMainThread([self, alive, id] {
        if (alive.lock()) self->notifyFinished(id);
    });
}

Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& fullPath) {
    auto it = _chunks.find(fullPath);
    if (it != _chunks.end()) return it->second;
    Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.isNull()) {
        log(LOG_ERROR, kTag, "cannot read %s", fullPath.c_str());
        return nullptr;
    }
    // The stream reads the bytes in place, so data must outlive the decoding below. The 1 passed
    // to Mix_LoadWAV_RW makes it close the stream, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(data.getBytes(), static_cast<int>(data.getSize()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        log(LOG_ERROR, kTag, "cannot decode %s: %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    // Only successful loads are stored; a failed path is read again on the next call.
    _chunks[fullPath] = chunk;
    return chunk;
}

int SdlAudioBackend::freeChannel() {
    // No mixer call under _mutex: the mixer's thread holds its own lock
    // when it takes _mutex.
    int count = Mix_AllocateChannels(-1);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (int ch = 0; ch < count; ++ch) {
            // Free means without an entry in the map, so a paused track keeps its channel.
            if (_idByChannel.count(ch) == 0) return ch;
        }
    }
    // With channels 0..15 all taken, this grows the mixer to 32 and returns 16, the first new one.
    Mix_AllocateChannels(count * 2);
    return count;
}

// Searches by value because the map is keyed by channel for the callback. An ended track has no
// entry, so later volume, pause, resume or stop calls for it do nothing.
int SdlAudioBackend::channelOf(int id) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [channel, trackId] : _idByChannel) {
        if (trackId == id) return channel;
    }
    return -1;
}

bool SdlAudioBackend::preload(const std::string& fullPath) { return chunkFor(fullPath) != nullptr; }

bool SdlAudioBackend::play(int id, const std::string& fullPath, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return false;
    int channel = freeChannel();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Must precede Mix_PlayChannel: a very short sample could otherwise end before its entry
        // exists, and its end would go unreported.
        _idByChannel[channel] = id;
    }
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log(LOG_ERROR, kTag, "cannot play %s: %s", fullPath.c_str(), Mix_GetError());
        std::lock_guard<std::mutex> lock(_mutex);
        _idByChannel.erase(channel);
        return false;
    }
    return true;
}

void SdlAudioBackend::setVolume(int id, float volume) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioBackend::pause(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::resume(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::stop(int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Erased before the halt, which runs onChannelFinished() on this thread: finding no entry,
        // it reports no end. The lock is released first because the callback takes the same
        // non-recursive mutex.
        _idByChannel.erase(channel);
    }
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::uncache(const std::string& fullPath) {
    auto it = _chunks.find(fullPath);
    if (it == _chunks.end()) return;
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlAudioBackend::uncacheAll() {
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    _chunks.clear();
}

} // namespace engine
