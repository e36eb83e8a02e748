#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/director/GLView.h"
#include "tests/support/GameFilesScope.h"
#include "tests/support/TrackingCapture.h"

using Lines = std::vector<std::string>;

// A headless view of a given frame size with no scene, the game's files in a
// fresh folder, the stand-in Java side reset, tracking captured, and a manual
// clock that frames move on together with the Java side's clock.
class LifecycleFixture : public ::testing::Test {
public:
    // The binary's recording audio backend.
    static inline engine::RecordingAudioBackend* audio = nullptr;

protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the view (before the application starts).
    void makeView(float width, float height);
    // Frames of 0.05 s; the Java side sends what is due after each.
    void run(float seconds);
    // The bridge requests since the last call whose action is listed, as
    // "transport action value text".
    Lines takeRequests(const std::vector<int>& actions);
    // Every bridge request since the last call.
    Lines takeAllRequests();
    // The first n tracking events ("action v1 v2 ...").
    Lines trackingEvents(size_t n) { return tracking->waitForEvents(n); }
    // The file names played since the last call.
    static Lines takePlays();
    // As at a new launch of the process: the bridge not started, no scenes.
    static void newProcess();

    engine::ManualClock clock{1'800'000'000'000};
    engine::ClockScope clockScope{&clock};
    engine::RefPtr<engine::GLView> view;
    std::unique_ptr<GameFilesScope> files;
    std::shared_ptr<TrackingCapture> tracking = std::make_shared<TrackingCapture>();
    long javaMs = 0;
    int requestsTaken = 0;
};
