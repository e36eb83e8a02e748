#include "YKUtils.h"
#include "YKUtilsSoundState.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"

using engine::AudioEngine;

namespace {

const char kBGMusicMuteKey[] = "isBGMusicMute";

} // namespace

namespace yk_sound {

int s_bgMusicEffectId = -1;
std::string s_currentBGMusic;
bool s_bgMusicIsPlaying = false;
float s_bgMusicVolume = 1.0f;
int s_bgMusicMute = -1;
int s_effectMute = -1;
std::vector<std::string> s_effectVector;
std::vector<std::string> s_effectKeyVector;
bool s_volume0ToMute = true;

bool readMuteFlag(int& cache, const char* key) {
    if (cache == -1) {
        cache = engine::KeyValueStore::getInstance()->getIntegerForKey(key, 0);
    }
    return cache == 1;
}

bool writeMuteFlag(int& cache, const char* key, bool mute) {
    const int value = mute ? 1 : 0;
    if (value == cache) {
        return false;
    }
    cache = value;
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
    return true;
}

} // namespace yk_sound

using namespace yk_sound;

int YKUtils::playBackgroundMusic(const std::string& path, float volume) {
    if (path == s_currentBGMusic && isValidId(s_bgMusicEffectId) &&
        AudioEngine::getState(s_bgMusicEffectId) != AudioEngine::ERROR) {
        return s_bgMusicEffectId;
    }
    s_currentBGMusic = path;
    s_bgMusicIsPlaying = true;
    s_bgMusicVolume = volume;
    if (isValidId(s_bgMusicEffectId)) {
        AudioEngine::stop(s_bgMusicEffectId);
    }
    s_bgMusicEffectId = AudioEngine::play2d(path, true, getIsBGMusicMute() ? 0.0f : volume, true);
    return s_bgMusicEffectId;
}

void YKUtils::stopBackgroundMusic() {
    if (isValidId(s_bgMusicEffectId)) {
        AudioEngine::stop(s_bgMusicEffectId);
    }
    s_bgMusicEffectId = -1;
    s_bgMusicIsPlaying = false;
    s_currentBGMusic.clear();
}

void YKUtils::setBackgroundMusicVolume(float volume) {
    s_bgMusicVolume = volume;
    if (!getIsBGMusicMute() && isValidId(s_bgMusicEffectId)) {
        AudioEngine::setVolume(s_bgMusicEffectId, volume, true);
    }
}

float YKUtils::getBackgroundMusicVolume() { return s_bgMusicVolume; }

void YKUtils::pauseBackgroundMusic() {
    if (isValidId(s_bgMusicEffectId)) {
        AudioEngine::pause(s_bgMusicEffectId);
    }
}

void YKUtils::resumeBackgroundMusic() {
    if (isValidId(s_bgMusicEffectId)) {
        AudioEngine::resume(s_bgMusicEffectId);
    }
}

int YKUtils::getBackgroundMusicId() { return s_bgMusicEffectId; }

bool YKUtils::getIsBGMusicMute() { return readMuteFlag(s_bgMusicMute, kBGMusicMuteKey); }

void YKUtils::setIsBGMusicMute(bool mute) {
    if (!writeMuteFlag(s_bgMusicMute, kBGMusicMuteKey, mute)) {
        return;
    }
    if (s_bgMusicIsPlaying && isValidId(s_bgMusicEffectId)) {
        AudioEngine::setVolume(s_bgMusicEffectId, mute ? 0.0f : s_bgMusicVolume, true);
    }
}
