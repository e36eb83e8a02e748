#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "library/sound/KTAudioControllerT.h"
#include "TestSoundTable.h"
#include "bridge/YKUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

using Controller = KTAudioControllerT<TestSound>;

// The sound files of the test table, in a temporary folder on the search
// path, and the key-value store beside them.
class SoundFilesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        _dir = std::make_unique<TempDir>();
        ASSERT_FALSE(_dir->path().empty());
        folder() = _dir->path();
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "m"}) {
            _dir->write(std::string("sound/") + name + ".mp3", "x");
        }
        engine::FileUtils::getInstance()->addSearchPath(folder());
        engine::KeyValueStore::getInstance()->setFolder(folder() + "store");
    }
    void TearDown() override {
        engine::KeyValueStore::getInstance()->setFolder("");
        _dir.reset();
    }
    static std::string& folder() {
        static std::string path;
        return path;
    }

private:
    std::unique_ptr<TempDir> _dir;
};

// A fresh controller on a recording backend, a clean scheduler, a fixed
// clock (so the controller's random seed is fixed) and a sound state as at
// launch.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::AudioEngine::end();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        engine::AudioEngine::setAllVolume(1.0f);
        engine::KeyValueStore::getInstance()->deleteValueForKey("isBGMusicMute");
        engine::KeyValueStore::getInstance()->deleteValueForKey("isEffectMute");
        YKUtils::resetSoundState();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        YKUtils::resetSoundState();
        engine::AudioEngine::end();
    }

    static void frame(float dt) { engine::Director::getInstance()->step(dt); }

    // The name ("a.mp3") of the file of each "play" op since the last clear.
    std::vector<std::string> playedNames() const {
        std::vector<std::string> names;
        for (const auto& op : audio->ops()) {
            if (op.op == "play") {
                names.push_back(std::filesystem::path(op.path).filename().string());
            }
        }
        return names;
    }
    int countOps(const std::string& name) const {
        int n = 0;
        for (const auto& op : audio->ops()) {
            n += op.op == name;
        }
        return n;
    }

    engine::ManualClock clock{1'800'000'000'000};
    engine::ClockScope clockScope{&clock};
    engine::RecordingAudioBackend* audio = nullptr;
    Controller sound;
};
