// The dialogs' sounds go through one process-wide keyed sound controller.
// The game shell's global controller takes its place here once it exists.
#include "DialogSound.h"

#include "KTAudioControllerT.h"
#include "SoundTemplate.h"

namespace {

KTAudioControllerT<SoundTemplate>& soundController()
{
    static KTAudioControllerT<SoundTemplate> controller;
    return controller;
}

} // namespace

void playDialogSound(const std::string& key)
{
    if (SoundTemplate::isSoundKeyConfigured(key)) {
        soundController().play(key);
    }
}
