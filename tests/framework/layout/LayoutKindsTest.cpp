// Building every node kind from a 2.x layout file, with its options.
#include "LayoutFixture.h"

#include "framework/button/YKButton.h"
#include "framework/nodes/YKSprite.h"
#include "framework/button/YKSpriteImageView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/scene/LayerColor.h"

namespace {

// Reads kinds.json into a layer on the running scene for each test and compares every node built
// from it with expected values. The tests go from the registry (which names exist, in what order
// and depth) to the options each kind takes from the file. Nodes are reached by name, or by index
// where two share a name. The scene holds the layer once load() has added it, so the pointer here
// is only borrowed.
class LayoutKindsTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        layer = load("kinds.json");
        ASSERT_NE(layer, nullptr);
    }
    YKLayerJson2x* layer = nullptr;
};

TEST_F(LayoutKindsTest, RegistersNamedNodesDepthFirstAndSkipsDroppedEntries) {
    std::vector<std::string> names;
    for (int i = 0; i < layer->getSubNodeCount(); ++i) names.push_back(layer->getSubKeyByIndex(i));
    // Unknown kinds and editor-only entries go with their subtree; a skeleton
    // and a nested layout whose file is missing yield no node.
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "inner", "sprite", "image", "button", "label", "layoutOnly",
                                               "nested", "sprite", "fire", "tenth"}));
    EXPECT_EQ(layer->getJsonFileName(), "kinds.json");
    EXPECT_EQ(layer->getName(), "root");
    EXPECT_EQ(layer->getContentSize(), engine::Size(400, 300));
    // The dropped skeleton leaves exactly one log line naming both of its files.
    EXPECT_EQ(logged("cannot make the atlas: atlas file not found (json hero.json, atlas hero.atlas)"), 1u);
}

// The n-th child that was really built gets 10 × n. Dropped entries use up no number, which is why
// "fire", the ninth node in the layer, has 90.
TEST_F(LayoutKindsTest, NumbersChildrenInStepsOfTenWithoutGaps) {
    const std::pair<const char*, int> expected[] = {{"panel", 10},      {"image", 30},  {"button", 40}, {"label", 50},
                                                    {"layoutOnly", 60}, {"nested", 70}, {"fire", 90},   {"tenth", 100}};
    for (const auto& [name, z] : expected) {
        ASSERT_NE(layer->getSubNode(name), nullptr) << name;
        EXPECT_EQ(layer->getSubNode(name)->getLocalZOrder(), z) << name;
        EXPECT_EQ(layer->getSubNode(name)->getParent(), layer) << name;
    }
    // The two nodes called "sprite" are missing from the table above because a name leads only to
    // the first of them; the index tells them apart.
    EXPECT_EQ(layer->getSubNodeByIndex(2)->getLocalZOrder(), 20); // the first "sprite"
    EXPECT_EQ(layer->getSubNodeByIndex(8)->getLocalZOrder(), 80); // the second
    // Counting starts again within each parent, so the panel's first child has 10 just like the
    // panel.
    EXPECT_EQ(layer->getSubNode("inner")->getLocalZOrder(), 10);
}

TEST_F(LayoutKindsTest, NamesCompareExactlyWhileFileKeysIgnoreCase) {
    EXPECT_EQ(layer->getSubNode("Label"), nullptr);
    engine::Label* label = layer->getSubLabel("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello"); // read from "labeltext"
    // For a repeated name the lookup returns the node registered first.
    EXPECT_EQ(layer->getSubNode("sprite"), layer->getSubNodeByIndex(2));
    // Failed lookups are told by value: -1 for an unknown name, null for an index below zero or
    // equal to the count.
    EXPECT_EQ(layer->getSubNodeIndexByKey("nowhere"), -1);
    EXPECT_EQ(layer->getSubKeyByIndex(-1), nullptr);
    EXPECT_EQ(layer->getSubKeyByIndex(layer->getSubNodeCount()), nullptr);
    EXPECT_STREQ(layer->getSubKeyByNode(label), "label");
}

