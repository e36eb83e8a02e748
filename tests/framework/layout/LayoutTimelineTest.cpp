// Layout timelines stepped frame by frame: key-frame values, named
// animations, trimming, loops, durations, binding and nested layouts.
#include "LayoutFixture.h"

#include "framework/layout/YKInnerActionFrame.h"
#include "framework/nodes/YKSprite.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/json/Json.h"
#include "engine/timeline/EventFrame.h"

namespace {

// Plays layout timelines and steps them in frames of 1/60 s, comparing node properties with the
// key frames. The layer keeps one prototype timeline; each play runs a clone of it under this tag,
// on the layer or on a given target, so a lookup by the tag shows whether a play is still running.
// Edits made in the play callback change that clone alone, while edits of the prototype reach
// later plays. Further cases cover trimming, durations, relative plays and layouts nested in other
// layouts.
constexpr int kTag = YKLayerJson::ACTION_TIMELINE_TAG;

// Gives each test a freshly loaded layer and its node "a", the one most checks follow. Prototype
// edits such as a changed speed therefore end with the test.
class LayoutTimelineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        layer = load("timeline.json");
        ASSERT_NE(layer, nullptr);
        a = layer->getSubNode("a");
        ASSERT_NE(a, nullptr);
    }
    // Counts the actions on this node alone. A play started without a target runs on the layer, so
    // it does not count for the nodes it moves.
    static size_t running(engine::Node* node) {
        return engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node);
    }
    YKLayerJson2x* layer = nullptr;
    engine::Node* a = nullptr;
};

TEST_F(LayoutTimelineTest, PropertyFramesReachTheirKeyFrameValues) {
    std::vector<std::string> events;
    // Holds a reference because the action manager lets go of the play at its end, and isDone is
    // still read after that.
    engine::RefPtr<YKActionTimeline> play =
        layer->playAnimation("move", true, false, nullptr, [&](YKActionTimeline* clone) {
            // Set on the clone before it starts, so no event can be missed. The handler writes to
            // the local list, which has to outlive the play.
            clone->setFrameEventCallFunc([&](engine::timeline::Frame* frame) {
                events.push_back(static_cast<engine::timeline::EventFrame*>(frame)->getEvent());
            });
        });
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getTag(), kTag);
    // The values of frame 0 are in place as soon as the play is started, before any step.
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(a->getLocalZOrder(), 5);
    EXPECT_TRUE(a->isVisible());

    // Half of the 60 frames: the position is midway from (0, 0) to (100, 50), while visibility has
    // switched in one step.
    frames(30);
    EXPECT_NEAR(a->getPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(a->getPosition().y, 25.0f, 1e-3f);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(events, std::vector<std::string>{"hit"});

    frames(30);
    const std::pair<const char*, float> values[] = {
        {"x", a->getPosition().x},          {"y", a->getPosition().y},          {"scaleX", a->getScaleX()},
        {"scaleY", a->getScaleY()},         {"skewX", a->getRotationSkewX()},   {"skewY", a->getRotationSkewY()},
        {"anchorX", a->getAnchorPoint().x}, {"anchorY", a->getAnchorPoint().y},
    };
    // Must keep the order and the length of the list above, since one index walks through both.
    const float expected[] = {100.0f, 50.0f, 2.0f, 3.0f, 90.0f, 45.0f, 1.0f, 0.5f};
    for (size_t i = 0; i < std::size(values); ++i) EXPECT_NEAR(values[i].second, expected[i], 1e-3f) << values[i].first;
    EXPECT_EQ(a->getColor(), engine::Color3B(0, 128, 255));
    EXPECT_EQ(a->getOpacity(), 51);
    EXPECT_EQ(a->getLocalZOrder(), 9);
    EXPECT_FALSE(a->isVisible());
    // Still one: the second half of the range does not send the event again.
    EXPECT_EQ(events.size(), 1u);

    // A plain node is bound through its user data; a node with action tag 0 never.
    EXPECT_NEAR(layer->getSubNode("lbl")->getPosition().x, 40.0f, 1e-3f);
    // Still at the position it had from the layout, as no timeline was bound to it.
    EXPECT_EQ(layer->getSubNode("zero")->getPosition(), engine::Vec2(1, 2));
    // Done at its end frame, the play is no longer run.
    EXPECT_TRUE(play->isDone());
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);
}

