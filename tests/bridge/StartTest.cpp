#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "bridge/YKUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Each launch is a fresh bridge state over the same store folder.
class YKUtilsStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp.path().empty());
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        YKUtils::resetBridgeState();
    }
    void TearDown() override {
        YKUtils::resetBridgeState();
        engine::KeyValueStore::getInstance()->setFolder("");
    }
    void relaunch() {
        engine::KeyValueStore::getInstance()->reload();
        YKUtils::resetBridgeState();
    }

    TempDir temp;
};

} // namespace

TEST_F(YKUtilsStart, FirstRunFlagsOverThreeLaunches) {
    struct Step {
        bool installBefore, firstRunBefore, installAfter, firstRunAfter;
    };
    const Step launches[] = {
        {true, true, false, true},   // installation launch
        {false, true, false, false}, // second launch: turns false once start has run
        {false, false, false, false},
    };
    int launch = 0;
    for (const Step& s : launches) {
        ++launch;
        EXPECT_EQ(YKUtils::isInstallRun(), s.installBefore) << "launch " << launch;
        EXPECT_EQ(YKUtils::isFirstRunAfterInstall(), s.firstRunBefore) << "launch " << launch;
        YKUtils::start();
        EXPECT_EQ(YKUtils::isInstallRun(), s.installAfter) << "launch " << launch;
        EXPECT_EQ(YKUtils::isFirstRunAfterInstall(), s.firstRunAfter) << "launch " << launch;
        relaunch(); // the flags were flushed: they survive the reload
    }
}

TEST_F(YKUtilsStart, OnlyTheFirstCallOfALaunchActs) {
    YKUtils::start();
    YKUtils::start(); // would advance the second flag if it acted
    EXPECT_FALSE(YKUtils::isInstallRun());
    EXPECT_TRUE(YKUtils::isFirstRunAfterInstall());
    EXPECT_FALSE(YKUtils::startBridge());
}
