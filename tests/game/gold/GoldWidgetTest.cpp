// The coin widget on a running scene: its label follows the balance, the
// coin flight adds the gold when it lands, and the widget's row layouts.
#include <gtest/gtest.h>

#include <string>

#include "Classes/app/GameScale.h"
#include "Classes/app/Gold.h"
#include "Classes/app/TRVSprite.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/nodes/YKSprite.h"
#include "tests/support/ClockedSceneTest.h"
#include "tests/support/TempDir.h"

namespace {

class GoldWidgetTest : public ClockedSceneTest {
protected:
    GoldWidgetTest() : ClockedSceneTest(768, 1024, 1'800'000'000'000) {}

    void SetUp() override {
        ClockedSceneTest::SetUp();
        // With this global scale at 1, layout points and window points have the same size, which
        // the positions checked below rely on.
        TO_SCALE_HEIGHT = 1.0f;
        // GoogleTest builds a new fixture for each test, so each gets its own folder and the
        // balance starts at 0 unless setBalance is called.
        engine::KeyValueStore::getInstance()->setFolder(temp.path());
        engine::FileUtils::getInstance()->setSearchPaths({YK_RESOURCES_DIR});
    }
    void TearDown() override {
        ClockedSceneTest::TearDown();
        engine::KeyValueStore::getInstance()->setFolder("");
    }
    static void setBalance(int balance) {
        engine::KeyValueStore::getInstance()->setIntegerForKey(Gold::kGoldKey, balance);
    }
    // Returns null if the widget can't be created. The scene holds the lasting reference, so a
    // test that removes the widget needs a RefPtr to go on using it.
    Gold* showWidget(float x, float y) {
        Gold* widget = Gold::create();
        if (!widget) return nullptr;
        widget->setPosition(x, y);
        scene->addChild(widget);
        return widget;
    }
    static std::string label(Gold* widget) { return widget->getLayerLabel()->getString(); }
    // Coins are told apart by their z-order alone, so this works as long as no other direct child
    // of the scene uses kFlyingCoinZ.
    int flyingCoins() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += child->getLocalZOrder() == Gold::kFlyingCoinZ;
        return n;
    }

    TempDir temp;
};

TEST_F(GoldWidgetTest, EveryShownLabelFollowsAddAndSubtract) {
    setBalance(5);
    Gold* first = showWidget(200, 500);
    Gold* second = showWidget(500, 500);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(label(first), "5");

    struct Step {
        bool add;
        int n;
        const char* shown;
    };
    // From 5: adding 3 gives 8 and taking 2 gives 6. Taking 7 is more than there is, so it is
    // refused whole and 6 stays, not 0 or -1. Adding 0 changes nothing, and taking exactly 6 is
    // allowed and leaves 0.
    const Step steps[] = {{true, 3, "8"}, {false, 2, "6"}, {false, 7, "6"}, {true, 0, "6"}, {false, 6, "0"}};
    for (const Step& s : steps) {
        if (s.add) Gold::addGold(s.n);
        else Gold::subGold(s.n);
        EXPECT_EQ(label(first), s.shown) << (s.add ? "add " : "sub ") << s.n;
        EXPECT_EQ(label(second), s.shown) << (s.add ? "add " : "sub ") << s.n;
    }
}

TEST_F(GoldWidgetTest, AWidgetOffScreenStopsFollowing) {
    // The RefPtr keeps the widget alive while it has no parent.
    engine::RefPtr<Gold> widget = showWidget(200, 500);
    ASSERT_TRUE(widget);
    widget->removeFromParent();
    Gold::addGold(4);
    // The balance is already 4, but a widget outside the scene is not told. Adding it back makes
    // it read the balance again.
    EXPECT_EQ(label(widget.get()), "0");
    scene->addChild(widget.get());
    EXPECT_EQ(label(widget.get()), "4");
}

TEST_F(GoldWidgetTest, TheFlyingCoinAddsItsGoldWhenItLands) {
    setBalance(10);
    Gold* widget = showWidget(384, 800);
    ASSERT_NE(widget, nullptr);
    widget->playAddGoldAni(7, engine::Vec2(100, 100));
    ASSERT_EQ(flyingCoins(), 1);
    // Fade in 0.3 s, wait 0.3 s, fly 0.5 s: nothing is added on the way.
    run(1.0f);
    EXPECT_EQ(Gold::getTotalGold(), 10);
    EXPECT_EQ(label(widget), "10");
    // The three phases add up to 1.1 s, so the landing falls between the checks at 1.0 s and 1.2
    // s.
    run(0.2f);
    EXPECT_EQ(Gold::getTotalGold(), 17);
    EXPECT_EQ(label(widget), "17");
    // More time after the landing shows that the coin is removed and that the gold is not added
    // twice.
    run(0.5f);
    EXPECT_EQ(flyingCoins(), 0);
    EXPECT_EQ(Gold::getTotalGold(), 17);
}

