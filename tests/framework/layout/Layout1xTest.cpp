// Reading layout files of the 1.x generation: widget kinds and options,
// sprite sheets, placement against the parent's anchor, and the animations.
#include "LayoutFixture.h"

#include <cmath>

#include "framework/button/YKButton.h"
#include "framework/layout/YKLayerJson1x.h"
#include "framework/scroll/YKScrollLayer.h"
#include "framework/skeleton/YKSkeletonAnimation.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/nodes/YKSprite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace {

// Reads widgets1x.json into a fresh layer on the running scene for each test, then compares the
// nodes and animations built from it with expected values. Tests reach nodes by name through the
// layer's registry, and animations by name through its play, stop and query calls. Time passes
// only through frames(), so a position can be worked out from the number of frames stepped. Some
// tests read further files, either as a separate layer or into the same one. SetUp must have
// produced a layer before any of this works, hence its ASSERT.
class Layout1xTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The general create picks the reader for the file's generation; the cast gives null if
        // the file failed to read or went to another reader.
        layer = dynamic_cast<YKLayerJson1x*>(YKLayerJson::create("widgets1x.json"));
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }
    void TearDown() override {
        // The frame cache is shared by the whole process, so frames added from a sheet would still
        // be found by later tests.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        LayoutTest::TearDown();
    }
    YKLayerJson1x* layer = nullptr;
};

TEST_F(Layout1xTest, RegistersKnownWidgetsDepthFirstAndSkipsTheRest) {
    std::vector<std::string> names;
    // The index order is the order of registration: a parent comes before its children, as
    // "centred" before "picture", and a whole subtree before the next sibling.
    for (int i = 0; i < layer->getSubNodeCount(); ++i) names.push_back(layer->getSubKeyByIndex(i));
    // Unknown classes go with their children; a skeleton without atlas is dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"centred", "picture", "caption", "corner", "cornerPicture", "button",
                                               "plainLabel", "score", "scroller", "item", "list", "pages", "hero",
                                               "mover", "spinner"}));
    EXPECT_FALSE(layer->isSpriteSheet()); // two empty lists
    EXPECT_EQ(layer->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(layer->getTag(), 7);
    // No entry is kept under the name "root"; "centred" hangs directly from the layer.
    EXPECT_EQ(layer->getSubNode("root"), nullptr);
    EXPECT_EQ(layer->getSubNode("centred")->getParent(), layer);
    EXPECT_EQ(layer->getSubNode("picture")->getParent(), layer->getSubNode("centred"));
    EXPECT_EQ(layer->getSubNode("centred")->getLocalZOrder(), 3);
    EXPECT_EQ(layer->getSubNode("picture")->getName(), "picture");
}

// The shift is the parent's anchor times its size, on each axis. The panel is 200 x 100, so for x
// it adds 100 and for y 50: the 45 expected for "picture" stands for -5 measured from the panel's
// anchor point.
TEST_F(Layout1xTest, ChildrenArePlacedAgainstTheirParentsAnchor) {
    // 10 inside a 200-wide panel anchored at its middle lands at 110; the
    // same widget in a panel anchored at its corner stays at 10.
    EXPECT_EQ(layer->getSubNode("picture")->getPosition(), engine::Vec2(110, 45));
    EXPECT_EQ(layer->getSubNode("cornerPicture")->getPosition(), engine::Vec2(10, 0));
    EXPECT_EQ(layer->getSubNode("centred")->getPosition(), engine::Vec2(50, 60));
    // The position saved for the touch mixin is the final one.
    EXPECT_EQ(layer->getSubBase("picture")->getSavedPosition(), engine::Vec2(110, 45));
}

