#include "YKUtils.h"
#include "YKUtilsSoundState.h"

#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;
using namespace yk_sound;

int YKUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int YKUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int YKUtils::playEffectByIndex(int index, bool loop, float volume) {
    // Muted effects still play, silently: the global factor goes to 0 and
    // stays there for the effects that follow.
    if (getIsEffectMute()) {
        AudioEngine::setAllVolumeValue(0.0f);
    }
    return playEffectForceByIndex(index, loop, volume);
}

int YKUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    if (index < 0 || static_cast<size_t>(index) >= s_effectVector.size()) {
        return -1;
    }
    return AudioEngine::play2d(s_effectVector[static_cast<size_t>(index)], loop, volume, false);
}

void YKUtils::stopEffect(int id) { AudioEngine::stop(id); }

void YKUtils::pauseEffect(int id) { AudioEngine::pause(id); }

void YKUtils::resumeEffect(int id) { AudioEngine::resume(id); }

void YKUtils::stopAllEffect() { AudioEngine::stopAllExcept(s_bgMusicEffectId); }

void YKUtils::pauseAllEffect() { AudioEngine::pauseAllExcept(s_bgMusicEffectId); }

void YKUtils::resumeAllEffect() { AudioEngine::resumeAllExcept(s_bgMusicEffectId); }

void YKUtils::stopAllEffectExcept(const std::vector<int>& ids) {
    std::vector<int> keep = ids;
    keep.push_back(s_bgMusicEffectId);
    AudioEngine::stopAllExcept(keep);
}

void YKUtils::stopAllEffectExceptList(std::initializer_list<int> ids) {
    // The first id always counts; the further ones end at the first 0.
    std::vector<int> keep;
    for (int id : ids) {
        if (id == 0 && !keep.empty()) {
            break;
        }
        keep.push_back(id);
    }
    stopAllEffectExcept(keep);
}

bool YKUtils::isEffectPlaying(int id) {
    const AudioEngine::AudioState state = AudioEngine::getState(id);
    return state == AudioEngine::INITIALIZING || state == AudioEngine::PLAYING;
}

bool YKUtils::isEffectPaused(int id) { return AudioEngine::getState(id) == AudioEngine::PAUSED; }

bool YKUtils::isEffectPlayingOrPaused(int id) { return AudioEngine::getState(id) != AudioEngine::ERROR; }