TEST_F(GoldWidgetTest, TheCoinFliesToTheIcon) {
    Gold* widget = showWidget(384, 800);
    ASSERT_NE(widget, nullptr);
    widget->playAddGoldAni(1, engine::Vec2(100, 100));
    // A plain pointer is enough here, since the scene keeps the coin until after the landing and
    // no frame runs past that point.
    engine::Node* coin = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (child->getLocalZOrder() == Gold::kFlyingCoinZ) coin = child;
    }
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->getPosition().x, 100);
    EXPECT_FLOAT_EQ(coin->getPosition().y, 100);
    // Exactly the length of the flight: the coin has reached the icon and is still in the scene. A
    // longer run would risk its removal before the position is read.
    run(1.1f);
    const engine::Vec2 icon = widget->getGoldWorldPoint();
    EXPECT_NEAR(coin->getPosition().x, icon.x, 0.5f);
    EXPECT_NEAR(coin->getPosition().y, icon.y, 0.5f);
}

TEST_F(GoldWidgetTest, TheFlightKeepsAWidgetThatLeftTheScreenAlive) {
    Gold* widget = showWidget(384, 800);
    ASSERT_NE(widget, nullptr);
    widget->playAddGoldAni(3, engine::Vec2(100, 100));
    // From here only the running flight can keep the widget alive. Without a reference of its own,
    // the landing would call into a destroyed widget and the 3 gold would be lost.
    widget->removeFromParent(); // the scene held the only other reference
    run(1.5f);
    EXPECT_EQ(Gold::getTotalGold(), 3);
    EXPECT_EQ(flyingCoins(), 0);
}

TEST_F(GoldWidgetTest, AWidgetWithoutParentFliesNothing) {
    engine::RefPtr<Gold> widget = Gold::create();
    ASSERT_TRUE(widget);
    // The coin needs the widget's parent to fly in. Without one the whole call does nothing, so
    // the gold is not added either.
    widget->playAddGoldAni(3, engine::Vec2(100, 100));
    run(1.5f);
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_EQ(flyingCoins(), 0);
}

TEST_F(GoldWidgetTest, CentredRowPutsTheNumberRightOfTheIcon) {
    setBalance(1234);
    Gold* widget = showWidget(384, 512);
    ASSERT_NE(widget, nullptr);
    widget->setLayerCenter();
    engine::Node* row = widget->getLayerLabel()->getParent();
    ASSERT_NE(row, nullptr);
    const engine::Size iconSize = engine::Size(64, 64);
    EXPECT_FLOAT_EQ(row->getContentSize().height, iconSize.height);
    // The row is as wide as the icon and the number together; the gap of 15 points between them is
    // not counted in.
    EXPECT_FLOAT_EQ(row->getContentSize().width, iconSize.width + widget->getLayerLabel()->getContentSize().width);
    // The row's centre is the widget's centre.
    const engine::Vec2 centre =
        row->convertToWorldSpace(engine::Vec2(row->getContentSize().width * 0.5f, row->getContentSize().height * 0.5f));
    EXPECT_NEAR(centre.x, 384, 0.5f);
    EXPECT_NEAR(centre.y, 512, 0.5f);
    // The icon sits at the left, the number starts 15 points after the icon.
    EXPECT_NEAR(widget->getGoldWorldPoint().x, centre.x - row->getContentSize().width * 0.5f + 37, 0.5f);
    const engine::Vec2 labelLeft = widget->getLayerLabel()->convertToWorldSpace(engine::Vec2(0, 0));
    // The number starts 64 + 15 = 79 points from the row's left edge, which is found by going half
    // the width left from the centre.
    EXPECT_NEAR(labelLeft.x, centre.x - row->getContentSize().width * 0.5f + 64 + 15, 0.5f);
}

TEST_F(GoldWidgetTest, LeftTopPlacingPutsTheRowsTopLeftCornerAtTheCentre) {
    Gold* widget = showWidget(384, 512);
    ASSERT_NE(widget, nullptr);
    widget->setLayerLeftTop();
    // The label's parent is the row and the row's parent is the layout, so the cast depends on
    // this nesting.
    auto* layout = dynamic_cast<YKLayerJsonEx*>(widget->getLayerLabel()->getParent()->getParent());
    ASSERT_NE(layout, nullptr);
    engine::Node* layer = layout->getSubNode("layer");
    ASSERT_NE(layer, nullptr);
    // In the engine's coordinates y grows upwards, so the top left corner is at x 0 and y equal to
    // the full height.
    const engine::Vec2 topLeft = layer->convertToWorldSpace(engine::Vec2(0, layer->getContentSize().height));
    EXPECT_NEAR(topLeft.x, 384, 0.5f);
    EXPECT_NEAR(topLeft.y, 512, 0.5f);
}

TEST_F(GoldWidgetTest, TheSpriteRemembersTheFileItLoaded) {
    TRVSprite* sprite = TRVSprite::create(Gold::kFlyingCoinFile, true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), Gold::kFlyingCoinFile);
    // A picture that can't be loaded gives null, not an empty sprite.
    EXPECT_EQ(TRVSprite::create("game/icon_common/no_such_picture.png", true), nullptr);
}

} // namespace