TEST_F(LayoutKindsTest, AppliesGeneralOptionsAfterTheKindsOwn) {
    YKLayer* panel = layer->getSubLayer("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(panel->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(panel->getPosition().x, 12.34f);
    EXPECT_FLOAT_EQ(panel->getPosition().y, -12.34f);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 2.0f);
    // In binary, 0.29 × 100 comes out just under 29, so cutting that product would lose a
    // hundredth.
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.29f); // not 0.28: the decimal value is cut
    EXPECT_FLOAT_EQ(panel->getRotationSkewX(), 10.0f);
    EXPECT_FLOAT_EQ(panel->getRotationSkewY(), 10.0f); // 10.2 is within 0.25 of 10
    EXPECT_EQ(panel->getColor(), engine::Color3B(200, 100, 50));
    // 300 - 256 = 44: the value wraps and is not held at 255.
    EXPECT_EQ(panel->getOpacity(), 44); // 300, low 8 bits
    EXPECT_EQ(panel->getUserString(), "panelData");
    EXPECT_EQ(panel->getAnimationActionTag(), 101);
    EXPECT_TRUE(panel->isClickAble());
    EXPECT_TRUE(panel->isTouchSwallowsTouches());
    EXPECT_FALSE(panel->getClickEffect());
    ASSERT_TRUE(panel->isCustomizeTouchRect());
    EXPECT_EQ(panel->getCustomizeTouchRect().size, engine::Size(100, 50));
    EXPECT_TRUE(panel->isClipAreaEnabled());
    EXPECT_EQ(panel->getClipArea().size, engine::Size(100, 50));

    // The background lives in the protected node, apart from the ordinary children, and has no
    // name in the registry, so its tag is the way to it.
    auto* background =
        dynamic_cast<engine::LayerColor*>(panel->getProtectedNode()->getChildByTag(YKLayerJson2x::BACKGROUND_TAG));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(background->getOpacity(), 128);
    EXPECT_EQ(background->getContentSize(), engine::Size(100, 50));
    // Half of 100 x 50: the background is placed at the panel's middle.
    EXPECT_EQ(background->getPosition(), engine::Vec2(50, 25));

    auto* sprite = dynamic_cast<YKSprite*>(layer->getSubNode("sprite"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{770, 771}));
    // This value comes through unchanged, unlike the panel's 10.2, which was drawn to its x value
    // of 10.
    EXPECT_FLOAT_EQ(sprite->getRotationSkewY(), 10.25f);
    EXPECT_FALSE(sprite->isVisible());
    // Being hidden does not hold back loading: the picture's size is already there.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(10, 10));
    EXPECT_STREQ(sprite->getSpriteFileName(), "red.png");
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2::ZERO); // absent anchor
}

TEST_F(LayoutKindsTest, ReadsImageViewsLabelsAndPlainNodes) {
    YKSpriteImageView* image = layer->getSubImageView("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), engine::Size(24, 12));
    EXPECT_TRUE(image->isScale9Enabled());
    EXPECT_FLOAT_EQ(image->getCapInsets().origin.x, 4.125f); // insets are not rounded
    EXPECT_EQ(image->getScale9Sprite()->getContentSize(), engine::Size(24, 12));

    engine::Label* label = layer->getSubLabel("label");
    EXPECT_EQ(label->getDimensions(), engine::Size(120, 40));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::RIGHT); // any text but "HT_Center"
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE); // "CColor" is the text colour only
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18.0f);

    engine::Node* layoutOnly = layer->getSubNode("layoutOnly");
    ASSERT_NE(layoutOnly, nullptr);
    // A plain node stands in for this entry: it takes part in placement but shows no picture.
    EXPECT_EQ(dynamic_cast<YKSprite*>(layoutOnly), nullptr);
    EXPECT_EQ(layoutOnly->getPosition(), engine::Vec2(5, 6));
    // The user data pointer holds the number itself, not an address, so it must be cast back and
    // never followed.
    EXPECT_EQ(reinterpret_cast<intptr_t>(layoutOnly->getUserData()), 55);

    YKLayerJson* nested = layer->getSubLayerJson("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_NE(nested->getSubSprite("nestedSprite"), nullptr);
    // A nested layout keeps its own registry and its own timeline. Its names are not found through
    // the outer layer; go through the nested one first.
    EXPECT_EQ(layer->getSubNode("nestedSprite"), nullptr);
    EXPECT_NE(nested->getActionTimeline(), nullptr);

    EXPECT_NE(layer->getSubParticle("fire"), nullptr);
    EXPECT_TRUE(layer->getSubNode("tenth")->isCascadeOpacityEnabled());
}

TEST_F(LayoutKindsTest, ReadsButtonsWithTitleAndPictures) {
    YKButton* button = layer->getSubButton("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(32, 16)); // the layout's size sticks
    EXPECT_EQ(button->getNormalFileName(), "btn.png");
    ASSERT_NE(button->getSelectedSpriteSuffix(), nullptr);
    EXPECT_STREQ(button->getSelectedSpriteSuffix(), "|");
    EXPECT_EQ(button->getSelectedSpriteText(), "btn_press.png");
    EXPECT_EQ(button->getDisabledSpriteText(), "btn_off.png");
    EXPECT_FALSE(button->getClickEffect()); // the pressed picture differs
    EXPECT_FALSE(button->isEnabled());
    // Two names are kept apart: the normal file name stays btn.png, while this one tells which
    // picture is on show now.
    EXPECT_STREQ(button->getSpriteFileName(), "btn_off.png"); // disabled look
    engine::Label* title = button->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_TRUE(title->isVisible());
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 20.0f);
    // The title's colour goes to the label's node colour, whereas the label read on its own stays
    // white and takes its colour as text colour.
    EXPECT_EQ(title->getColor(), engine::Color3B(1, 2, 3));
    // The middle of the 32 x 16 size given by the layout, so the title follows that size and not
    // the picture's.
    EXPECT_EQ(title->getPosition(), engine::Vec2(16, 8));
}

} // namespace