TEST_F(LayoutTimelineTest, ReadsEasingPointsBesideOrInsideTheEasingData) {
    const auto& eased = layer->getActionTimeline()->getTimelinesByActionTag(6);
    ASSERT_EQ(eased.size(), 1u);
    const auto& keys = eased.at(0)->getFrames();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys.at(0)->getTweenType(), -1);
    // Four points as x, y pairs, the first (0, 0) and the last (1, 1), with the two control points
    // between them. Both ways of storing the points must give this same flat list of eight
    // numbers.
    EXPECT_EQ(keys.at(0)->getEasingParams(), (std::vector<float>{0, 0, 0.25f, 0.1f, 0.25f, 1.0f, 1, 1}));
    EXPECT_EQ(keys.at(1)->getEasingParams(), (std::vector<float>{0, 0, 0.5f, 0, 0.5f, 1, 1, 1}));
    EXPECT_EQ(layer->getActionTimeline()->getTimelinesByActionTag(5).at(0)->getFrames().size(), 0u);
}

TEST_F(LayoutTimelineTest, NamedAnimationsPlayTheirRangeAndLoopOncePerPass) {
    YKActionTimeline* tail = layer->playAnimation("tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->getStartFrame(), 60);
    EXPECT_EQ(tail->getEndFrame(), 120);
    // A named play jumps to its first frame at once, so the nodes already show frame 60 without a
    // step.
    EXPECT_NEAR(a->getPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(layer->getSubNode("lbl")->getPosition().x, 40.0f, 1e-3f);
    frames(60);
    EXPECT_NEAR(layer->getSubNode("lbl")->getPosition().x, 70.0f, 1e-3f);
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);

    int passes = 0;
    YKActionTimeline* loop = layer->playAnimation(
        "move", true, true, nullptr, [&](YKActionTimeline* clone) { clone->setLastFrameCallFunc([&] { ++passes; }); });
    ASSERT_NE(loop, nullptr);
    // One frame short of a pass, so the callback must not have come yet. The 60th frame brings the
    // first call, and 120 more frames bring two further ones.
    frames(59);
    EXPECT_EQ(passes, 0);
    frames(1);
    EXPECT_EQ(passes, 1);
    frames(120);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(layer->getActionByTag(kTag), loop);
    EXPECT_FALSE(loop->isDone());

    // Playing again with "stop others" replaces the loop.
    YKActionTimeline* again = layer->playAnimation("move");
    EXPECT_EQ(layer->getActionByTag(kTag), again);
    // The count shows that the old loop was taken off, not merely hidden behind the new play in
    // the lookup by tag.
    EXPECT_EQ(running(layer), 1u);
    layer->stopAllAnimation();
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);

    // A name without animation info: the play finds nothing and ends.
    ASSERT_NE(layer->playAnimation("nothing"), nullptr);
    // An unknown name still returns a play, but one with nothing to run, so a single step is
    // enough to remove it.
    frames(1);
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);
}

TEST_F(LayoutTimelineTest, EmptyNamePlaysTheWholeTimelineAndCallsBackFirst) {
    YKActionTimeline* seen = nullptr;
    // Starts as true so that only the callback can make the check below pass.
    bool playingInCallback = true;
    YKActionTimeline* play = layer->playAnimation("", true, false, nullptr, [&](YKActionTimeline* clone) {
        seen = clone;
        playingInCallback = clone->isPlaying();
    });
    // The callback gets the very clone that is returned, before it plays, which is what makes
    // last-minute edits of a play possible.
    EXPECT_EQ(seen, play);
    EXPECT_FALSE(playingInCallback);
    EXPECT_EQ(play->getStartFrame(), 0);
    EXPECT_EQ(play->getEndFrame(), 120);
    EXPECT_NE(play, layer->getActionTimeline());
}

