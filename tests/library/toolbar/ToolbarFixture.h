#pragma once

#include <string>
#include <vector>

#include "library/toolbar/KTToolbar.h"
#include "framework/button/YKButton.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

// A running 768x1024 scene on a manual wall clock, the stand-in Java side
// recording requests, the key-value store in a temporary folder, the test
// pictures on the search path and back-key handling on.
class ToolbarTest : public ClockedSceneTest {
protected:
    ToolbarTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        YKUtils::resetSoundState();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(YK_TEST_DATA_DIR) + "/layout", YK_TEST_DATA_DIR, YK_RESOURCES_DIR});
        java_side::reset();
        KTToolbar::setBackKeyEnabled(true);
        // Each test starts an hour after the previous one, clear of its key presses.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        KTToolbar::setBackKeyEnabled(true);
        ClockedSceneTest::TearDown();
        YKUtils::resetSoundState();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    void backKey() { view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK); }
    void menuKey() { view->handleKey(engine::EventKeyboard::KeyCode::KEY_MENU); }

    // A toolbar in the scene at z whose clicks are recorded as
    // "<name>:click <tag> <touch|null>".
    KTToolbar* addToolbar(const std::string& name, int z = 0) {
        KTToolbar* toolbar = KTToolbar::create([this, name](engine::Node* node, YKTouchEvent* event) {
            calls.push_back(name + ":click " + std::to_string(node->getTag()) + (event ? " touch" : " null"));
        });
        scene->addChild(toolbar, z);
        return toolbar;
    }
    // A back-key toolbar in the scene at z recording "<name>:back".
    KTToolbar* addBackKeyToolbar(const std::string& name, int z = 0) {
        KTToolbar* toolbar = KTToolbar::createBackKey([this, name] { calls.push_back(name + ":back"); });
        scene->addChild(toolbar, z);
        return toolbar;
    }
    static YKButton* addButton(KTToolbar* toolbar, int tag, float x = 100, float y = 100) {
        return toolbar->addButton("btn.png", x, y, tag, 1.0f, nullptr, nullptr, 0, 0);
    }

    TempDir temp;
};
