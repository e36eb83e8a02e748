#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"

// A recording audio backend, a key-value store in a fresh temporary folder,
// a clean scheduler and a sound state as at launch. Sound files are written
// into the same folder.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "yksound-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        engine::Director::getInstance()->reset();
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        engine::KeyValueStore::getInstance()->setFolder(folder);
        YKUtils::resetSoundState();
    }
    void TearDown() override {
        YKUtils::resetSoundState();
        engine::Director::getInstance()->reset();
        engine::AudioEngine::end();
        engine::KeyValueStore::getInstance()->setFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Writes a sound file and answers its path.
    std::string soundFile(const std::string& name) const {
        const std::string path = folder + name;
        std::ofstream(path, std::ios::binary) << "x";
        return path;
    }
    // As at the next launch: unflushed values are lost, the caches read again.
    void relaunch() {
        engine::KeyValueStore::getInstance()->reload();
        YKUtils::resetSoundState();
    }
    static void frame(float dt) { engine::Director::getInstance()->step(dt); }
    // The effective volume a live track sounds at (-1 when not live).
    float heard(int id) const { return audio->effectiveVolume(id); }

    std::string folder;
    engine::RecordingAudioBackend* audio = nullptr;
};