TEST_F(LayoutTimelineTest, TrimmingKeepsOnlyTimelinesAndFramesInTheRange) {
    // "late" covers frames 30 to 60: tag 3 has frames at 0 and 20, tag 4 at 20 and 40.
    YKActionTimeline* only = layer->playAnimationOnly("late");
    ASSERT_NE(only, nullptr);
    // Both frames of tag 3, 0 and 20, lie before 30, so its timeline goes. Tag 4 has frame 40
    // inside the range, so its timeline stays with both frames, including the one at 20.
    EXPECT_TRUE(only->getTimelinesByActionTag(3).empty());
    ASSERT_EQ(only->getTimelinesByActionTag(4).size(), 1u);
    EXPECT_EQ(only->getTimelinesByActionTag(4).at(0)->getFrames().size(), 2u);
    EXPECT_EQ(only->getTimelinesByActionTag(5).size(), 1u); // no frames: kept

    // This variant trims inside the timelines as well: of tag 4's frames 20 and 40 only 40 is
    // left.
    YKActionTimeline* framesOnly = layer->playAnimationFramesOnly("late");
    ASSERT_NE(framesOnly, nullptr);
    const auto& kept = framesOnly->getTimelinesByActionTag(4).at(0)->getFrames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.at(0)->getFrameIndex(), 40);
    // The prototype is untouched.
    EXPECT_EQ(layer->getActionTimeline()->getTimelinesByActionTag(3).size(), 1u);
    // Without a known range there is nothing to trim by, and all timelines stay.
    YKActionTimeline* unknown = layer->playAnimationFramesOnly("nothing");
    EXPECT_EQ(unknown->getTimelines().size(), layer->getActionTimeline()->getTimelines().size());
}

TEST(LayoutTimelineReader, NamesTexturesByFileOrBySpriteFrame) {
    // A plain TEST has no layout fixture, so the search path is set here; red.png could not be
    // resolved to a full path without it.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(YK_TEST_DATA_DIR) + "/layout"});
    engine::json::Tree normal = engine::json::parse(R"({"TextureFile": {"Type": "Normal", "Path": "red.png"}})");
    engine::RefPtr<engine::timeline::TextureFrame> file = YKActionTimeline::readTextureFrame(normal.get());
    EXPECT_EQ(file->getTextureName(), engine::FileUtils::getInstance()->fullPathForFilename("red.png"));
    EXPECT_EQ(file->getTextureName().front(), '/');
    // A sprite-sheet picture: "Path" is the frame's name, "Plist" the sheet.
    engine::json::Tree sheet =
        engine::json::parse(R"({"TextureFile": {"Type": "PlistSubImage", "Path": "icon_gold.png", "Plist": ""}})");
    engine::RefPtr<engine::timeline::TextureFrame> frame = YKActionTimeline::readTextureFrame(sheet.get());
    EXPECT_EQ(frame->getTextureName(), "icon_gold.png");

    engine::json::Tree inner = engine::json::parse(R"({"InnerActionType": "NoLoopAction", "SingleFrameIndex": 4})");
    engine::RefPtr<YKInnerActionFrame> action = YKActionTimeline::readInnerActionFrame(inner.get());
    EXPECT_EQ(action->getInnerActionType(), YKInnerActionFrame::NoLoopAction);
    // The JSON names no animation, so the frame falls back to this name, which stands for the
    // whole timeline. The clone below must carry it along with the frame index.
    EXPECT_EQ(action->getAnimationName(), "-- ALL --");
    EXPECT_TRUE(action->isEnterWithName());
    engine::RefPtr<YKInnerActionFrame> copy = action->clone();
    EXPECT_EQ(copy->getSingleFrameIndex(), 4);
    EXPECT_EQ(copy->getAnimationName(), "-- ALL --");
}

