// Creating layout layers, the registry of named nodes and the parsing helpers.
#include "LayoutFixture.h"

#include <cmath>

#include "framework/layout/YKLayerJson1x.h"
#include "framework/nodes/YKSprite.h"
#include "engine/json/Json.h"
#include "engine/scene/LayerColor.h"

namespace {

using LayoutLayerTest = LayoutTest;
namespace json = engine::json;

// Builds layers from layout files and from inline JSON trees, then checks what a caller can ask of
// them by name. A layer made from a file or re-read with initFromJson fills a list of named nodes,
// and lookups, removals and replacements work on the first entry with a given name. The fixture
// cases cover loading, reloading, self-containing layouts and click wiring. The plain TEST cases
// at the end call the static parsing helpers directly on small trees and need no layer.
TEST_F(LayoutLayerTest, CreatePicksTheReaderAndRefusesWhatCannotBeRead) {
    YKLayerJson* empty = YKLayerJson::create("empty.json");
    ASSERT_NE(dynamic_cast<YKLayerJson2x*>(empty), nullptr);
    EXPECT_EQ(empty->getSubNodeCount(), 0);
    EXPECT_EQ(empty->getActionTimeline(), nullptr);
    // Without a timeline a play request returns null and starts nothing, and the duration is zero.
    EXPECT_EQ(empty->playAnimation("any"), nullptr);
    EXPECT_EQ(empty->getAnimationDuration(""), 0.0f);

    // The base create looks at the content to choose a reader: this file yields the 1.x class,
    // while empty.json and kinds.json yield the 2.x one.
    EXPECT_NE(dynamic_cast<YKLayerJson1x*>(YKLayerJson::create("onex.json")), nullptr);
    EXPECT_EQ(YKLayerJson::create("broken.json"), nullptr);
    EXPECT_EQ(YKLayerJson::create("nowhere.json"), nullptr);
    EXPECT_EQ(YKLayerJson2x::create("broken.json"), nullptr);
    EXPECT_NE(dynamic_cast<YKLayerJson2x*>(YKLayerJson::create("kinds.json")), nullptr);
}

TEST_F(LayoutLayerTest, RefusesALayoutThatContainsItself) {
    YKLayerJson2x* self = load("self.json");
    ASSERT_NE(self, nullptr);
    EXPECT_NE(self->getSubNode("before"), nullptr);
    // Only the entry that refers back to its own file is dropped; siblings read after it still
    // arrive.
    EXPECT_NE(self->getSubNode("after"), nullptr);
    EXPECT_EQ(self->getSubNode("again"), nullptr);
    EXPECT_EQ(logged("contains itself"), 1u);

    // Through another file: a -> b -> a stops at the second a.
    YKLayerJson2x* a = load("loopA.json");
    ASSERT_NE(a, nullptr);
    YKLayerJson* b = a->getSubLayerJson("toB");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->getSubNode("inB"), nullptr);
    EXPECT_EQ(b->getSubNode("toA"), nullptr);
    // The count runs on through the test, so 2 means that loopA.json added exactly one refusal to
    // the one from self.json.
    EXPECT_EQ(logged("contains itself"), 2u);
    // The same file may appear twice side by side.
    EXPECT_NE(load("inner.json")->getSubLayerJson("looping"), nullptr);
}

TEST_F(LayoutLayerTest, RootOfUnknownKindLeavesTheLayerAloneButReadsItsChildren) {
    json::Tree root = json::parse(R"({"Content": {"Content": {"ObjectData": {
        "ctype": "GameLayerObjectData", "Name": "root", "Size": {"X": 5, "Y": 5}, "Tag": 3,
        "Children": [{"ctype": "SpriteObjectData", "Name": "child"}]}}}})");
    YKLayerJson2x* layer = YKLayerJson2x::create("empty.json");
    ASSERT_NE(layer, nullptr);
    // Taken before the second read, because the check is that the root's 5 by 5 is not applied.
    const engine::Size before = layer->getContentSize();
    ASSERT_TRUE(layer->initFromJson(root.get(), "inline"));
    EXPECT_EQ(layer->getContentSize(), before);
    EXPECT_NE(layer->getTag(), 3);
    EXPECT_NE(layer->getSubNode("child"), nullptr);
    EXPECT_EQ(layer->getJsonFileName(), "inline");
}

