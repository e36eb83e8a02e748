// The pen's palette colours: smooth blending, wrapping and saving.
#include "CanvasTestSupport.h"
#include "framework/canvas/YKPen.h"

using engine::Color3B;

// Drives one YKPen through its palette calls and compares the colours with the index and step that
// mark its place in the palette. A place reads as the colour at the index, blended by step
// quarters towards the next colour, with the last colour leading back to the first. SetUp() makes
// a new pen from a white 2 x 2 picture, so no place carries over between tests. Tests of smooth
// colours call usePalette() before they set a place, because an index is taken round the palette
// held at that moment.
class PenColorTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        pen = YKPen::create(canvas_test::writePicture("pen-colour.png", 2, 2, {255, 255, 255, 255}));
        ASSERT_NE(pen, nullptr);
    }
    void usePalette() {
        pen->setPenColorArray({Color3B(0, 0, 0), Color3B(100, 200, 50), Color3B(255, 255, 255)});
        // Four steps lead from one colour to the next: index 0, step 1 is a quarter of the way
        // from (0, 0, 0) to (100, 200, 50), which gives (25, 50, 12) with the fraction cut off.
        pen->setSmoothPenColorEveryPoint(true, 4);
    }
    YKPen* pen = nullptr;
};

TEST_F(PenColorTest, SetSmoothColourNormalisesIndexAndStep) {
    usePalette();
    struct Case {
        int64_t index, step;
        int wantIndex, wantStep;
        Color3B colour;
    };
    // A step equal to the count is kept: {1, 4} stays at step 4 and shows the next colour in full.
    // Larger or negative steps carry into the index instead, so {1, -4} is exactly one colour
    // back, at index 0, step 0.
    const Case cases[] = {
        {0, 2, 0, 2, Color3B(50, 100, 25)},
        {1, 4, 1, 4, Color3B(255, 255, 255)},
        {0, 9, 2, 1, Color3B(191, 191, 191)},  // 9 = 2 * 4 + 1
        {0, -6, 2, 2, Color3B(127, 127, 127)}, // one colour back, step -2 + 4
        {7, 1, 1, 1, Color3B(138, 213, 101)},  // any index is taken round the palette
        {-1, 0, 2, 0, Color3B(255, 255, 255)},
        {0, -3, 2, 1, Color3B(191, 191, 191)}, // a step back within one colour: the colour before
        {1, -4, 0, 0, Color3B(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.step);
        pen->setSmoothPenColor(c.index, c.step);
        EXPECT_EQ(pen->getSmoothColorIndex(), c.wantIndex);
        EXPECT_EQ(pen->getSmoothColorStep(), c.wantStep);
        EXPECT_EQ(pen->getPenColor(), c.colour);
    }
}

TEST_F(PenColorTest, AShorterPaletteKeepsTheSmoothColourInsideIt) {
    usePalette();
    pen->setSmoothPenColor(2, 1);
    // Index 2 was valid for three colours but lies past the end of two, so the pen has to bring it
    // inside before the next blend reads the palette.
    pen->setPenColorArray({Color3B(10, 20, 30), Color3B(50, 60, 70)});
    EXPECT_LT(pen->getSmoothColorIndex(), 2);
    const Color3B next = pen->getNextSmoothPenColor();
    for (uint8_t channel : {next.r, next.g, next.b}) {
        EXPECT_GE(channel, 10);
        EXPECT_LE(channel, 70);
    }
    pen->setPenColorArray({});
    EXPECT_EQ(pen->getSmoothColorIndex(), 0);
    EXPECT_EQ(pen->getNextSmoothPenColor(), Color3B(255, 255, 255));
}

TEST_F(PenColorTest, NextSmoothColourWalksThePaletteRound) {
    usePalette();
    pen->setSmoothPenColor(2, 3);
    EXPECT_EQ(pen->getNextSmoothPenColor(), Color3B(0, 0, 0)); // step 4 of the last colour blends into the first
    // The colour at a boundary comes twice, first as step 4 of index 2 and then as step 0 of index
    // 0.
    const Color3B next = pen->getNextSmoothPenColor();
    EXPECT_EQ(pen->getSmoothColorIndex(), 0);
    EXPECT_EQ(pen->getSmoothColorStep(), 0);
    EXPECT_EQ(next, Color3B(0, 0, 0));
    EXPECT_EQ(pen->getNextSmoothPenColor(), Color3B(25, 50, 12));
}

TEST_F(PenColorTest, WithoutPaletteColoursAreWhiteOrRandom) {
    EXPECT_EQ(pen->getNextSmoothPenColor(), Color3B(255, 255, 255));
    pen->setSmoothPenColor(3, 3); // nothing to pick from: no change, no crash
    EXPECT_EQ(pen->getPenColor(), Color3B(255, 255, 255));
    pen->setSmoothPenColorEveryPoint(true, 0);
    EXPECT_EQ(pen->getNextSmoothPenColor(), Color3B(255, 255, 255));
}

TEST_F(PenColorTest, RandomColoursComeFromThePalette) {
    pen->setPenColorArray({Color3B(1, 2, 3), Color3B(4, 5, 6)});
    for (int i = 0; i < 20; ++i) {
        const Color3B c = pen->getPenRandomColor();
        EXPECT_TRUE(c == Color3B(1, 2, 3) || c == Color3B(4, 5, 6));
    }
    pen->randomPenColor();
    EXPECT_TRUE(pen->getPenColor() == Color3B(1, 2, 3) || pen->getPenColor() == Color3B(4, 5, 6));
}

TEST_F(PenColorTest, BackupAndRestore) {
    usePalette();
    // Half way from (100, 200, 50) to white is (177.5, 227.5, 152.5), cut to (177, 227, 152).
    pen->setSmoothPenColor(1, 2);
    pen->backupPenColor();
    // This moves the place and the next line changes the colour, so the restore must bring back
    // both.
    pen->getNextSmoothPenColor();
    pen->setPenColor({9, 9, 9});
    pen->restorePenColor();
    EXPECT_EQ(pen->getPenColor(), Color3B(177, 227, 152));
    EXPECT_EQ(pen->getSmoothColorIndex(), 1);
    EXPECT_EQ(pen->getSmoothColorStep(), 2);
}

TEST_F(PenColorTest, StampsTakeThePerPointColour) {
    usePalette();
    // The place moves on before a stamp takes its colour, so step 0 itself is not stamped.
    pen->setSmoothPenColor(0, 0);
    pen->drawLine(engine::Vec2(0, 0), engine::Vec2(1, 0)); // two stamps: steps 1 and 2
    EXPECT_EQ(pen->getPenSprites().at(0)->getColor(), Color3B(25, 50, 12));
    EXPECT_EQ(pen->getPenSprites().at(1)->getColor(), Color3B(50, 100, 25));
}
