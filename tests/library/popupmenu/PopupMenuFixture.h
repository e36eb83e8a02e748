#pragma once

#include <string>
#include <vector>

#include "library/popupmenu/KTPopupMenu.h"
#include "framework/button/YKButton.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempDir.h"

// A running 768x1024 scene on a manual clock, with 80x80 pictures "menu.png",
// "menu_opened.png" and "item.png" on the search path. Menu clicks are
// recorded as "click <tag> <touch|null>".
class PopupMenuTest : public ClockedSceneTest {
protected:
    static constexpr int kMain = KTToolbar::TAG_MENU_MAIN;
    static constexpr float kStep = 90; // an 80-point main button and the 10-point gap

    PopupMenuTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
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
        ClockedSceneTest::TearDown();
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

    TempDir temp;

private:
    void writePicture(const std::string& name) {
        ASSERT_TRUE(picture_files::write(temp.path() + name, 80, 80, engine::Color4B(200, 100, 50, 255)));
    }
};

inline void expectAt(const engine::Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}