TEST_F(LayoutLayerTest, ReloadingReplacesTheRootsBackground) {
    json::Tree root = json::parse(R"({"Content": {"Content": {"ObjectData": {
        "ctype": "LayerObjectData", "Size": {"X": 5, "Y": 5}, "ComboBoxIndex": 2}}}})");
    YKLayerJson2x* layer = YKLayerJson2x::create("empty.json");
    ASSERT_TRUE(layer->initFromJson(root.get(), "inline"));
    // The second read uses the same tree on the same layer. If the first background were left in
    // place, the protected node would hold two children instead of one.
    ASSERT_TRUE(layer->initFromJson(root.get(), "inline"));
    ASSERT_TRUE(layer->hasProtectedNode());
    EXPECT_EQ(layer->getProtectedNode()->getChildrenCount(), 1u);
    EXPECT_NE(
        dynamic_cast<engine::LayerGradient*>(layer->getProtectedNode()->getChildByTag(YKLayerJson2x::BACKGROUND_TAG)),
        nullptr);
}

TEST_F(LayoutLayerTest, RegistryFindsRemovesAndReplacesByFirstMatch) {
    YKLayerJson2x* layer = load("kinds.json");
    ASSERT_NE(layer, nullptr);
    // Fetched by index while both entries named "sprite" exist, because a lookup by name would
    // return the first one. The removal below shifts later indexes down.
    engine::Node* second = layer->getSubNodeByIndex(8);
    layer->removeSubNode("sprite");
    EXPECT_EQ(layer->getSubNode("sprite"), second);
    EXPECT_EQ(layer->getSubNodeCount(), 10);
    EXPECT_STREQ(layer->getSubKeyByIndex(2), "image"); // the order of the others is kept

    layer->addSubNode("sprite", layer->getSubNode("tenth"));
    EXPECT_EQ(layer->getSubNode("sprite"), second); // appended: the first match stays
    // Setting overwrites the first match, unlike addSubNode above, so the lookup changes at once.
    // With an unused name, as for "fresh", it adds an entry.
    layer->setSubNode("sprite", layer->getSubNode("image"));
    EXPECT_EQ(layer->getSubNode("sprite"), layer->getSubNode("image"));
    layer->setSubNode("fresh", second);
    EXPECT_EQ(layer->getSubNode("fresh"), second);

    // Kept in a local because after the replacement the name leads to the new node.
    engine::Node* old = layer->getSubNode("tenth");
    old->setTag(42);
    YKSprite* replacement = YKSprite::create();
    replacement->setPosition(engine::Vec2(9, 9));
    // The new node takes over name, parent, z-order and the tag 42 set above. With false as the
    // last argument it stays at its own position (9, 9).
    layer->replaceSubNode("tenth", replacement, false);
    EXPECT_EQ(layer->getSubNode("tenth"), replacement);
    EXPECT_EQ(replacement->getName(), "tenth");
    EXPECT_EQ(replacement->getParent(), layer);
    EXPECT_EQ(replacement->getLocalZOrder(), 100);
    EXPECT_EQ(replacement->getTag(), 42);
    EXPECT_EQ(replacement->getPosition(), engine::Vec2(9, 9));
    EXPECT_EQ(old->getParent(), nullptr);

    // The qualified call bypasses virtual dispatch and reaches the base class version, which
    // creates nothing even for a nested layout.
    EXPECT_EQ(
        YKLayerJson2x::create("kinds.json")->YKLayerJson::createJsonNodeByType("", JSON_NODE_LAYERJSON, "", "", false),
        nullptr);
}

