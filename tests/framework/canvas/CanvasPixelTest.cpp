// The canvas's picture: code drawing, clearing, resizing, undo and copies.
#include <algorithm>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/canvas/YKPen.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/nodes/RenderTexture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

constexpr Color4B kNone(0, 0, 0, 0);
constexpr Color4B kBlue(0, 0, 255, 255);

// Two pixels across, so a dot at x = 8 covers pixels 7 and 8, and dots 4 apart never touch.
YKPen* bluePen() { return YKPen::create(canvas_test::writePicture("canvas-blue.png", 2, 2, kBlue)); }

// Needs a pen, since beginDraw() refuses without one. A failed ASSERT here leaves only this
// helper, and the calling test runs on.
void dot(YKCanvas* canvas, Vec2 p) {
    ASSERT_TRUE(canvas->beginDraw());
    canvas->drawPoint(p);
    canvas->endDraw();
}

::testing::AssertionResult pictureAt(YKCanvas* canvas, int x, int y, Color4B expected) {
    engine::RefPtr<engine::Image> image(canvas->getCanvasImageNew());
    // A missing image becomes a failed check with a message instead of a null dereference.
    if (!image) return ::testing::AssertionFailure() << "no image";
    return render_test::pixelNear(*image, x, y, expected);
}

// The picture as the undo stack keeps it: rows as the render texture holds
// them (autoreleased).
engine::Image* snapshot(YKCanvas* canvas) {
    engine::Image* image = canvas->getCanvasImageNew();
    const size_t stride = size_t(image->getWidth()) * 4;
    unsigned char* rows = image->getData();
    // Swaps whole rows from the outside in: for height 16 the pairs run from (0, 15) to (7, 8).
    // With an odd height the middle row stays put.
    for (int top = 0, bottom = image->getHeight() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rows + size_t(top) * stride, rows + size_t(top + 1) * stride, rows + size_t(bottom) * stride);
    }
    return image;
}

} // namespace

class CanvasPixelTest : public CanvasTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Must follow the base SetUp, which turns queued mode on and would overwrite the
        // parameter. The base TearDown puts the mode back.
        YKCanvas::setUseRenderQueueMode(GetParam());
        canvas = YKCanvas::create(16, 16);
        ASSERT_NE(canvas, nullptr);
    }
    YKCanvas* canvas = nullptr;
};

TEST_P(CanvasPixelTest, PenDrawsIntoThePicture) {
    REQUIRE_GL();
    EXPECT_FALSE(canvas->beginDraw()); // no pen yet
    canvas->setPen(bluePen());
    ASSERT_NE(canvas->getPen(), nullptr);
    dot(canvas, Vec2(8, 8));
    canvas->drawSprite(engine::Sprite::createWithTexture(render_test::solidTexture(kBlue, true, 2, 2).get()),
                       Vec2(2, 13));
    EXPECT_TRUE(pictureAt(canvas, 8, 8, kBlue));
    EXPECT_TRUE(pictureAt(canvas, 2, 13, kBlue));
    EXPECT_TRUE(pictureAt(canvas, 3, 3, kNone));
}

