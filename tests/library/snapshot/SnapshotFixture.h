/*
 * Drives the snapshot dialog in a live scene and turns what it reports into strings a test can
 * compare. SetUp builds the scene, points the file search and the key-value store at the test's
 * own folder and adds the node underneath. A test then makes a texture with picture, passes it to
 * open and reads calls. The dialog's callbacks and the node underneath append to that same list,
 * so it also shows the order of events.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "library/snapshot/KTSnapshotLayerJson.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "tests/framework/base/YKTestNode.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/SolidPixels.h"
#include "tests/support/TempDir.h"

// A running scene of the given size on a manual clock, with the game's
// resources and a temporary folder on the search path, and a framework node
// under the whole window recording the taps that get through as "below".
class SnapshotTest : public ClockedSceneTest {
protected:
    static constexpr const char* kLayout = "game/json/snapshot.json";

    explicit SnapshotTest(float width = 768, float height = 1024)
        : ClockedSceneTest(width, height, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        // This id is static and outlives a test, so it is put back to -1 here and in TearDown to
        // keep one test's touch out of the next.
        YKBase::globalMovingTouchId = -1;
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        engine::FileUtils::getInstance()->setSearchPaths({temp.path(), YK_RESOURCES_DIR});
        // Static, so it grows across the tests of one process: the first starts at
        // 1'800'003'600'000 ms and the second an hour later, at 1'800'007'200'000.
        static int64_t epochMs = 1'800'000'000'000;
        epochMs += 3'600'000;
        clock.set(epochMs);
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        below = YKTestNode::create(size);
        below->setOnClick([this](engine::Node*, YKTouchEvent*) { calls.push_back("below"); });
        scene->addChild(below, 0);
    }
    void TearDown() override {
        // The scene goes first, while its paths still resolve. The temp member is destroyed after
        // TearDown, so by then neither the search path nor the store refers to its folder.
        ClockedSceneTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::KeyValueStore::getInstance()->setFolder("");
        YKBase::globalMovingTouchId = -1;
    }

    static engine::RefPtr<engine::Texture2D> picture(int w, int h, engine::Color4B c = {220, 60, 60, 255}) {
        std::vector<unsigned char> px = solidPixels(w, h, c);
        engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
        // The new object already holds one reference and RefPtr adds another; dropping the first
        // leaves the pointer as sole owner.
        texture->release();
        EXPECT_TRUE(texture->initWithData(px.data(), w, h, true));
        return texture;
    }

    // Opens the game's layout over a picture and records the dialog's close
    // callback as "closed" and its button clicks as "<key> touch|null".
    KTSnapshotLayerJson* open(engine::Texture2D* texture, const std::string& layout = kLayout) {
        KTSnapshotLayerJson* dialog = KTSnapshotLayerJson::snapShow(layout, texture);
        if (!dialog) return nullptr;
        dialog->setOnDialogShown([this](KTModalDialog*) { calls.push_back("shown"); });
        dialog->setOnDialogClose([this](KTModalDialog*) { calls.push_back("closed"); });
        dialog->setOnButtonClick([this, dialog](engine::Node* node, YKTouchEvent* event) {
            const char* key = dialog->getLayerJson()->getSubKeyByNode(node);
            calls.push_back(std::string(key ? key : "?") + (event ? " touch" : " null"));
        });
        return dialog;
    }

    void writeFile(const std::string& name, const std::string& text) {
        // The path and name are joined without a separator, so the folder path must end in one.
        // The temporary stream closes at the end of the statement, so the text is written before
        // the caller goes on.
        std::ofstream(temp.path() + name, std::ios::binary) << text;
    }

    static engine::Vec2 worldCentre(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // Converts two opposite corners, so scaling by the parents is included. A 200x100 node drawn
    // at half scale from (10, 20) has corners (10, 20) and (110, 70), giving a 100x50 box. This
    // holds for nodes that are not rotated.
    static engine::Rect worldBox(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }

    int openDialogs() const {
        int n = 0;
        // Looks at direct children of the scene; the cast gives null for other node types, which
        // add 0.
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<KTSnapshotLayerJson*>(child) != nullptr;
        return n;
    }

    TempDir temp;
    YKTestNode* below = nullptr;
};