TEST_F(LayoutLayerTest, RegistryNeverHandsOutAFreedNode) {
    YKLayerJson2x* layer = load("kinds.json");
    ASSERT_NE(layer, nullptr);
    // Taken out of the scene by other means: the registry still holds the node.
    layer->getSubNode("image")->removeFromParentAndCleanup(true);
    // Clearing the pool drops references that are only waiting for release. A node held by nothing
    // else would be destroyed here, so reading its name below depends on the registry's own
    // reference.
    engine::AutoreleasePool::getInstance()->clear();
    engine::Node* image = layer->getSubNode("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getName(), "image");
    EXPECT_EQ(image->getParent(), nullptr);
}

TEST_F(LayoutLayerTest, SetSubNodeOnClickWiresTheClick) {
    YKLayerJson2x* layer = YKLayerJson2x::create("kinds.json"); // off stage: no listener yet
    ASSERT_NE(layer, nullptr);
    // The label is in the layout but is no framework node, so it gets the same null as a name that
    // does not exist.
    EXPECT_EQ(layer->setSubNodeOnClick("label", nullptr), nullptr); // no framework node
    EXPECT_EQ(layer->setSubNodeOnClick("nowhere", nullptr), nullptr);

    YKSprite* inner = layer->getSubSprite("inner");
    inner->defaultClickMoveEffect();
    // An unusual value, different from the 180 that effect 1 sets, so the checks can tell a kept
    // press look from a reset one.
    inner->setEffectOpacity(77);
    int clicks = 0;
    YKBase* base = layer->setSubNodeOnClick(
        "inner", [&](engine::Node*, YKTouchEvent*) { ++clicks; }, 2, 5, false);
    ASSERT_EQ(base, inner);
    EXPECT_EQ(inner->getEffectOpacity(), 77); // effect 2 keeps the press look
    EXPECT_FALSE(inner->isTouchSwallowsTouches());
    EXPECT_EQ(inner->getTouchPriority(), 5);
    EXPECT_TRUE(inner->isClickAble());
    // Effect 0 switches the click effect off, and effect 1 below switches to the default look,
    // which puts the opacity back to 180.
    layer->setSubNodeOnClick("inner", nullptr, 0);
    EXPECT_FALSE(inner->getClickEffect());
    layer->setSubNodeOnClick("inner", nullptr, 1);
    EXPECT_EQ(inner->getEffectOpacity(), 180);
}

TEST_F(LayoutLayerTest, ReloadingFromAnotherFileDropsTheOldTimeline) {
    YKLayerJson2x* layer = load("timeline.json");
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getActionTimeline(), nullptr);
    // Looped, so that the play cannot have ended by itself before the reload has to stop it.
    ASSERT_NE(layer->playAnimation("move", false, true), nullptr);
    ASSERT_TRUE(layer->initFromJsonFile("kinds.json"));
    EXPECT_EQ(layer->getActionTimeline(), nullptr);
    EXPECT_EQ(layer->getActionByTag(YKLayerJson::ACTION_TIMELINE_TAG), nullptr);
    EXPECT_EQ(layer->playAnimation("move"), nullptr);
    EXPECT_EQ(layer->getSubNode("a"), nullptr);
    EXPECT_NE(layer->getSubNode("panel"), nullptr);
    // Steps the scene after the old nodes are gone; an action still bound to them would be run
    // here.
    frames(5);
}

