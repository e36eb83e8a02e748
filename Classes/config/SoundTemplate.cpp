/*
 * Turns a compiled-in list of key and file pairs into rows of the sound table, all with the same
 * playback values. Nothing is played here: playDialogSound asks whether a key has a row before it
 * passes the key to the sound controller.
 */
#include "SoundTemplate.h"

namespace {

struct SoundRow {
    const char* key;
    const char* files;
};

// Every sound plays one file, drawn without repetition, once, at full volume.
constexpr SoundRow kSounds[] = {
    {"Common:button", "sound/button.mp3"},   {"Common:camera", "sound/camera.mp3"}, {"Common:close", "sound/close.mp3"},
    {"Common:popup", "sound/popup.mp3"},     {"Common:clean", "sound/clean.mp3"},   {"Common:click", "sound/click.mp3"},
    {"Common:put", "sound/put.mp3"},         {"Common:back", "sound/back.mp3"},     {"Common:score", "sound/score.mp3"},
    {"Common:refresh", "sound/refresh.mp3"}, {"Common:New", "sound/New.mp3"},       {"Common:death", "sound/death.mp3"},
    {"Common:star", "sound/star.mp3"},
};

} // namespace

void SoundTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    for (const SoundRow& sound : kSounds) {
        auto* row = new SoundTemplate;
        row->key = sound.key;
        row->files = sound.files;
        row->playMode = "NoRepetitionRandom";
        // Zero sets no time limit, since just a duration above 0 stops a sound.
        row->duration = 0.0f;
        row->delay = 0.0f;
        row->loop = false;
        row->exclusiveKeys = "";
        row->volume = 1.0f;
        addRow(row);
    }
}
