// Strokes drawn by real touches through the engine's view.
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/canvas/YKPen.h"
#include "framework/canvas/YKPenDouble.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "tests/support/RunningSceneTest.h"

using engine::Color4B;
using engine::Vec2;

// The canvas sits at (10, 10), so a touch at world (14, 20) lands on canvas point (4, 10). Touches
// are given in world points, while at() and the stored stroke points use canvas space. Each stroke
// callback adds its name to the shared call list, which takeCalls() returns and empties.
class CanvasTouchTest : public RunningSceneTest {
protected:
    CanvasTouchTest() : RunningSceneTest(64, 64) {}
    void SetUp() override {
        // The headless EGL context stays current for the canvas's textures.
        haveGL = render_test::view() != nullptr;
        // Creates the scene that the canvas is added to at the end of SetUp.
        RunningSceneTest::SetUp();
        YKCanvas::setUseRenderQueueMode(true);
        canvas = YKCanvas::create(32, 32);
        ASSERT_NE(canvas, nullptr);
        canvas->setPosition(Vec2(10, 10));
        canvas->setPen(YKPen::create(canvas_test::writePicture("touch-pen.png", 2, 2, {0, 0, 255, 255})));
        canvas->setOnTouchDrawBegan([this](YKCanvas*, engine::Touch*) { calls.push_back("began"); });
        canvas->setOnTouchDrawBeganAfter([this](YKCanvas*, engine::Touch*) { calls.push_back("after"); });
        canvas->setOnTouchDrawing([this](YKCanvas*, engine::Touch*) { calls.push_back("drawing"); });
        canvas->setOnTouchDrawEnd([this](YKCanvas*, engine::Touch*) { calls.push_back("end"); });
        scene->addChild(canvas);
    }
    void TearDown() override {
        // The mode is a static setting shared by all canvases, so it is put back for the tests
        // that follow.
        YKCanvas::setUseRenderQueueMode(true);
        RunningSceneTest::TearDown();
    }
    // Picture pixel in canvas space.
    Color4B at(int x, int y) {
        engine::RefPtr<engine::Image> image(canvas->getCanvasImageNew());
        // Without an image this returns a colour that none of the checks accept, so a failed read
        // cannot pass as an empty pixel.
        return image ? render_test::pixelAt(*image, x, y) : Color4B(1, 2, 3, 4);
    }
    // Needs at least one point. The first is the down, each later one is a move, and the up
    // repeats the last.
    void stroke(intptr_t id, std::vector<Vec2> world) {
        down(id, world.front().x, world.front().y);
        for (size_t i = 1; i < world.size(); ++i) move(id, world[i].x, world[i].y);
        up(id, world.back().x, world.back().y);
    }
    bool haveGL = false;
    YKCanvas* canvas = nullptr;
};

// A macro and not a function, because GTEST_SKIP and FAIL return from the function they stand in,
// which has to be the test itself.
#define REQUIRE_CANVAS_GL()                                                 \
    do {                                                                    \
        if (!haveGL) {                                                      \
            if (render_test::allowNoGL()) GTEST_SKIP() << "no EGL context"; \
            FAIL() << "no EGL context";                                     \
        }                                                                   \
    } while (0)

TEST_F(CanvasTouchTest, StrokeDrawsIntoThePicture) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true);
    stroke(1, {Vec2(14, 20), Vec2(20, 20), Vec2(26, 20)});
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"began", "after", "drawing", "drawing", "end"}));
    EXPECT_FALSE(canvas->isTouchDrawing());
    // The three touch points in canvas space are (4, 10), (10, 10) and (16, 10).
    EXPECT_EQ(at(4, 10).b, 255);
    EXPECT_EQ(at(10, 10).b, 255);
    EXPECT_EQ(at(16, 10).b, 255);
    EXPECT_EQ(at(10, 20).a, 0);
}

TEST_F(CanvasTouchTest, PreviewOnlyLeavesThePictureUnchanged) {
    REQUIRE_CANVAS_GL();
    // The second argument keeps the stroke a preview: it never reaches the picture, even at the
    // points it passed.
    canvas->setTouchDrawEnabled(true, true);
    stroke(1, {Vec2(14, 20), Vec2(26, 20)});
    EXPECT_EQ(at(10, 10).a, 0);
    EXPECT_EQ(at(16, 10).a, 0);
}

TEST_F(CanvasTouchTest, TouchesOutsideTheRectStartNoStroke) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true);
    // Where the finger goes down decides: moving inside later does not start a stroke.
    stroke(1, {Vec2(5, 5), Vec2(20, 20)}); // (-5, -5) in the canvas
    EXPECT_TRUE(takeCalls().empty());
    canvas->setCustomizeTouchRect(engine::Rect(0, 0, 8, 8));
    // World (30, 30) is (20, 20) in the canvas, inside the canvas but outside the 8x8 custom rect.
    stroke(2, {Vec2(30, 30), Vec2(20, 20)});
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(at(10, 10).a, 0);
    canvas->setTouchDrawOutside(true);
    stroke(3, {Vec2(30, 30), Vec2(31, 30)});
    EXPECT_EQ(takeCalls().front(), "began");
    canvas->setTouchDrawEnabled(false);
    // Starts at (2, 2), inside the custom rect, so only the disabled switch keeps it from drawing.
    stroke(4, {Vec2(12, 12), Vec2(13, 12)});
    EXPECT_TRUE(takeCalls().empty());
}