TEST(LayoutTimelineDuration, FollowsFramesAndSpeed) {
    engine::json::Tree content = engine::json::parse(R"({
        "Animation": {"Duration": 120, "Speed": 2.0, "Timelines": []},
        "AnimationList": [{"Name": "mid", "StartIndex": 10, "EndIndex": 70}]})");
    engine::RefPtr<YKActionTimeline> fast = YKActionTimeline::createActionTimeline(content.get());
    ASSERT_NE(fast, nullptr);
    // Seconds are frames / 60 / speed: (70 - 10) / 60 / 2 = 0.5. The empty name takes the full 120
    // frames, which gives 1.0, and an unknown name gives 0.
    EXPECT_FLOAT_EQ(fast->getAnimationDuration("mid"), 0.5f);
    EXPECT_FLOAT_EQ(fast->getAnimationDuration(""), 1.0f);
    EXPECT_FLOAT_EQ(fast->getAnimationDuration("nothing"), 0.0f);
    // A duration of zero frames yields no timeline at all, the same as missing content.
    EXPECT_EQ(YKActionTimeline::createActionTimeline(engine::json::parse(R"({"Animation": {"Duration": 0}})").get()),
              nullptr);
    EXPECT_EQ(YKActionTimeline::createActionTimeline(nullptr), nullptr);
}

TEST_F(LayoutTimelineTest, PlaysLastAsLongAsTheirDuration) {
    EXPECT_FLOAT_EQ(layer->getAnimationDuration(""), 2.0f);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("late"), 0.5f);
    // Set on the prototype, so the clone made by the next play takes the speed over.
    layer->getActionTimeline()->setTimeSpeed(2.0f);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("late"), 0.25f);
    engine::RefPtr<YKActionTimeline> play = layer->playAnimation("late");
    // 14 steps at speed 2 cover 28 of the 30 frames, so the play must still be there.
    frames(14);
    EXPECT_NE(layer->getActionByTag(kTag), nullptr);
    frames(1); // 15 frames of 1/60 s at speed 2: 30 timeline frames
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);
    EXPECT_TRUE(play->isDone());
}

TEST_F(LayoutTimelineTest, TargetsTakeEveryTimelineAndLayersStayApart) {
    // A second layer from the same file has the same action tags, so it would move along if nodes
    // were matched by tag across layers.
    YKLayerJson2x* other = load("timeline.json");
    engine::Node* otherA = other->getSubNode("a");
    YKSprite* target = YKSprite::create("red.png", true);
    scene->addChild(target);
    YKActionTimeline* play = layer->playAnimation("move", false, false, target);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(target->getActionByTag(kTag), play);
    frames(60);
    // With a target given, timelines written for the nodes of the layout all act on that one node,
    // hence the scale of "a" here.
    EXPECT_FLOAT_EQ(target->getScaleY(), 3.0f);
    EXPECT_EQ(a->getScaleY(), 1.0f); // the layer's own node was not played
    EXPECT_EQ(otherA->getScaleY(), 1.0f);

    layer->playAnimation("move", false, true, target);
    layer->playAnimation("move", false, true);
    // Stops what runs on the layer. The loop on the outside target is not touched and keeps going
    // through the 60 frames below.
    layer->stopAllAnimation();
    EXPECT_EQ(layer->getActionByTag(kTag), nullptr);
    EXPECT_NE(target->getActionByTag(kTag), nullptr);
    frames(60);
    EXPECT_EQ(otherA->getScaleY(), 1.0f);
}

TEST_F(LayoutTimelineTest, RelativePlaysAndPositionEditsMoveKeyFrames) {
    // nested.json moves one node from (0, 0) to (30, 0) in "part".
    YKLayerJson2x* single = load("nested.json");
    YKSprite* node = YKSprite::create("red.png", true);
    node->setPosition(engine::Vec2(300, 300));
    // Long enough to be still running at the check, so a count of 1 means that it was stopped and
    // only the play is left.
    node->runAction(engine::DelayTime::create(10.0f));
    scene->addChild(node);
    ASSERT_NE(single->playAnimationRelative(node, "part"), nullptr);
    EXPECT_EQ(running(node), 1u); // its other actions were stopped
    frames(30);
    // The key frames count from where the node stands: 300 + 30 = 330, and y stays at 300.
    EXPECT_NEAR(node->getPosition().x, 330.0f, 1e-3f);
    EXPECT_NEAR(node->getPosition().y, 300.0f, 1e-3f);
    EXPECT_EQ(running(node), 0u);

    // An edit of the prototype reaches every later play.
    layer->getActionTimeline()->setPositionFrameOffset("a", engine::Vec2(5, 0));
    layer->playAnimation("move");
    frames(60);
    // The end key frame at 100 moved by the offset of 5.
    EXPECT_NEAR(a->getPosition().x, 105.0f, 1e-3f);
    layer->playAnimation("move", true, false, nullptr,
                         [](YKActionTimeline* clone) { clone->setKeyframePosition(1, engine::Vec2(7, 7)); });
    frames(60);
    // The edit sets an absolute position for the key frame at index 1, in place of the 105 reached
    // before.
    EXPECT_NEAR(a->getPosition().x, 7.0f, 1e-3f);
    layer->playAnimation("move", true, false, nullptr,
                         [](YKActionTimeline* clone) { clone->setLastKeyframePosition(engine::Vec2(8, 8)); });
    frames(60);
    EXPECT_NEAR(a->getPosition().x, 8.0f, 1e-3f);

    // gotoFrame shows the frame it is asked for (the prototype moved by 5).
    layer->getActionTimeline()->gotoFrame(layer, 30);
    // The offset moved both ends, 5 and 105, so frame 30 shows 55. It also shows that the edits to
    // 7 and 8 stayed in their clones.
    EXPECT_NEAR(a->getPosition().x, 55.0f, 1e-3f);
}

