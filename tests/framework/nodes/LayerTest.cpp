// The framework layer: touch area and size from its framework children,
// texture forwarding, the protected node and clones.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "framework/nodes/YKLayer.h"
#include "framework/nodes/YKSprite.h"
#include "bridge/YKUtils.h"
#include "tests/framework/base/FrameworkFixture.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Checks how a layer's framework children set its touch rectangle, press look and texture loading,
// and how its protected node runs, is tinted, cloned and drawn. SetUp runs the base fixture first
// and then installs the test pictures. addLayer places a layer in the shared scene and addButton
// places a 20 x 20 sprite in a given parent, so a point inside that layer is reached by adding 100
// to both coordinates. Clicks gather in a list that takeCalls returns and empties, so each check
// sees only the touches sent since the last one.
class LayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        test_pictures::install();
    }
    // A 300 x 300 layer with its corner at (100, 100).
    YKLayer* addLayer() {
        YKLayer* layer = YKLayer::create();
        layer->setContentSize(engine::Size(300, 300));
        layer->setPosition(100, 100);
        scene->addChild(layer);
        return layer;
    }
    // btn.png (20 x 20) centred on (x, y) in parent.
    static YKSprite* addButton(engine::Node* parent, float x, float y) {
        YKSprite* sprite = YKSprite::spriteWithFile("btn.png");
        sprite->setPosition(x, y);
        parent->addChild(sprite);
        return sprite;
    }
};

TEST_F(LayerTest, TouchAreaIsTheUnionOfItsFrameworkChildren) {
    YKLayer* layer = addLayer();
    recordClicks(layer, false);
    // A plain engine sprite does not count towards the touch area. The rectangle stays the layer's
    // whole content size, and a tap at (350, 350), which is (250, 250) inside the layer, still
    // clicks.
    layer->addChild(engine::Sprite::create("a.png"));
    EXPECT_EQ(layer->getContentRectInNode(), engine::Rect(0, 0, 300, 300));
    EXPECT_EQ(layer->getContentScaleSize(), engine::Size(300, 300));
    tap(350, 350);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});

    // The first framework child replaces the whole-layer area with its own box. Centred on (50,
    // 60) and 20 wide, it covers x 40 to 60 and y 50 to 70, and the layer's position adds 100 to
    // each in world space.
    addButton(layer, 50, 60);
    EXPECT_EQ(layer->getContentRectInNode(), engine::Rect(40, 50, 20, 20));
    EXPECT_EQ(layer->getContentRectInWorld(), engine::Rect(140, 150, 20, 20));
    // The same point that clicked before now lies outside the button, though still inside the
    // layer's content size.
    tap(350, 350);
    EXPECT_TRUE(takeCalls().empty());
    tap(145, 165);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});

    // Scaled by 2, this button is 40 x 40 and covers x 180 to 220 and y 80 to 120. United with the
    // first box that gives x 40 to 220 and y 50 to 120, so the size is 180 x 70.
    addButton(layer, 200, 100)->setScale(2);
    EXPECT_EQ(layer->getContentRectInWorld(), engine::Rect(140, 150, 180, 70));
    EXPECT_EQ(layer->getContentScaleSize(), engine::Size(180, 70));
}

TEST_F(LayerTest, PressLookSwitchesTheChildrensVariants) {
    YKLayer* layer = addLayer();
    recordClicks(layer, false);
    // The suffix and text go in front of the extension, so btn.png becomes btn_press.png.
    layer->setSelectedSpriteSuffix("_", "press");
    YKSprite* left = addButton(layer, 50, 50);
    YKSprite* right = addButton(layer, 100, 50);
    // The touch lands on the left button only, at (50, 50) in the layer, yet both children must
    // change because the layer is what is being pressed.
    down(0, 150, 150);
    EXPECT_STREQ(left->getSpriteFileName(), "btn_press.png");
    EXPECT_STREQ(right->getSpriteFileName(), "btn_press.png");
    EXPECT_EQ(left->getDisplayedColor(), engine::Color3B::GRAY);
    up(0, 150, 150);
    EXPECT_STREQ(left->getSpriteFileName(), "btn.png");
    EXPECT_EQ(right->getContentSize().width, 20);
    // The displayed colour is the one compared, since it includes whatever the parents pass down
    // and so shows what would be drawn.
    EXPECT_EQ(left->getDisplayedColor(), engine::Color3B::WHITE);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"click"});
}

TEST_F(LayerTest, UnloadHidesAndLoadShowsAndReloadsTheChildren) {
    YKLayer* layer = addLayer();
    YKSprite* sprite = addButton(layer, 50, 50);
    // This child has no framework texture handling. It is here so that unloading and loading also
    // run over a child they have to pass by.
    engine::Node* plain = engine::Sprite::create("a.png");
    layer->addChild(plain);
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(sprite->isSpriteLoaded());
    // The placeholder picture is 3 wide and btn.png is 20, so the width tells which of the two is
    // showing.
    EXPECT_EQ(sprite->getContentSize().width, 3);
    // Passing false loads at once, so the real width can be checked without waiting for a
    // background result.
    layer->loadSpriteTexture(false);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize().width, 20);
}