// Opposite corners are checked to show that the colour reaches the edges.
TEST_P(CanvasPixelTest, ClearPaintsTheWholePicture) {
    REQUIRE_GL();
    canvas->clear(0, 1, 0, 1);
    EXPECT_TRUE(pictureAt(canvas, 0, 0, Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(pictureAt(canvas, 15, 15, Color4B(0, 255, 0, 255)));
    // With one colour to pick from, the random choice has a known result.
    canvas->setRandomCanvasColorArray({engine::Color3B(255, 0, 0)});
    canvas->clearWithRandomColor();
    EXPECT_TRUE(pictureAt(canvas, 7, 7, Color4B(255, 0, 0, 255)));
}

TEST_P(CanvasPixelTest, ResizingKeepsTheDrawingCentred) {
    REQUIRE_GL();
    canvas->setPen(bluePen());
    dot(canvas, Vec2(4, 12));
    canvas->setCanvasSize(24, 24);
    EXPECT_EQ(canvas->getCanvasSize().width, 24.f);
    EXPECT_EQ(canvas->getTouchRect().size.width, 24.f);
    // Growing from 16 to 24 adds 4 on each side, so the dot at (4, 12) is now at (8, 16).
    EXPECT_TRUE(pictureAt(canvas, 8, 16, kBlue));
    // Where the dot would be if the picture had been turned upside down: 12 mirrors to 4, plus 4
    // gives 8.
    EXPECT_TRUE(pictureAt(canvas, 8, 8, kNone));
}

TEST_P(CanvasPixelTest, UndoBringsBackEarlierPictures) {
    REQUIRE_GL();
    canvas->setPen(bluePen());
    std::vector<int> reports;
    canvas->setOnUndoChanged([&](YKCanvas*, CanvasUndoType type) { reports.push_back(int(type)); });
    EXPECT_FALSE(canvas->undo()); // off
    // Turning undo on reports nothing to the callback, and neither did the refused undo before it.
    canvas->setEnableUndo(true, 3);
    EXPECT_FALSE(canvas->undo()); // empty
    const Vec2 strokes[] = {Vec2(2, 2), Vec2(6, 2), Vec2(10, 2), Vec2(14, 2)};
    for (const Vec2& p : strokes) {
        // The snapshot is taken before the stroke, so one undo removes exactly that stroke.
        canvas->pushUndo();
        dot(canvas, p);
    }
    // 1 reports a push and 3 a push that had to drop the oldest snapshot: the fourth exceeds the
    // capacity of 3, so the empty first picture is gone. Later, 2 reports an undo and 0 a clear.
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 1, 3}));
    EXPECT_EQ(canvas->getUndoSize(), 3);

    ASSERT_TRUE(canvas->undo()); // before the fourth
    EXPECT_TRUE(pictureAt(canvas, 14, 2, kNone));
    EXPECT_TRUE(pictureAt(canvas, 10, 2, kBlue));
    ASSERT_TRUE(canvas->undo()); // before the third
    EXPECT_TRUE(pictureAt(canvas, 10, 2, kNone));
    EXPECT_TRUE(pictureAt(canvas, 6, 2, kBlue));
    EXPECT_TRUE(pictureAt(canvas, 2, 2, kBlue));
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 1, 3, 2, 2}));

    canvas->clearUndo(true);
    EXPECT_FALSE(canvas->isUndoAble());
    EXPECT_EQ(reports.back(), 0);
    canvas->releaseUndoTextures();
    EXPECT_FALSE(canvas->isEnableUndo());
}

