/*
 * Tests key frames that act on something other than a plain node value: a timeline running on a
 * nested node, or the picture of a sprite. The nested tests play an outer timeline until it
 * reaches its key, then check the range, loop flag and current frame of the inner one. The texture
 * tests put a sprite frame in the shared cache and a picture on disk, then let one timeline switch
 * between them. Their fixture clears the shared caches and the file afterwards.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "TimelineTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"

namespace engine::timeline::test {
namespace {

// One row for a nested timeline: how the key frame is set up, and the state the inner timeline
// should be in when the key is reached.
struct InnerCase {
    std::string name;
    int type;
    bool withName;
    std::string animation;
    // Compared only in rows that expect playing, so the zeros of the single frame row are not
    // checked.
    int start, end; // expected range on the nested timeline
    bool playing, loop;
    int frame; // expected current frame of the nested timeline
};
// Test names and failures show the case by its name.
void PrintTo(const InnerCase& c, std::ostream* os) { *os << c.name; }

class InnerActionFrames : public TimelineTest, public ::testing::WithParamInterface<InnerCase> {};

TEST_P(InnerActionFrames, DriveTheNestedTimelineOnTheFramesNode) {
    const InnerCase& c = GetParam();
    // The inner timeline runs on this child, while the outer one runs on the parent and has a
    // track aimed at the child. The key frame finds the inner timeline through the child.
    Node* nested = Node::create();
    _node->addChild(nested);
    ActionTimeline* inner = ActionTimeline::create();
    inner->setDuration(30);
    // The only named range, frames 10 to 20 of 30; a row that names another range falls back to
    // the start and end indexes.
    inner->addAnimationInfo({"part", 10, 20});
    nested->runAction(inner);

    InnerActionFrame* frame = at(InnerActionFrame::create(), 2);
    frame->setInnerActionType(c.type);
    // All index fields are set in every row, with values that differ, so the resulting frame shows
    // which field was used: 7 for the single frame, 5 for the index range.
    frame->setSingleFrameIndex(7);
    frame->setStartFrameIndex(5);
    frame->setEndFrameIndex(15);
    frame->setEnterWithName(c.withName);
    frame->setAnimationName(c.animation);
    ActionTimeline* outer = actionWith(10, nested, {frame});
    _node->runAction(outer);
    outer->gotoFrameAndPlay(0, false);
    steps(1);
    EXPECT_FALSE(inner->isPlaying()); // not before the frame is reached
    steps(1);
    EXPECT_EQ(frame->getInnerActionTimeline(), inner);
    EXPECT_EQ(inner->isPlaying(), c.playing);
    // Right after the step that reaches the key, the inner timeline stands on the first frame of
    // its range and has not moved on.
    EXPECT_EQ(inner->getCurrentFrame(), c.frame);
    if (c.playing) {
        EXPECT_EQ(inner->getStartFrame(), c.start);
        EXPECT_EQ(inner->getEndFrame(), c.end);
        EXPECT_EQ(inner->isLoop(), c.loop);
    }
}

// The special name "-- ALL --" selects the full duration, 0 to 30, although it was never added as
// a range. The single frame row moves to frame 7 and stays paused there.
INSTANTIATE_TEST_SUITE_P(
    Table, InnerActionFrames,
    ::testing::Values(
        InnerCase{"LoopOverIndexes", InnerActionFrame::LoopAction, false, "", 5, 15, true, true, 5},
        InnerCase{"NoLoopOverNamedRange", InnerActionFrame::NoLoopAction, true, "part", 10, 20, true, false, 10},
        InnerCase{"AllMeansTheWholeTimeline", InnerActionFrame::LoopAction, true, "-- ALL --", 0, 30, true, true, 0},
        InnerCase{"UnknownNameKeepsTheIndexes", InnerActionFrame::NoLoopAction, true, "zzz", 5, 15, true, false, 5},
        InnerCase{"SingleFramePauses", InnerActionFrame::SingleFrame, false, "", 0, 0, false, false, 7}),
    [](const ::testing::TestParamInfo<InnerCase>& info) { return info.param.name; });

TEST_F(TimelineTest, InnerActionFrameWithoutNestedTimelineDoesNothing) {
    InnerActionFrame* frame = at(InnerActionFrame::create(), 0);
    ActionTimeline* outer = actionWith(10, _node, {frame});
    _node->runAction(outer); // the only timeline on the node is the outer one, tagged apart
    // The key frame looks for a timeline by tag. With tag 5 the outer one no longer matches the
    // default, so the key finds nothing until it is given the same tag.
    outer->setTag(5);
    outer->gotoFrameAndPlay(0, false);
    steps(2);
    EXPECT_EQ(frame->getInnerActionTimeline(), nullptr);
    frame->setInnerActionTag(5);
    EXPECT_EQ(frame->getInnerActionTimeline(), outer);
}

TEST_F(TimelineTest, InnerActionFrameCloneKeepsItsFields) {
    // The fields get values unlike their neighbours, so a copy that mixed up two indexes would be
    // noticed.
    InnerActionFrame* frame = at(InnerActionFrame::create(), 4, false, 3);
    frame->setInnerActionType(InnerActionFrame::SingleFrame);
    frame->setSingleFrameIndex(9);
    frame->setStartFrameIndex(1);
    frame->setEndFrameIndex(2);
    frame->setEnterWithName(true);
    frame->setAnimationName("part");
    InnerActionFrame* copy = frame->clone();
    EXPECT_EQ(copy->getFrameIndex(), 4);
    EXPECT_FALSE(copy->isTween());
    EXPECT_EQ(copy->getTweenType(), 3);
    EXPECT_EQ(copy->getInnerActionType(), InnerActionFrame::SingleFrame);
    EXPECT_EQ(copy->getSingleFrameIndex(), 9);
    EXPECT_EQ(copy->getStartFrameIndex(), 1);
    EXPECT_EQ(copy->getEndFrameIndex(), 2);
    EXPECT_TRUE(copy->isEnterWithName());
    EXPECT_EQ(copy->getAnimationName(), "part");
}

class TextureFrames : public TimelineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the scene that the sprite is added to.
        TimelineTest::SetUp();
        _sprite = Sprite::create();
        _scene->addChild(_sprite);

        RefPtr<Image> image(new Image());
        image->release();
        // Four by four pixels with four bytes each.
        std::vector<unsigned char> pixels(4 * 4 * 4, 200);
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4));
        _sheet = TextureCache::getInstance()->addImage(image.get(), "timeline-test-sheet");
        ASSERT_NE(_sheet, nullptr);
        // A 2x2 part of the 4x4 sheet, so the content width tells the sprite frame from the whole
        // picture loaded from disk.
        _frame = SpriteFrame::createWithTexture(_sheet, Rect(1, 1, 2, 2));
        SpriteFrameCache::getInstance()->addSpriteFrame(_frame, "timeline_frame.png");

        // The process id in the name keeps test runs at the same time from sharing one file.
        _file = (std::filesystem::temp_directory_path() / ("timeline_texture_" + std::to_string(getpid()) + ".png"))
                    .string();
        ASSERT_TRUE(image->saveToFile(_file));
    }
    void TearDown() override {
        // Both caches outlive the test, so the entries are taken out here, before the base tears
        // down.
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("timeline_frame.png");
        TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove(_file);
        TimelineTest::TearDown();
    }
    static TextureFrame* textureAt(int index, const std::string& name) {
        TextureFrame* frame = at(TextureFrame::create(), index);
        frame->setTextureName(name);
        return frame;
    }

    Sprite* _sprite = nullptr;
    Texture2D* _sheet = nullptr;
    SpriteFrame* _frame = nullptr;
    std::string _file;
};

TEST_F(TextureFrames, ShowASpriteFrameByNameElseAFileAndKeepThePictureOnFailure) {
    ActionTimeline* action = actionWith(
        10, _sprite, {textureAt(0, "timeline_frame.png"), textureAt(4, _file), textureAt(8, "no/such/picture.png")});
    _sprite->runAction(action);
    action->gotoFrameAndPlay(0, false);
    // The key at frame 0 takes effect on the jump itself, before any step.
    EXPECT_TRUE(_sprite->isFrameDisplayed(_frame));

    steps(4);
    Texture2D* fromFile = TextureCache::getInstance()->getTextureForKey(_file);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(_sprite->getTexture(), fromFile);
    // The sprite grows from the frame's 2 to the file's 4, so the size changes along with the
    // texture.
    EXPECT_EQ(_sprite->getContentSize().width, 4.0f);

    // The key at frame 8 names a picture that does not exist; the capture takes the log lines of
    // that load.
    LogCapture quiet;
    steps(4);
    EXPECT_EQ(_sprite->getTexture(), fromFile);
}

// The target here is not a sprite, so the key must pass over it without adding a child to show the
// picture.
TEST_F(TextureFrames, LeaveNodesThatAreNotSpritesAlone) {
    ActionTimeline* action = actionWith(10, _node, {textureAt(0, "timeline_frame.png")});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(2);
    EXPECT_EQ(_node->getChildrenCount(), 0u);
}

} // namespace
} // namespace engine::timeline::test
