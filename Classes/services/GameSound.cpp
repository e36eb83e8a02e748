/*
 * Gives the shared sound controller its single definition.
 */
#include "GameSound.h"

KTAudioControllerT<SoundTemplate> GameSound::sound;
