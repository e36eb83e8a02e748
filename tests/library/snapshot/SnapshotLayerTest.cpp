// The older, self-drawn screenshot layer: its row of buttons, its close
// button and back key, and the camera flash.
#include "SnapshotFixture.h"

#include "library/snapshot/KTSnapshotLayer.h"
#include "library/toolbar/KTToolbar.h"
#include "framework/button/YKButton.h"
#include "engine/events/EventKeyboard.h"

namespace {

constexpr const char* kButtonFile = "game/icon_common/icon_email.png";

class SnapshotLayerTest : public SnapshotTest {
protected:
    // Adds the close button first, then a row tagged from 10 upwards, so addLayer(2) gives tags 10
    // and 11. The callback records the tag and whether a touch came with it. The layer sits at
    // order 5, above the node at 0.
    KTSnapshotLayer* addLayer(int buttons) {
        KTSnapshotLayer* layer = KTSnapshotLayer::create([this](engine::Node* node, YKTouchEvent* event) {
            calls.push_back("tag " + std::to_string(node->getTag()) + (event ? " touch" : " null"));
        });
        if (!layer) return nullptr;
        layer->addButton("game/icon_common/button_close.png", KTToolbar::TAG_CLOSE, 1, 0, 0, nullptr, nullptr, 0);
        for (int i = 0; i < buttons; ++i) layer->addButton(kButtonFile, 10 + i, 0.5f, 0, 0, nullptr, nullptr, 0);
        scene->addChild(layer, 5);
        return layer;
    }
    // Content size ignores the node's own scale, so a button 100 wide at scale 0.5 has a half
    // width of 25.
    static float halfWidth(YKButton* b) { return b->getContentSize().width * b->getScaleX() / 2; }
};

} // namespace

TEST_F(SnapshotLayerTest, HiddenUntilShownAndTheFrameFillsTheWidth) {
    KTSnapshotLayer* layer = addLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());
    // The local pointer keeps the texture alive for the whole test, while show receives a raw
    // pointer.
    auto texture = picture(768, 1024);
    layer->show(texture.get(), false);
    EXPECT_TRUE(layer->isVisible());
    // The frame's box is in the layer's coordinates, so the layer's scale must be applied to get
    // window units: at scale 0.5 the box would have to be 1536 wide to fill 768.
    EXPECT_NEAR(layer->getFrame()->getBoundingBox().size.width * layer->getScaleX(), 768, 0.5f);
    EXPECT_TRUE(layer->getCloseButton()->isVisible());
    EXPECT_TRUE(layer->getCloseButton()->isEnabled());
}

TEST_F(SnapshotLayerTest, OneButtonSitsAtThePicturesRightEdge) {
    KTSnapshotLayer* layer = addLayer(1);
    ASSERT_NE(layer, nullptr);
    auto texture = picture(768, 1024);
    layer->show(texture.get(), false);
    const engine::Rect p = layer->getSnapshotSprite()->getBoundingBox();
    YKButton* button = layer->getButtons().front();
    // The position is the button's centre. With the picture's right edge at 700 and a button 100
    // wide, it is 700 - 50 - 20 = 630.
    EXPECT_NEAR(button->getPositionX(), p.getMaxX() - halfWidth(button) - 20, 0.01f);
    EXPECT_LT(button->getPositionY(), p.getMinY());
}

TEST_F(SnapshotLayerTest, ThreeButtonsLeaveFourEqualGaps) {
    KTSnapshotLayer* layer = addLayer(3);
    ASSERT_NE(layer, nullptr);
    auto texture = picture(768, 1024);
    layer->show(texture.get(), false);
    const engine::Rect p = layer->getSnapshotSprite()->getBoundingBox();
    const std::vector<YKButton*>& buttons = layer->getButtons();
    std::vector<float> gaps;
    // The edge moves from the picture's left side past one button at a time. A picture from 0 to
    // 600 with three buttons 100 wide leaves 300 to share, so the centres are at 125, 300 and 475
    // and each of the four gaps is 75.
    float edge = p.getMinX();
    for (YKButton* b : buttons) {
        gaps.push_back(b->getPositionX() - halfWidth(b) - edge);
        edge = b->getPositionX() + halfWidth(b);
    }
    gaps.push_back(p.getMaxX() - edge);
    for (float gap : gaps) EXPECT_NEAR(gap, gaps.front(), 0.01f);
    // Overlapping buttons could also give equal gaps, but negative ones, so the sign is checked
    // too.
    EXPECT_GT(gaps.front(), 0);
}

TEST_F(SnapshotLayerTest, BackKeyHidesItAndNotifiesWithTheCloseButton) {
    KTToolbar::setBackKeyEnabled(true);
    KTSnapshotLayer* layer = addLayer(2);
    ASSERT_NE(layer, nullptr);
    auto texture = picture(1024, 768);
    layer->show(texture.get(), false);
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    // The back key reports the close button's tag, but with no touch event behind it, hence "null"
    // where a tap gives "touch".
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"tag 3104 null"});
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->getCloseButton()->isEnabled());
}

TEST_F(SnapshotLayerTest, CloseButtonHidesItAndPassesItsTouch) {
    KTSnapshotLayer* layer = addLayer(2);
    ASSERT_NE(layer, nullptr);
    auto texture = picture(768, 1024);
    layer->show(texture.get(), false);
    tap(layer->getCloseButton());
    // takeCalls also empties the list, which is why the later comparison sees just the second tap.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"tag 3104 touch"});
    EXPECT_FALSE(layer->isVisible());
    // Reusable: shown again, its buttons answer again.
    layer->show(texture.get(), false);
    // The last of two row buttons has tag 10 + 1 = 11.
    tap(layer->getButtons().back());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"tag 11 touch"});
}

TEST_F(SnapshotLayerTest, CameraFlashHidesTheControlsUntilItEnds) {
    KTSnapshotLayer* layer = addLayer(1);
    ASSERT_NE(layer, nullptr);
    auto texture = picture(768, 1024);
    layer->show(texture.get(), true);
    ASSERT_NE(layer->getEffectSprite(), nullptr);
    EXPECT_TRUE(layer->getEffectSprite()->isVisible());
    EXPECT_FALSE(layer->getFrame()->isVisible());
    EXPECT_FALSE(layer->getCloseButton()->isEnabled());
    // The flash ends in two stages: by 0.3 s its sprite is gone while the frame is still hidden,
    // and by 0.65 s in total the frame, picture and buttons are back. A check after the first
    // stage alone would miss controls that return too early.
    run(0.3f);
    EXPECT_FALSE(layer->getEffectSprite()->isVisible());
    EXPECT_FALSE(layer->getFrame()->isVisible());
    run(0.35f);
    EXPECT_TRUE(layer->getFrame()->isVisible());
    EXPECT_TRUE(layer->getSnapshotSprite()->isVisible());
    EXPECT_TRUE(layer->getCloseButton()->isEnabled());
    EXPECT_TRUE(layer->getButtons().front()->isVisible());
}
