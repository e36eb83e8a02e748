#include "YKUtils.h"
#include "YKUtilsSoundState.h"
#include "YKUtilsTimer.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

using engine::AudioEngine;
using namespace yk_sound;

namespace {

// Numbers the keys of the fades: "_effectTimer1" is the first.
int s_fadeCounter = 0;

// One running fade, owned by its scheduled task.
struct EffectFade {
    int id = -1;
    float duration = 0.0f;
    float target = 0.0f;
    bool stopAtEnd = false;
    std::function<void()> completion;
    float startVolume = -1.0f; // read at the first run
    float elapsed = 0.0f;
    std::string key;
};

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void finishFade(const EffectFade& fade) {
    AudioEngine::setVolume(fade.id, fade.target, false);
    // Only a real track can be the music: with no music, its id is -1 too.
    const bool isMusic = isValidId(fade.id) && fade.id == s_bgMusicEffectId;
    if (isMusic) {
        s_bgMusicVolume = fade.target;
    }
    if (fade.stopAtEnd) {
        if (isMusic) {
            YKUtils::stopBackgroundMusic();
        } else {
            AudioEngine::stop(fade.id);
        }
    }
    if (fade.completion) {
        fade.completion();
    }
    scheduler()->unschedule(fade.key, YKUtilsTimer::getInstance());
}

void runFade(std::shared_ptr<EffectFade> fade, float dt) {
    // fade is a copy: the task's own state outlives its unscheduling here.
    if (fade->startVolume == -1.0f) {
        fade->startVolume = AudioEngine::getVolume(fade->id);
    } else {
        fade->elapsed += dt;
    }
    if (fade->elapsed < fade->duration) {
        const float volume = fade->startVolume + (fade->target - fade->startVolume) * fade->elapsed / fade->duration;
        AudioEngine::setVolume(fade->id, volume, false);
        return;
    }
    finishFade(*fade);
}

} // namespace

std::string YKUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> completion) {
    ++s_fadeCounter;
    auto fade = std::make_shared<EffectFade>();
    fade->id = id;
    fade->duration = duration;
    fade->target = target;
    fade->stopAtEnd = stopAtEnd;
    fade->completion = std::move(completion);
    fade->key = "_effectTimer" + std::to_string(s_fadeCounter);
    scheduler()->schedule([fade](float dt) { runFade(fade, dt); }, YKUtilsTimer::getInstance(), 0.0f,
                          engine::Scheduler::REPEAT_FOREVER, delay, false, fade->key);
    return fade->key;
}

std::string YKUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> completion) {
    return setEffectVolumeFadeTo(id, duration, 0.0f, delay, true, std::move(completion));
}

void YKUtils::breakEffectVolumeFade(const std::string& key) {
    scheduler()->unschedule(key, YKUtilsTimer::getInstance());
}
