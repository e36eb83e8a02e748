#pragma once

#include <string>
#include <vector>

#include "library/popupmenu/KTPopupMenu.h"
#include "framework/button/YKButton.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/renderer/Image.h"
#include "tests/support/RunningSceneTest.h"
#include "tests/support/SolidPixels.h"
#include "tests/support/TempDir.h"

// A running 768x1024 scene on a manual clock, with 80x80 pictures "menu.png",
// "menu_opened.png" and "item.png" on the search path. Menu clicks are
// recorded as "click <tag> <touch|null>".
class PopupMenuTest : public RunningSceneTest {
protected:
    static constexpr int kMain = KTToolbar::TAG_MENU_MAIN;
    static constexpr float kStep = 90; // an 80-point main button and the 10-point gap

    PopupMenuTest() : RunningSceneTest(768, 1024) {}

    void SetUp() override {
        RunningSceneTest::SetUp();
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        for (const char* name : {"menu.png", "menu_opened.png", "item.png"}) writePicture(name);
        engine::FileUtils::getInstance()->setSearchPaths({temp.path(), YK_RESOURCES_DIR});
        KTToolbar::setBackKeyEnabled(true);
        // Each test starts an hour after the previous one, clear of its key presses.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
    }
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    // A menu in the scene with its main button at (x, y); not yet entered
    // when enter is false.
    KTPopupMenu* addMenu(float x, float y, bool enter = true) {
        KTPopupMenu* menu = KTPopupMenu::create([this](engine::Node* node, YKTouchEvent* event) {
            calls.push_back("click " + std::to_string(node->getTag()) + (event ? " touch" : " null"));
        });
        menu->setMainButton("menu.png", x, y, kMain, 1.0f, nullptr, nullptr, 10, 0);
        if (enter) scene->addChild(menu);
        return menu;
    }
    static YKButton* button(KTPopupMenu* menu, int tag) { return menu->getButtonByTag(tag); }
    static engine::Vec2 positionOf(KTPopupMenu* menu, int tag) { return button(menu, tag)->getPosition(); }

    // Lets every slide finish.
    void settle() {
        for (int i = 0; i < 4; ++i) step(0.1f);
    }
    void step(float dt) {
        clock.advance(dt * 1000);
        engine::Director::getInstance()->step(dt);
    }
    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
        clock.advance(1000); // clear of the double-click time
    }

    engine::ManualClock clock{1'800'000'000'000};
    engine::ClockScope clockScope{&clock};
    TempDir temp;

private:
    void writePicture(const std::string& name) {
        const std::vector<unsigned char> px = solidPixels(80, 80, engine::Color4B(200, 100, 50, 255));
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 80, 80));
        ASSERT_TRUE(image.saveToFile(temp.path() + name));
    }
};

inline void expectAt(const engine::Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}
