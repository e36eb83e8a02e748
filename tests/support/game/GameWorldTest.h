#pragma once

#include "Classes/styles/RapidJsonDocument.h" // first: before any other RapidJSON header

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/GameFilesScope.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/TrackingCapture.h"

// The game's world around a running scene on a manual clock. Once per test
// binary: the JVM with the stand-in Java side and a recording audio backend.
// Each test: English settings, the game's resources with a fresh writable
// folder and key-value store, the stand-in Java side reset and the bridge
// started, the sound state and the back key reset, and the tracking requests
// captured. When framesPumpJavaSide is set, each frame also moves the Java
// side's clock and lets it send the replies that are due.
class GameWorldTest : public ClockedSceneTest {
protected:
    GameWorldTest(float width, float height, int64_t epochMs) : ClockedSceneTest(width, height, epochMs) {}

    void SetUp() override;
    void TearDown() override;
    void afterClockMoved(int64_t frameMs) override;

    // The binary's recording audio backend.
    static engine::RecordingAudioBackend* audio();
    // How often `op` ("play", "stop") was done on a sound file, named by the
    // end of its path ("New.mp3"), since the test began.
    int soundOps(const std::string& op, const std::string& file) const;
    int plays(const std::string& file) const { return soundOps("play", file); }
    // The one-way bridge requests ("void action value text") since the last call.
    std::vector<std::string> takeRequests();

    bool framesPumpJavaSide = false;
    std::unique_ptr<GameSettingsScope> settings;
    std::unique_ptr<GameFilesScope> files;
    std::shared_ptr<TrackingCapture> tracking = std::make_shared<TrackingCapture>();
    long javaMs = 0;
    int requestsTaken = 0;
    size_t opsAtStart = 0;
};