// A 16x16 snapshot does not fit a 24x24 canvas. The undo then has to fail without a trace: no
// report, the picture unchanged and the snapshot still stored for when the size matches again.
TEST_P(CanvasPixelTest, UndoAfterAResizeFailsAndKeepsTheSnapshot) {
    REQUIRE_GL();
    canvas->setPen(bluePen());
    std::vector<int> reports;
    canvas->setEnableUndo(true, 3);
    canvas->pushUndo();
    // Set after pushUndo(), so the list holds only what the undo calls report.
    canvas->setOnUndoChanged([&](YKCanvas*, CanvasUndoType type) { reports.push_back(int(type)); });
    dot(canvas, Vec2(4, 12));
    canvas->setCanvasSize(24, 24);
    EXPECT_FALSE(canvas->undo());
    EXPECT_EQ(canvas->getUndoSize(), 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(pictureAt(canvas, 8, 16, kBlue)); // the picture is as it was
    canvas->setCanvasSize(16, 16);
    EXPECT_TRUE(canvas->undo()); // the right size again: the snapshot restores
    EXPECT_TRUE(pictureAt(canvas, 4, 12, kNone));
    EXPECT_EQ(reports, std::vector<int>{2});
}

TEST_P(CanvasPixelTest, UndoKeepsNoMoreThanItsCapacity) {
    REQUIRE_GL();
    // With a capacity of 0, a push stores nothing.
    canvas->setEnableUndo(true, 0);
    canvas->pushUndo();
    EXPECT_EQ(canvas->getUndoSize(), 0);
    EXPECT_FALSE(canvas->undo());

    canvas->setPen(bluePen());
    // Raw pointers are enough, because the images stay in the autorelease pool until TearDown
    // drains it.
    std::vector<engine::Image*> images;
    for (const Vec2& p : {Vec2(2, 2), Vec2(6, 2), Vec2(10, 2)}) {
        dot(canvas, p);
        images.push_back(snapshot(canvas));
    }
    // The list runs from oldest to newest. Three images into a capacity of 2 drop the first, and
    // undo starts from the last.
    canvas->setEnableUndo(true, 2, &images);
    EXPECT_EQ(canvas->getUndoSize(), 2);
    ASSERT_TRUE(canvas->undo()); // the newest: all three dots
    EXPECT_TRUE(pictureAt(canvas, 10, 2, kBlue));
    ASSERT_TRUE(canvas->undo()); // then the second: two dots
    EXPECT_TRUE(pictureAt(canvas, 10, 2, kNone));
    EXPECT_TRUE(pictureAt(canvas, 6, 2, kBlue));
    EXPECT_FALSE(canvas->undo()); // the oldest was cut
}

TEST_P(CanvasPixelTest, ClonesCarryPictureAndPen) {
    REQUIRE_GL();
    canvas->setPen(bluePen());
    canvas->getPen()->setPenSize(2);
    canvas->setTouchDrawEnabled(true, true, false, false);
    canvas->setEnableUndo(true, 5);
    dot(canvas, Vec2(4, 12));
    auto* copy = dynamic_cast<YKCanvas*>(canvas->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(pictureAt(copy, 4, 12, kBlue));
    EXPECT_TRUE(pictureAt(copy, 12, 4, kNone));
    ASSERT_NE(copy->getPen(), nullptr);
    // The clone needs its own pen, or changing one canvas's pen would change the other's.
    EXPECT_NE(copy->getPen(), canvas->getPen());
    EXPECT_EQ(copy->getPen()->getPenSize(), 2.f);
    EXPECT_TRUE(copy->isTouchDrawEnabled());
    EXPECT_TRUE(copy->isEnableUndo());
    // The undo setting is copied but the stored snapshots are not.
    EXPECT_EQ(copy->getUndoSize(), 0);
    // Only the picture's own layers and the pen: no copies of them.
    EXPECT_EQ(copy->getChildrenCount(), canvas->getChildrenCount());
}

// Runs each test twice, with false for drawing at once and true for queued drawing.
INSTANTIATE_TEST_SUITE_P(QueuedAndAtOnce, CanvasPixelTest, ::testing::Bool());

TEST(CanvasKeyPoints, ShortPathsAreKeptAndCornersFound) {
    std::vector<Vec2> keys;
    YKCanvas::computeBezierCurveKeyPoint({Vec2(0, 0), Vec2(5, 5)}, keys);
    EXPECT_EQ(keys.size(), 2u);
    // Right along y = 0 to x = 30, then up: the corner at (30, 0) is a key.
    std::vector<Vec2> path;
    for (int x = 0; x <= 30; x += 5) path.push_back(Vec2(float(x), 0));
    for (int y = 5; y <= 30; y += 5) path.push_back(Vec2(30, float(y)));
    // keys still holds the two points from the first call, so a size of 3 also shows that the
    // result replaces the old contents. The 13 path points shrink to both ends and the corner.
    YKCanvas::computeBezierCurveKeyPoint(path, keys);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], Vec2(0, 0));
    EXPECT_EQ(keys[1], Vec2(30, 0));
    EXPECT_EQ(keys[2], Vec2(30, 30));
}