TEST_F(Layout1xTest, ReadsTheOptionsOfEachKind) {
    YKSprite* picture = layer->getSubSprite("picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(picture->getOpacity(), 128);
    EXPECT_TRUE(picture->isFlippedX());
    EXPECT_FALSE(picture->isFlippedY());
    // Size and scale are separate options: the content size stays 40 x 30 and is not multiplied by
    // the scales of 2 and 0.5.
    EXPECT_EQ(picture->getContentSize(), engine::Size(40, 30));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(picture->getRotation(), 45.0f);
    EXPECT_EQ(picture->getTag(), 11);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_TRUE(picture->isCascadeOpacityEnabled());
    // Defaults: anchor in the middle, the picture's own size.
    YKSprite* corner = layer->getSubSprite("cornerPicture");
    EXPECT_EQ(corner->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(corner->getContentSize(), engine::Size(10, 10));
    EXPECT_TRUE(corner->isVisible());

    auto* centred = dynamic_cast<YKLayer*>(layer->getSubNode("centred"));
    ASSERT_NE(centred, nullptr);
    EXPECT_TRUE(centred->isClipAreaEnabled());
    // The clip area is in the panel's own space, so it starts at (0, 0) even though the panel is
    // anchored at its middle.
    EXPECT_EQ(centred->getClipArea(), engine::Rect(0, 0, 200, 100));

    YKButton* button = layer->getSubButton("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFileName(), "btn.png");
    EXPECT_EQ(button->getSelectedSpriteText(), "btn_press.png");
    EXPECT_EQ(button->getDisabledSpriteText(), "btn_off.png");
    // The button has a pressed picture of its own, and the click effect is off with it.
    EXPECT_FALSE(button->getClickEffect());
    ASSERT_NE(button->getTitleControl(), nullptr);
    EXPECT_EQ(button->getTitleControl()->getString(), "Go");
    EXPECT_EQ(button->getTitleControl()->getTextColor(), engine::Color4B(0, 255, 0, 255));

    engine::Label* caption = layer->getSubLabel("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Hello");
    EXPECT_EQ(caption->getDimensions(), engine::Size(100, 40)); // 100.7 cut to 100
    EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 24.0f);
    EXPECT_EQ(caption->getTTFConfig().fontFilePath, "fonts/DejaVuSans-Bold.ttf");
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(caption->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(caption->getVerticalAlignment(), engine::TextVAlignment::TOP);
    // An area with a zero side leaves the dimensions alone.
    EXPECT_EQ(layer->getSubLabel("plainLabel")->getDimensions(), engine::Size::ZERO);
    EXPECT_EQ(layer->getSubLabel("plainLabel")->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(layer->getSubLabel("score")->getString(), "12");
    EXPECT_EQ(layer->getSubLabel("score")->getOpacity(), 200);

    YKScrollLayer* scroller = layer->getSubScrollLayer("scroller");
    ASSERT_NE(scroller, nullptr);
    // Three widgets come back as the same scroll layer type and differ only in flags: "scroller"
    // is not horizontal, "list" is, and "pages" is horizontal with paging on.
    EXPECT_FALSE(scroller->isHScrollbox());
    EXPECT_EQ(scroller->getContentSize(), engine::Size(120, 80));
    EXPECT_FALSE(scroller->pageMode);
    EXPECT_TRUE(scroller->isClipAreaEnabled());
    EXPECT_TRUE(layer->getSubScrollLayer("list")->isHScrollbox());
    EXPECT_TRUE(layer->getSubScrollLayer("pages")->isHScrollbox());
    EXPECT_TRUE(layer->getSubScrollLayer("pages")->pageMode);

    YKSkeletonAnimation* hero = layer->getSubSkeleton("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPosition(), engine::Vec2(300, 200));
    // Nothing in the test starts this animation: reading the file leaves the skeleton already
    // playing "walk" in a loop.
    EXPECT_EQ(hero->getPlayingAnimationName(), "walk");
    EXPECT_TRUE(hero->isAnimationLoop());
    ASSERT_NE(hero->getSkeleton()->getSkin(), nullptr);
    EXPECT_EQ(hero->getSkeleton()->getSkin()->getName(), "alt");
    // The touch area is the widget's size around its anchor point.
    EXPECT_EQ(hero->getCustomizeTouchRect(), engine::Rect(-20, -30, 40, 60));
}

// Up to 21 the types come in threes of in, out and in-out, but after that a running count would go
// wrong: 22 is elastic in and 23 is already back out. Numbers outside the table, negative ones
// included, fall back to linear.
TEST_F(Layout1xTest, TweenTypesFollowTheTableWithItsGaps) {
    namespace ease = engine::ease;
    const std::pair<int, int> cases[] = {
        {0, ease::LINEAR},       {1, ease::SINE_IN},      {3, ease::SINE_IN_OUT},   {4, ease::QUAD_IN},
        {9, ease::CUBIC_IN_OUT}, {10, ease::QUART_IN},    {15, ease::QUINT_IN_OUT}, {16, ease::EXPO_IN},
        {19, ease::CIRC_IN},     {21, ease::CIRC_IN_OUT}, {22, ease::ELASTIC_IN},   {23, ease::BACK_OUT},
        {24, ease::BACK_IN_OUT}, {25, ease::BOUNCE_IN},   {26, ease::BOUNCE_OUT},   {27, ease::BOUNCE_IN_OUT},
        {28, ease::LINEAR},      {30, ease::LINEAR},      {-1, ease::LINEAR},
    };
    for (const auto& [tween, expected] : cases) {
        // The number is printed on failure because all cases share this one line.
        EXPECT_EQ(YKLayerJson1x::easeTypeOfTween(tween), expected) << tween;
    }
}

TEST_F(Layout1xTest, KeyFramesPlayAsTimedSteps) {
    // The length is the sum of the steps, here 1 s and then 1.5 s.
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("slide"), 2.5f);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("spin"), 1.0f);
    // An unknown name gives a length of zero, and the lookup after it shows that asking did not
    // create an entry.
    EXPECT_EQ(layer->getAnimationDuration("missing"), 0.0f);
    EXPECT_EQ(layer->getJsonAnimation("missing"), nullptr); // asking adds nothing
    EXPECT_EQ(layer->getJsonAnimation("empty"), nullptr);
    // Node entries without a registered node or without a name are left out.
    ASSERT_NE(layer->getJsonAnimation("slide"), nullptr);
    EXPECT_EQ(layer->getJsonAnimation("slide")->size(), 1u);

    engine::Node* mover = layer->getSubNode("mover");
    // The call returns null even though the animation starts, so its state has to be asked for by
    // name.
    EXPECT_EQ(layer->playAnimation("slide", true, true), nullptr);
    EXPECT_TRUE(layer->isAnimationPlaying("slide"));
    EXPECT_FALSE(layer->isAnimationLoop("slide"));
    // The first frame already moves the node by 1/60 of the way to 100, which it could not do if
    // the key frame at 0 s used up a step.
    frames(1); // the frame at 0 s takes no time
    EXPECT_NEAR(mover->getPositionX(), 100.0f / 60, 1e-3f);
    frames(29); // 0.5 s: half of the 1 s step
    EXPECT_NEAR(mover->getPositionX(), 50.0f, 1e-3f);
    // Half-way from 255 to 100 is 177.5; the tolerance allows for either whole number.
    EXPECT_NEAR(mover->getOpacity(), 178, 1);
    frames(30); // 1 s
    EXPECT_NEAR(mover->getPositionX(), 100.0f, 1e-3f);
    EXPECT_EQ(mover->getOpacity(), 100);
    frames(45); // 1.75 s: half of the 1.5 s step, eased with back out
    // A linear step would be at 75 here, half of 150. Back out runs ahead of that and passes the
    // target before settling, so the check asks for a clear lead and not for an exact value.
    EXPECT_GT(mover->getPositionY(), 75.0f + 30.0f);
    frames(45); // 2.5 s
    EXPECT_EQ(mover->getPosition(), engine::Vec2(100, 150));
    EXPECT_FLOAT_EQ(mover->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(mover->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(mover->getRotation(), 90.0f);
    // The end values are reached at 2.5 s; one more frame passes before the animation is expected
    // to count as finished.
    frames(1);
    // Loop was asked for, but the file's "loop" false holds.
    EXPECT_FALSE(layer->isAnimationPlaying("slide"));
    EXPECT_EQ(mover->getPosition(), engine::Vec2(100, 150));
}

TEST_F(Layout1xTest, LoopingAnimationRepeatsUntilStopped) {
    engine::Node* spinner = layer->getSubNode("spinner");
    EXPECT_TRUE(layer->isAnimationLoop("spin"));
    layer->playAnimation("spin", true, false);
    frames(60); // one pass: 0 to 180 degrees
    EXPECT_NEAR(spinner->getRotation(), 180.0f, 1e-3f);
    frames(30); // half-way through the second pass: back from 0
    EXPECT_NEAR(spinner->getRotation(), 90.0f, 1e-3f);
    // Ten more passes: the loop does not run out after some number of repeats.
    frames(600);
    EXPECT_TRUE(layer->isAnimationPlaying("spin"));
    layer->stopAnimation("spin");
    EXPECT_FALSE(layer->isAnimationPlaying("spin"));
    // Taken after the stop, so an exact comparison is right: with no action left, the angle must
    // not change at all.
    const float stoppedAt = spinner->getRotation();
    frames(10);
    EXPECT_EQ(spinner->getRotation(), stoppedAt);
}

TEST_F(Layout1xTest, PlayingStopsTheRunOfTheSameTagOrEverything) {
    engine::Node* mover = layer->getSubNode("mover");
    engine::Node* spinner = layer->getSubNode("spinner");
    layer->playAnimation("slide");
    frames(10);
    // "nudge" animates the same node under the same tag: it replaces "slide".
    layer->playAnimation("nudge", false);
    // Tag 5 is shared by the "slide" and "nudge" actions on this node. A count of 1 shows that the
    // old action was stopped and not merely joined by a new one.
    EXPECT_EQ(mover->getNumberOfRunningActionsByTag(5), 1u);
    // The running action is the very object the animation holds, not a copy of it.
    EXPECT_EQ(mover->getActionByTag(5), layer->getJsonAnimation("nudge")->getAction(0));
    frames(2);
    EXPECT_EQ(mover->getPosition(), engine::Vec2(7, 7));

    // Without stopping others an action of another tag keeps running.
    mover->runAction(engine::RotateBy::create(10.0f, 360.0f))->setTag(77);
    layer->playAnimation("slide", false);
    EXPECT_NE(mover->getActionByTag(77), nullptr);
    // True clears the node of every action first, including those the layout did not start; false
    // clears only those with the animation's own tag.
    layer->playAnimation("slide", true);
    EXPECT_EQ(mover->getActionByTag(77), nullptr);
    EXPECT_TRUE(layer->isAnimationPlaying("slide"));

    // All animations in name order; stopping all stops every one.
    layer->playAllAnimation(false);
    // Only "spin" is asked for: "nudge" and "slide" use the same node and tag, so playing both
    // leaves just one of them running.
    EXPECT_TRUE(layer->isAnimationPlaying("spin"));
    layer->stopAllAnimation();
    EXPECT_FALSE(layer->isAnimationPlaying("spin"));
    EXPECT_FALSE(layer->isAnimationPlaying("nudge"));
    // Tag 9 belongs to the "spin" action; the node itself is asked as well as the layer.
    EXPECT_EQ(spinner->getNumberOfRunningActionsByTag(9), 0u);
    // Unknown names do nothing.
    layer->playAnimation("missing");
    layer->stopAnimation("missing");
    EXPECT_FALSE(layer->isAnimationLoop("missing"));
    EXPECT_FALSE(layer->isAnimationPlaying("missing"));
}

TEST_F(Layout1xTest, SpriteSheetsMakePicturesFrameNames) {
    // A separate layer that is not put on stage; the one from SetUp stays untouched.
    auto* sheet = dynamic_cast<YKLayerJson1x*>(YKLayerJson::create("sheet1x.json"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isSpriteSheet());
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("sheet_left.png"), nullptr);
    // The two sizes differ, 6 x 12 here and 6 x 8 for the button, so each widget was given its own
    // frame of the sheet.
    EXPECT_EQ(sheet->getSubSprite("left")->getContentSize(), engine::Size(6, 12));
    EXPECT_EQ(sheet->getSubButton("right")->getContentSize(), engine::Size(6, 8));
    EXPECT_EQ(sheet->getSubSprite("left")->getPosition(), engine::Vec2(5, 5));
}

TEST_F(Layout1xTest, DamagedFileYieldsNullWithOneLogLine) {
    EXPECT_EQ(YKLayerJson::create("damaged1x.json"), nullptr);
    // Counted before the same file is read again below, which could add another line.
    EXPECT_EQ(logged("damaged 1.x layout"), 1u);
    EXPECT_EQ(YKLayerJson1x::create("damaged1x.json"), nullptr);
    // A file that is not there and one that cannot be read end the same way as a damaged one:
    // null, with no half-built layer.
    EXPECT_EQ(YKLayerJson1x::create("nowhere.json"), nullptr);
    EXPECT_EQ(YKLayerJson1x::create("broken.json"), nullptr);
    // The smallest 1.x file reads.
    EXPECT_NE(dynamic_cast<YKLayerJson1x*>(YKLayerJson::create("onex.json")), nullptr);
}

TEST_F(Layout1xTest, ReadingAgainReplacesNodesAndAnimations) {
    // Left running on purpose, so that the old nodes and animations are replaced while one of them
    // is in use.
    layer->playAnimation("spin");
    ASSERT_TRUE(layer->initFromJsonFile("sheet1x.json"));
    // The old entries are gone and not merged with the new ones, so pointers fetched by name
    // before a second read must not be used after it.
    EXPECT_EQ(layer->getSubNode("mover"), nullptr);
    EXPECT_EQ(layer->getJsonAnimation("spin"), nullptr);
    EXPECT_NE(layer->getSubNode("left"), nullptr);
    EXPECT_EQ(layer->getJsonFileName(), "sheet1x.json");
}

TEST_F(Layout1xTest, AnimatedNodeTakenOutOfTheLayerStaysSafeToPlay) {
    // The animation keeps its node: playing after the node left the layer
    // and the registry touches no freed node.
    engine::Node* spinner = layer->getSubNode("spinner");
    layer->removeSubNode("spinner");
    EXPECT_EQ(layer->getSubNode("spinner"), nullptr);
    // Emptying the pool drops references that are merely waiting for release. After this, the
    // reference held by the animation is what keeps the node alive for the lines below.
    engine::AutoreleasePool::getInstance()->clear();
    layer->playAnimation("spin");
    frames(30);
    EXPECT_EQ(spinner->getRotation(), 0.0f); // off stage its action waits
    // The action never advanced, yet stopping by name still finds it and the animation no longer
    // counts as playing.
    layer->stopAnimation("spin");
    EXPECT_FALSE(layer->isAnimationPlaying("spin"));
}

} // namespace
