#pragma once

#include <string>
#include <vector>

#include "library/dialog/KTModalDialog.h"
#include "library/toolbar/KTToolbar.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LayerColor.h"
#include "tests/framework/base/YKTestNode.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

// A running 768x1024 scene on a manual clock, with a framework node under
// the whole window recording the clicks that get through as "below", and
// dialogs whose 200x200 content is centred on the window.
class DialogTest : public ClockedSceneTest {
protected:
    static constexpr float kCentreX = 384;
    static constexpr float kCentreY = 512;

    DialogTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        KTToolbar::setBackKeyEnabled(true);
        // Each test starts an hour after the previous one, clear of its key presses.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
        below = YKTestNode::create(engine::Size(768, 1024));
        below->setOnClick([this](engine::Node*, YKTouchEvent*) { calls.push_back("below"); });
        scene->addChild(below, 0);
    }
    void TearDown() override {
        ClockedSceneTest::TearDown();
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    // A dialog at z over a centred 200x200 content, recording its callbacks
    // as "<name>:shown" and "<name>:close".
    KTModalDialog* addDialog(const std::string& name, bool autoRemove = true, int z = 10) {
        YKTestNode* content = YKTestNode::create(engine::Size(200, 200));
        content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        content->setPosition(engine::Vec2(kCentreX, kCentreY));
        KTModalDialog* dialog = KTModalDialog::create(content, autoRemove);
        dialog->setOnDialogShown([this, name](KTModalDialog*) { calls.push_back(name + ":shown"); });
        dialog->setOnDialogClose([this, name](KTModalDialog*) { calls.push_back(name + ":close"); });
        scene->addChild(dialog, z);
        return dialog;
    }
    // A 40x40 button in the content's lower-left corner (world 294..334,
    // 422..462 once open) recording "<name>" with its event kind.
    YKTestNode* addButton(KTModalDialog* dialog, int tag, const std::string& name) {
        YKTestNode* button = YKTestNode::create(engine::Size(40, 40));
        button->setPosition(engine::Vec2(10, 10));
        button->setTag(tag);
        button->setOnClick(
            [this, name](engine::Node*, YKTouchEvent* event) { calls.push_back(name + (event ? " touch" : " null")); });
        dialog->getContentNode()->addChild(button);
        return button;
    }
    static YKBase* content(KTModalDialog* dialog) { return YKBase::convertToYKBase(dialog->getContentNode()); }

    void backKey() { view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK); }

    TempDir temp;
    YKTestNode* below = nullptr;
};
