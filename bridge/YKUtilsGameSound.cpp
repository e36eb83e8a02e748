#include "YKUtils.h"
#include "YKUtilsSoundState.h"

#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;
using namespace yk_sound;

namespace {

const char kEffectMuteKey[] = "isEffectMute";

} // namespace

bool YKUtils::getIsEffectMute() { return readMuteFlag(s_effectMute, kEffectMuteKey); }

void YKUtils::setIsEffectMute(bool mute) {
    if (!writeMuteFlag(s_effectMute, kEffectMuteKey, mute)) {
        return;
    }
    AudioEngine::setAllVolume(mute ? 0.0f : 1.0f, s_bgMusicEffectId);
}

void YKUtils::pauseGameSound() { AudioEngine::setAllVolume(0.0f, -1); }

void YKUtils::resumeGameSound() {
    if (!getIsBGMusicMute()) {
        AudioEngine::setVolume(s_bgMusicEffectId, s_bgMusicVolume, true);
    }
    if (!getIsEffectMute()) {
        AudioEngine::setAllVolume(1.0f, s_bgMusicEffectId);
    }
}

void YKUtils::pauseSound3x() { AudioEngine::pauseAll(); }

void YKUtils::resumeSound() { AudioEngine::resumeAll(); }

void YKUtils::setVolume0ToMute(bool on) { s_volume0ToMute = on; }

void YKUtils::resetSoundState() {
    if (isValidId(s_bgMusicEffectId)) {
        AudioEngine::stop(s_bgMusicEffectId);
    }
    s_bgMusicEffectId = -1;
    s_currentBGMusic.clear();
    s_bgMusicIsPlaying = false;
    s_bgMusicVolume = 1.0f;
    s_bgMusicMute = -1;
    s_effectMute = -1;
    s_effectVector.clear();
    s_effectKeyVector.clear();
    s_volume0ToMute = true;
}
