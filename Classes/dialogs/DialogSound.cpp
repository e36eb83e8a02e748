// The dialogs' sounds go through the game's global sound controller.
#include "DialogSound.h"

#include "Classes/app/Common.h"
#include "Classes/config/SoundTemplate.h"

void playDialogSound(const std::string& key) {
    if (SoundTemplate::isSoundKeyConfigured(key)) {
        Common::sound.play(key);
    }
}
