// The pieces' sounds go through the game's global sound controller.
#include "BlockSound.h"

#include "Classes/app/Common.h"
#include "Classes/config/SoundTemplate.h"

void playBlockSound(const std::string& key, float volume)
{
    Common::sound.play(key, 0.0f, 0.0f, false, nullptr, volume);
}

void playBlockSoundFromRow(const std::string& key)
{
    if (SoundTemplate::isSoundKeyConfigured(key)) {
        Common::sound.play(key);
    }
}
