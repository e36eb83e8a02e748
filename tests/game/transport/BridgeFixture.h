#pragma once

#include <gtest/gtest.h>

#include "JavaSide.h"
#include "bridge/YKUtils.h"
#include "tests/support/TempDir.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"

// A started bridge over a fresh Java side, key-value store and Director, on a
// manual clock.
class BridgeTest : public ::testing::Test {
protected:
    static constexpr int64_t kEpochMs = 1'800'000'000'000; // beyond 32-bit seconds' reach in ms

    void SetUp() override {
        ASSERT_FALSE(temp.path().empty());
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        java_side::reset();
        engine::Director::getInstance()->reset();
        YKUtils::clearActionCallback();
        YKUtils::setAdsDisabled(false);
        YKUtils::resetBridgeState();
        YKUtils::startBridge();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        YKUtils::clearActionCallback();
        YKUtils::resetBridgeState();
        engine::KeyValueStore::getInstance()->setFolder("");
    }

    // The requests recorded since the last call.
    std::vector<std::string> takeRecorded() {
        std::vector<std::string> lines = java_side::recorded();
        java_side::reset();
        return lines;
    }

    engine::ManualClock clock{kEpochMs};
    engine::ClockScope clockScope{&clock};
    TempDir temp;
    FrameLoop loop{clock};
};