TEST_F(LayoutTimelineTest, StopOthersStopsTheNodesItAnimates) {
    a->runAction(engine::DelayTime::create(10.0f));
    engine::Node* zero = layer->getSubNode("zero");
    zero->runAction(engine::DelayTime::create(10.0f));
    layer->playAnimation("move");
    // The play runs on the layer, so nothing is left on "a". The node "zero" is not animated by
    // the play and keeps its delay.
    EXPECT_EQ(running(a), 0u);
    EXPECT_EQ(running(zero), 1u);
}

// A suite of its own, as these tests load inner.json and have no use for the layer that
// LayoutTimelineTest loads in SetUp.
class InnerActionTest : public LayoutTest {};

TEST_F(InnerActionTest, NestedPlaysStartAtTheirFrameAndFitTheOuterTimeline) {
    YKLayerJson2x* outer = load("inner.json");
    ASSERT_NE(outer, nullptr);
    YKLayerJson* late = outer->getSubLayerJson("late");
    ASSERT_NE(late, nullptr);
    // The single-frame nested layout shows its frame 15 from the start.
    engine::Node* singleSprite = outer->getSubLayerJson("single")->getSubNode("nestedSprite");
    ASSERT_NE(outer->playAllAnimation(), nullptr);
    EXPECT_NEAR(singleSprite->getPosition().x, 15.0f, 1e-3f);

    frames(49);
    // Nested plays do not carry the layer's timeline tag, so they are looked up by the invalid
    // tag. The key frame is at 50: nothing runs after 49 steps.
    EXPECT_EQ(late->getActionByTag(engine::Action::INVALID_TAG), nullptr);
    frames(1);
    // The invalid tag fits any untagged action, so the cast checks that it really is a timeline.
    auto* nested = dynamic_cast<YKActionTimeline*>(late->getActionByTag(engine::Action::INVALID_TAG));
    ASSERT_NE(nested, nullptr);
    // "part" is 0 to 30, but only 10 frames of the outer timeline remain.
    EXPECT_EQ(nested->getStartFrame(), 0);
    // The nested play starts at frame 50 of an outer timeline of 60, so its range is cut to 60 -
    // 50 = 10 frames. At one point per frame the sprite ends at x 10.
    EXPECT_EQ(nested->getEndFrame(), 10);
    frames(10);
    EXPECT_NEAR(late->getSubNode("nestedSprite")->getPosition().x, 10.0f, 1e-3f);
}

TEST_F(InnerActionTest, ALoopingOuterTimelineKeepsOneNestedPlay) {
    YKLayerJson2x* outer = load("inner.json");
    ASSERT_NE(outer, nullptr);
    YKLayerJson* looping = outer->getSubLayerJson("looping");
    ASSERT_NE(outer->playAllAnimation(true, true), nullptr);
    for (int pass = 0; pass < 4; ++pass) {
        frames(60);
        // Each outer pass starts the nested play anew. Without removing the previous one the count
        // would grow with every pass.
        EXPECT_EQ(engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(looping), 1u)
            << "pass " << pass;
    }
}

} // namespace
