#pragma once

#include <string>
#include <vector>

#include "framework/scroll/YKScrollLayer.h"
#include "framework/scroll/YKTrackBar.h"
#include "engine/platform/FileUtils.h"
#include "tests/framework/base/FrameworkFixture.h"

// A running scene with the layout test pictures on the search path, and
// scroll layers of test nodes laid out by initWithItems.
class ScrollTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/layout"});
    }

    // count items of the given length along (100 across), anchored at anchor.
    engine::Vector<YKScrollItem*> makeItems(const std::vector<float>& lengths, bool horizontal,
                                            const engine::Vec2& anchor = engine::Vec2::ZERO) {
        engine::Vector<YKScrollItem*> items;
        for (float length : lengths) {
            const engine::Size size = horizontal ? engine::Size(length, 100) : engine::Size(100, length);
            YKTestNode* node = YKTestNode::create(size);
            node->setAnchorPoint(anchor);
            nodes.push_back(node);
            items.pushBack(YKScrollItem::create(node, size.width, size.height));
        }
        return items;
    }

    // A horizontal layer over a 300 x 100 window at the origin, in the scene.
    YKScrollLayer* horizontal(const std::vector<float>& widths, bool lazy = false, bool clickAble = false,
                              const engine::Vec2& anchor = engine::Vec2::ZERO) {
        YKScrollLayer* layer = YKHScrollLayer::create();
        layer->initWithItems(makeItems(widths, true, anchor), engine::Rect(0, 0, 300, 100), nullptr, lazy, 255,
                             engine::Color3B::WHITE, clickAble, false, false, 0, 0);
        scene->addChild(layer);
        return layer;
    }

    // A vertical layer over a 100 x 300 window at the origin, in the scene.
    YKScrollLayer* vertical(const std::vector<float>& heights) {
        YKScrollLayer* layer = YKVScrollLayer::create();
        layer->initWithItems(makeItems(heights, false), engine::Rect(0, 0, 100, 300), nullptr, false, 255,
                             engine::Color3B::WHITE, false, false, false, 0, 0);
        scene->addChild(layer);
        return layer;
    }

    // A one-move drag from `from` by (dx, dy) lasting ms, then the lift.
    void swipe(const engine::Vec2& from, float dx, float dy, double ms) {
        down(0, from.x, from.y);
        advanceMs(ms);
        move(0, from.x + dx, from.y + dy);
        up(0, from.x + dx, from.y + dy);
    }

    std::vector<YKTestNode*> nodes; // the item nodes, in order
};
