// The pieces' sounds go through one process-wide keyed sound controller.
// The game shell's global controller takes its place here once it exists.
#include "BlockSound.h"

#include "KTAudioControllerT.h"
#include "SoundTemplate.h"

namespace {

KTAudioControllerT<SoundTemplate>& soundController()
{
    static KTAudioControllerT<SoundTemplate> controller;
    return controller;
}

} // namespace

void playBlockSound(const std::string& key, float volume)
{
    soundController().play(key, 0.0f, 0.0f, false, nullptr, volume);
}

void playBlockSoundFromRow(const std::string& key)
{
    if (SoundTemplate::isSoundKeyConfigured(key)) {
        soundController().play(key);
    }
}
