// Every sound file the game plays is in the resource folder and decodes
// through the SDL mixer backend.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "AssetFiles.h"
#include "Classes/config/SoundTemplate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/support/EmptyTable.h"

namespace {

using engine::AudioEngine;

// The files of every row of the sound table ("a:b" lists several), plus the
// sound of the local notifications, which is not in the table.
std::set<std::string> gameSoundFiles() {
    std::set<std::string> files = {"sound/notifi.mp3"};
    SoundTemplate::InitData();
    for (const auto& [key, row] : SoundTemplate::mapdata) {
        if (row == nullptr) {
            continue;
        }
        std::istringstream list(row->files);
        std::string file;
        while (std::getline(list, file, ':')) {
            if (!file.empty()) {
                files.insert(file);
            }
        }
    }
    emptyTable<SoundTemplate>(); // rows are kept until exit otherwise
    return files;
}

} // namespace

TEST(SoundAssets, EverySoundDecodesThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = engine::SdlAudioBackend::create();
    ASSERT_NE(backend, nullptr);
    AudioEngine::end();
    AudioEngine::setBackend(std::move(backend));

    std::set<std::string> files = gameSoundFiles();
    ASSERT_GT(files.size(), 1u) << "the sound table is empty";
    for (const std::string& file : files) {
        EXPECT_NE(AudioEngine::play2d(resourcePath(file)), AudioEngine::INVALID_AUDIO_ID) << file;
    }
    AudioEngine::end(); // closes the device
}
