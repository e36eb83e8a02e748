// The pieces' sounds go through the game's global sound controller.
#include "BlockSound.h"

#include "Classes/services/GameSound.h"
#include "Classes/config/SoundTemplate.h"

void playBlockSound(const std::string& key, float volume)
{
    GameSound::sound.play(key, 0.0f, 0.0f, false, nullptr, volume);
}

void playBlockSoundFromRow(const std::string& key)
{
    if (SoundTemplate::isSoundKeyConfigured(key)) {
        GameSound::sound.play(key);
    }
}
