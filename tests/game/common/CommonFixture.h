#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/network/HttpTransport.h"
#include "tests/support/GameSettingsScope.h"
#include "tests/support/TrackingCapture.h"

// Each test: a fresh key-value store, English settings, the stand-in Java
// side reset and started, the tracking requests captured, a manual clock.
class CommonTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The one-way requests ("void action value text") since the last call;
    // the queries are left out.
    std::vector<std::string> takeRequests();
    // The tracking events sent so far, up to a closing marker event sent now
    // (which is left out): the client sends in order, so nothing sent
    // before it is missing.
    std::vector<std::string> takeEvents();

    engine::ManualClock clock{1'800'000'000'000};
    engine::ClockScope clockScope{&clock};
    std::unique_ptr<GameSettingsScope> settings;
    std::shared_ptr<TrackingCapture> tracking;
    size_t eventsTaken = 0;
    int requestsTaken = 0;
};