// A move counts only when it is at least 5 points from the last point kept, not from the last
// event. (22, 21) is about 2.2 from (20, 20) and is skipped, so four moves give two drawing calls
// and three stored points.
TEST_F(CanvasTouchTest, SmoothStrokeSkipsSmallMovesAndIsRedrawn) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true, false, true);
    down(1, 12, 20);
    move(1, 14, 20); // 2 away: ignored
    move(1, 20, 20);
    move(1, 22, 21); // under 5 from (20, 20): ignored
    move(1, 28, 20);
    up(1, 28, 20);
    EXPECT_EQ(canvas->getTouchDrawPoints(), (std::vector<Vec2>{Vec2(2, 10), Vec2(10, 10), Vec2(18, 10)}));
    EXPECT_FALSE(canvas->getTouchDrawSmoothPoints().empty());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"began", "after", "drawing", "drawing", "end"}));
    // The curve through the key points ended up in the picture.
    EXPECT_EQ(at(6, 10).b, 255);
    EXPECT_EQ(at(14, 10).b, 255);
}

TEST_F(CanvasTouchTest, EachStrokePushesAnUndoSnapshot) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true);
    std::vector<int> reports;
    canvas->setOnUndoChanged([&](YKCanvas*, CanvasUndoType type) { reports.push_back(int(type)); });
    canvas->setEnableUndo(true, 3);
    // The strokes stand at canvas x = 2, 7, 12 and 17, each starting at y = 20. They are 5 apart,
    // so the 2-pixel pen never overlaps another stroke.
    for (int i = 0; i < 4; ++i) stroke(i + 1, {Vec2(12.f + 5 * i, 30), Vec2(12.f + 5 * i, 32)});
    // Each stroke pushes its own snapshot, and the fourth drops the oldest to stay within 3.
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 1, 3}));
    ASSERT_TRUE(canvas->undo());
    EXPECT_EQ(at(17, 20).a, 0);   // the fourth stroke is gone
    EXPECT_EQ(at(12, 20).b, 255); // the third stays
    ASSERT_TRUE(canvas->undo());
    EXPECT_EQ(at(12, 20).a, 0);
    EXPECT_EQ(at(7, 20).b, 255);
    EXPECT_EQ(reports, (std::vector<int>{1, 1, 1, 3, 2, 2}));
}

TEST_F(CanvasTouchTest, CancelledTouchEndsTheStroke) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true);
    down(1, 14, 20);
    cancel(1, 14, 20);
    EXPECT_FALSE(canvas->isTouchDrawing());
    // Throws away the first stroke's calls, so that the next front() belongs to the new stroke.
    takeCalls();
    stroke(2, {Vec2(14, 20), Vec2(15, 20)});
    EXPECT_EQ(takeCalls().front(), "began");
}

TEST_F(CanvasTouchTest, LeavingTheSceneMidStrokeEndsTheStroke) {
    REQUIRE_CANVAS_GL();
    canvas->setTouchDrawEnabled(true);
    // Keeps the canvas alive while it has no parent, since it is used and added back below.
    engine::RefPtr<YKCanvas> keep(canvas);
    down(1, 14, 20);
    EXPECT_TRUE(canvas->isTouchDrawing());
    canvas->removeFromParent();
    EXPECT_FALSE(canvas->isTouchDrawing());
    EXPECT_EQ(takeCalls().back(), "end");
    // Must record nothing: the list was emptied just above, so a stray call would show up first in
    // the exact list checked at the end.
    up(1, 14, 20);
    scene->addChild(canvas);
    stroke(2, {Vec2(20, 20), Vec2(21, 20)});
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"began", "after", "drawing", "end"}));
}

// Around the line y = 10 the 4-pixel outer pen covers rows 8 to 11 and the 2-pixel inner pen rows
// 9 and 10, so row 10 is green and row 8 red. x = 10 lies between the two touch points, so the gap
// between them must be filled as well.
TEST_F(CanvasTouchTest, DoublePenStrokeLandsInThePicture) {
    REQUIRE_CANVAS_GL();
    YKPenDouble* pen = YKPenDouble::create(canvas_test::writePicture("touch-outer.png", 4, 4, {255, 0, 0, 255}), 255,
                                           canvas_test::writePicture("touch-inner.png", 2, 2, {0, 255, 0, 255}));
    ASSERT_NE(pen, nullptr);
    canvas->setPen(pen);
    canvas->setTouchDrawEnabled(true);
    stroke(1, {Vec2(14, 20), Vec2(26, 20)});
    // The inner pen draws over the outer one; the outer shows at the edge.
    EXPECT_EQ(at(10, 10), Color4B(0, 255, 0, 255));
    EXPECT_EQ(at(10, 8), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(10, 20).a, 0);
    // Drawing must leave the inner pen attached to its outer pen.
    EXPECT_EQ(pen->getInnerPen()->getParent(), pen);
}