TEST_F(LayerTest, ProtectedNodeFollowsTheLayerButIsNoChild) {
    YKLayer* layer = YKLayer::create();
    EXPECT_FALSE(layer->hasProtectedNode());
    // The first call makes the node and later calls return the same one, which is why
    // hasProtectedNode has to be asked before it.
    engine::Node* holder = layer->getProtectedNode();
    EXPECT_EQ(layer->getProtectedNode(), holder);
    EXPECT_TRUE(layer->hasProtectedNode());
    EXPECT_TRUE(layer->getChildren().empty());
    // The node has no parent and is not in the child list, so the layer itself must pass on
    // running state, opacity and colour. The checks below cover each of these.
    EXPECT_EQ(holder->getParent(), nullptr);

    scene->addChild(layer);
    EXPECT_TRUE(holder->isRunning());
    layer->setOpacity(100);
    layer->setColor(engine::Color3B(100, 50, 0));
    EXPECT_EQ(holder->getDisplayedOpacity(), 100);
    EXPECT_EQ(holder->getDisplayedColor(), engine::Color3B(100, 50, 0));
    // With cascading off, the protected node falls back to its own values, full opacity and white,
    // without being touched directly.
    layer->setCascadeOpacityEnabled(false);
    layer->setCascadeColorEnabled(false);
    EXPECT_EQ(holder->getDisplayedOpacity(), 255);
    EXPECT_EQ(holder->getDisplayedColor(), engine::Color3B::WHITE);
    layer->removeFromParent();
    EXPECT_FALSE(holder->isRunning());

    // Made while the layer runs, it runs at once.
    YKLayer* running = addLayer();
    EXPECT_TRUE(running->getProtectedNode()->isRunning());
}

TEST_F(LayerTest, CloneCopiesTheProtectedNodeAndTheChildren) {
    YKLayer* layer = addLayer();
    layer->setIgnoreAnchorPointForPosition(false);
    // Different tags mark the protected node's child and the ordinary child, so the copy can be
    // checked for having put each one in the right place.
    addButton(layer->getProtectedNode(), 10, 10)->setTag(7);
    addButton(layer, 30, 30)->setTag(8);
    layer->addChild(engine::Sprite::create("a.png"));

    for (bool plainNodes : {false, true}) {
        auto* copy = dynamic_cast<YKLayer*>(layer->clone(false, plainNodes)->nodeInstance());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getContentSize(), engine::Size(300, 300));
        EXPECT_FALSE(copy->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(copy->getPosition(), engine::Vec2(100, 100));
        ASSERT_TRUE(copy->hasProtectedNode());
        // The copy needs a protected node of its own. Sharing one would make changes to either
        // layer appear in both.
        EXPECT_NE(copy->getProtectedNode(), layer->getProtectedNode());
        ASSERT_EQ(copy->getProtectedNode()->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<YKSprite*>(copy->getProtectedNode()->getChildByTag(7)), nullptr);
        EXPECT_NE(dynamic_cast<YKSprite*>(copy->getChildByTag(8)), nullptr);
        // The second clone argument decides whether plain engine nodes are copied. Without them
        // only the framework button is left, with them a.png makes two. The protected node's child
        // is not part of this count.
        EXPECT_EQ(copy->getChildrenCount(), plainNodes ? 2u : 1u);
    }
}

TEST_F(LayerTest, ProtectedNodeIsDrawnAfterTheOwnerAndBeforeItsOtherChildren) {
    YKSprite* owner = YKSprite::spriteWithFile("btn.png");
    // Every node uses a different picture, so the texture of each draw command tells which node
    // issued it. The order values -1 and 1 put one child behind the owner and one in front.
    owner->addChild(engine::Sprite::create("a.png"), -1);
    owner->addChild(engine::Sprite::create("other.png"), 1);
    owner->getProtectedNode()->addChild(engine::Sprite::create("b.png"));
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // Visiting only queues the commands. They have to be rendered before the renderer can list
    // them in drawn order.
    owner->visit(renderer, engine::Mat4::IDENTITY, 0);
    renderer->render();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    std::vector<const engine::Texture2D*> drawn;
    for (const auto& command : renderer->getLastCommands()) drawn.push_back(command.texture);
    // The cache hands back the texture it already holds for a name, so comparing pointers is
    // enough.
    const std::vector<const engine::Texture2D*> expected = {cache->addImage("a.png"), cache->addImage("btn.png"),
                                                            cache->addImage("b.png"), cache->addImage("other.png")};
    EXPECT_EQ(drawn, expected);
}

TEST_F(LayerTest, ParticlesAtTheCentreUseTheFrameworkContentRectangle) {
    // The particle file names this picture as its texture, so it is written first.
    test_pictures::write("dot.png", 1, 1, {255, 255, 255, 255});
    const std::string plist =
        test_pictures::writeText("spark.plist",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>maxParticles</key><integer>8</integer><key>emitterType</key><integer>0</integer>"
                                 "<key>duration</key><real>0.2</real><key>particleLifespan</key><real>0.1</real>"
                                 "<key>textureFileName</key><string>dot.png</string></dict></plist>\n");
    YKLayer* layer = addLayer();
    addButton(layer, 50, 60);
    engine::ParticleSystemQuad* particle = YKUtils::playParticle(plist, layer, 0, false, true, {}, 1, 0);
    ASSERT_NE(particle, nullptr);
    // The centre of the button's box, x 40 to 60 and y 50 to 70, is (50, 60). The centre of the
    // layer's full 300 x 300 would have been (150, 150).
    EXPECT_EQ(particle->getPosition(), engine::Vec2(50, 60));
}

} // namespace