TEST(LayoutParse, CutsNumbersToTwoDecimalsOfTheirDecimalValue) {
    // Digits past the second are cut toward zero: 12.345 gives 12.34 and -0.999 gives -0.99, not
    // -1. The cut follows the decimal value: 0.29 * 100 is 28.999999999999996 in a double, so
    // plain truncation would give 0.28. 1e20 is beyond a 64-bit integer and must come through
    // unchanged.
    const std::pair<double, float> cases[] = {
        {12.345, 12.34f},         {-12.345, -12.34f}, {12.34, 12.34f},  {0.29, 0.29f}, {1.005, 1.0f},
        {100.005, 100.0f},        {2.675, 2.67f},     {-0.999, -0.99f}, {4.1, 4.1f},   {1e-7, 0.0f},
        {123456.789, 123456.78f}, {7.0, 7.0f},        {0.07, 0.07f},    {1e20, 1e20f}, {-5.5, -5.5f},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_FLOAT_EQ(YKLayerJson2x::round2(value), expected) << value;
    }
    json::Tree item = json::parse(R"({"a": 8.29, "s": "x"})");
    // Keys match without regard to case: "A" finds "a". The default serves a missing key only; a
    // present value of the wrong type, like the string below, gives 0.
    EXPECT_FLOAT_EQ(YKLayerJson2x::Json_getFloatRound2(item.get(), "A", 3.0f), 8.29f);
    EXPECT_FLOAT_EQ(YKLayerJson2x::Json_getFloatRound2(item.get(), "b", 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(YKLayerJson2x::Json_getFloatRound2(item.get(), "s", 3.0f), 0.0f);
}

TEST(LayoutParse, ReadsColoursBlendsAlignmentsAndBools) {
    json::Tree tree = json::parse(R"({"c": {"R": 256, "G": -1}, "b": {"Src": 770}, "one": 1, "yes": true,
        "HorizontalAlignmentType": "HT_Center", "VerticalAlignmentType": "VT_Bottom", "list": [1, 2, 3]})");
    const json::Item* root = tree.get();
    // Channels wrap to eight bits: 256 becomes 0 and -1 becomes 255. The missing blue channel
    // counts as 255.
    EXPECT_EQ(YKLayerJson2x::parseJsonColor(json::getItem(root, "c")), engine::Color3B(0, 255, 255));
    EXPECT_EQ(YKLayerJson2x::parseJsonColor(nullptr), engine::Color3B::WHITE);
    // Only the source factor is given, so the destination falls back to 771; with no item at all
    // the pair is 1 and 771.
    EXPECT_EQ(YKLayerJson2x::parseJsonBlendFunc(json::getItem(root, "b")), (engine::BlendFunc{770, 771}));
    EXPECT_EQ(YKLayerJson2x::parseJsonBlendFunc(nullptr), (engine::BlendFunc{1, 771}));
    EXPECT_EQ(YKLayerJson2x::parseJsonTextHAlignment(root), engine::TextHAlignment::CENTER);
    EXPECT_EQ(YKLayerJson2x::parseJsonTextVAlignment(root), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(YKLayerJson2x::parseJsonTextHAlignment(json::getItem(root, "c")), engine::TextHAlignment::LEFT);
    EXPECT_EQ(YKLayerJson2x::parseJsonTextVAlignment(json::getItem(root, "c")), engine::TextVAlignment::TOP);
    EXPECT_EQ(YKLayerJson2x::parseJsonFilePath(json::getItem(root, "c")), nullptr);
    // Starts as true so that the check below proves the call wrote false.
    bool present = true;
    EXPECT_EQ(YKLayerJson2x::parseJsonSize(nullptr, &present), engine::Size::ZERO);
    EXPECT_FALSE(present);
    EXPECT_EQ(YKLayerJson2x::parseJsonScale(nullptr), engine::Vec2(1, 1));

    // The number 1 does not count as true, and as the key exists the default of true is not used
    // either.
    EXPECT_FALSE(YKLayerJson::Json_getBool(root, "one", true));
    EXPECT_TRUE(YKLayerJson::Json_getBool(root, "YES", false));
    EXPECT_TRUE(YKLayerJson::Json_getBool(root, "missing", true));
    const json::Item* list = json::getItem(root, "list");
    EXPECT_EQ(YKLayerJson::Json_getItemAt(list, 2)->valueInt, 3);
    // A negative index is treated as the first item, while an index past the end gives null.
    EXPECT_EQ(YKLayerJson::Json_getItemAt(list, -4)->valueInt, 1);
    EXPECT_EQ(YKLayerJson::Json_getItemAt(list, 3), nullptr);
    // The parsed tree is a temporary that lives until the end of this full expression, long enough
    // for the call to read it.
    EXPECT_TRUE(YKLayerJson::isJson1x(json::parse(R"({"WidgetTree": 1})").get()));
    EXPECT_EQ(YKLayerJson2x::getJsonNodeType(root), JSON_NODE_NONE);
}

} // namespace
