#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

// A recording audio backend, a key-value store in a fresh temporary folder,
// a clean scheduler and a sound state as at launch. Sound files are written
// into the same folder.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.empty());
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
    }

    // Writes a sound file and answers its path.
    std::string soundFile(const std::string& name) const { return temp.write(name, "x"); }
    // As at the next launch: unflushed values are lost, the caches read again.
    void relaunch() {
        engine::KeyValueStore::getInstance()->reload();
        YKUtils::resetSoundState();
    }
    static void frame(float dt) { engine::Director::getInstance()->step(dt); }
    // The effective volume a live track sounds at (-1 when not live).
    float heard(int id) const { return audio->effectiveVolume(id); }

    TempDir temp;
    const std::string folder = temp.path();
    engine::RecordingAudioBackend* audio = nullptr;
};
