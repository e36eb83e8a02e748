#pragma once

#include "Classes/config/SoundTemplate.h"
#include "library/sound/KTAudioControllerT.h"

// Holds the one keyed sound controller of the process, for the board and the
// game alike (the game reaches it as Common::sound). Main thread only.
class GameSound {
public:
    GameSound() = delete;

    static KTAudioControllerT<SoundTemplate> sound;
};
