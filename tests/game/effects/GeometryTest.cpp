// World-space hit tests, angles and image pixel tests.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/stats/PUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Vec2;

namespace {

// Places two 50 x 50 nodes under one offset root and checks the static helpers of PUtils against
// coordinates worked out by hand. The fixture's tests read the nodes in world space, so the
// position of the root enters each expected number. Angle and image tests need no nodes: they pass
// points, or small images built by image() and altered by setPixel(). Most tests keep their cases
// in a table and loop over it, with a label or the point in the failure message.
class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root->setPosition(Vec2(100, 100));
        a = box(Vec2(0, 0));  // world (100, 100) - (150, 150)
        b = box(Vec2(60, 0)); // world (160, 100) - (210, 150)
    }
    // The nodes come from create(), so the pool is emptied after each test. The root outlives this
    // call through its RefPtr, which goes with the fixture.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    Node* box(const Vec2& position) {
        Node* node = Node::create();
        // A zero anchor makes the position the lower left corner, which the world ranges noted in
        // SetUp() depend on.
        node->setAnchorPoint(Vec2());
        node->setContentSize(engine::Size(50, 50));
        node->setPosition(position);
        root->addChild(node);
        return node;
    }

    // Holds the tree together: a and b are plain pointers to its children and are valid while it
    // lives.
    engine::RefPtr<Node> root = Node::create();
    Node* a = nullptr;
    Node* b = nullptr;
};

TEST_F(GeometryTest, CollisionForms) {
    struct Case {
        const char* what;
        bool collide;
        bool expected;
    };
    // The calls run while the table is being built; the loop below just compares. The centres lie
    // at (125, 125) and (185, 125), so a shift of 45 leaves 15 between them. An offset of -20
    // takes b to 140 - 190, over the right edge of a at 150, while 20 more width gives 160 - 230
    // and still misses it. In the last point box case, 6 spans the 5 from x = 160 to the grown
    // edge at 155; half of 6 would stop at 157.
    const Case cases[] = {
        {"points within radius", PUtils::isOneCollideWithOne(Vec2(0, 0), Vec2(3, 4), 5.0f), true},
        {"points beyond radius", PUtils::isOneCollideWithOne(Vec2(0, 0), Vec2(3, 4), 4.9f), false},
        {"boxes apart", PUtils::isOneCollideWithOne(a, b, false, Vec2(), Vec2()), false},
        {"centres 60 apart", PUtils::isOneCollideWithOne(a, b, true, Vec2(), Vec2()), false},
        {"centres brought within 20", PUtils::isOneCollideWithOne(a, b, true, Vec2(45, 0), Vec2()), true},
        {"point in box", PUtils::isOneCollideWithOne(Vec2(120, 120), a, false, 0, 0), true},
        {"point in the gap", PUtils::isOneCollideWithOne(Vec2(155, 120), a, false, 0, 0), false},
        {"point box reaches", PUtils::isOneCollideWithOne(Vec2(155, 120), a, true, 10, 10), true},
        {"moved box", PUtils::isOneCollideWithOne(a, b, -20.0f, 0.0f, 0.0f, 0.0f), true},
        {"grown box does not grow left", PUtils::isOneCollideWithOne(a, b, 0.0f, 0.0f, 20.0f, 0.0f), false},
        {"point in moved box", PUtils::isOneCollideWithOne(Vec2(95, 120), a, -10, 0, 0, 0, false, 0, 0), true},
        {"point box against grown box", PUtils::isOneCollideWithOne(Vec2(160, 120), a, 0, 0, 5, 0, true, 6, 6), true},
        {"null node", PUtils::isOneCollideWithOne(Vec2(120, 120), nullptr, false, 0, 0), false},
        {"distance 60 within 60", PUtils::isOneCollideWithAnotherOne(a, b, 60.0f), true},
        {"distance 60 within 59", PUtils::isOneCollideWithAnotherOne(a, b, 59.0f), false},
        {"null never collides", PUtils::isOneCollideWithAnotherOne(a, nullptr, 1000.0f), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.collide, c.expected) << c.what;
}

TEST_F(GeometryTest, WorldPositions) {
    EXPECT_FLOAT_EQ(PUtils::GetDistance(a, b), 60.0f);
    // Without a reference node the result is the world position of b. With a as reference it is
    // relative to a: 160 - 100 = 60.
    EXPECT_EQ(PUtils::getPositionWorld(nullptr, b), Vec2(160, 100));
    EXPECT_EQ(PUtils::getPositionWorld(a, b), Vec2(60, 0));
    // The point is taken in the space of b's parent, so the root's 100 is added and b's own 60 is
    // not.
    EXPECT_EQ(PUtils::getPositionInWorldFromPoint(b, Vec2(5, 5)), Vec2(105, 105));
    // Without a parent: the node's own position.
    EXPECT_EQ(PUtils::getPositionInWorldFromPoint(root.get(), Vec2(5, 5)), Vec2(100, 100));
}

TEST(GeometryAngles, DegreesOfTheDirectionFromBToA) {
    struct Case {
        Vec2 a, b;
        float degrees;
    };
    // Each angle is that of a - b. For (5, 0) and (5, 7) the difference is (0, -7), hence -90.
    // Straight left must give 180, not -180, and two equal points give 0.
    const Case cases[] = {
        {{10, 0}, {0, 0}, 0.0f},  {{0, 10}, {0, 0}, 90.0f}, {{0, 0}, {10, 0}, 180.0f},
        {{5, 0}, {5, 7}, -90.0f}, {{3, 3}, {1, 1}, 45.0f},  {{4, 4}, {4, 4}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PUtils::getDegree(c.a, c.b), c.degrees, 1e-3f) << c.a.x << "," << c.a.y;
        // The same table serves the radian form: 90 / 57.29578 is about 1.5708.
        EXPECT_NEAR(PUtils::getRadain(c.a, c.b), c.degrees / 57.29578f, 1e-5f);
    }
}

// An RGBA image of w x h, every pixel filled with the colour.
engine::Image image(int w, int h, unsigned char r, unsigned char g, unsigned char bl, unsigned char alpha) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, bl, alpha});
    engine::Image img;
    // EXPECT rather than ASSERT, because a fatal assertion of gtest can't be used in a function
    // that returns a value.
    EXPECT_TRUE(img.initWithRawData(pixels.data(), pixels.size(), w, h));
    return img;
}

void setPixel(engine::Image& img, int x, int y, unsigned char r, unsigned char alpha) {
    // Rows follow each other with four bytes a pixel: (3, 2) in an image 8 wide starts at byte (2
    // * 8 + 3) * 4 = 76. Nothing checks the range, so x and y must lie inside the image.
    unsigned char* p = img.getData() + (y * img.getWidth() + x) * 4;
    p[0] = r;
    p[1] = r;
    p[2] = r;
    p[3] = alpha;
}

TEST(ImagePixels, TransparentPointIsOutsideOrDark) {
    engine::Image img = image(8, 8, 200, 200, 200, 255);
    // The pixel row height - y: y = 6 reads row 2.
    setPixel(img, 3, 2, 10, 255);
    struct Case {
        Vec2 point;
        bool transparent;
    };
    // Points on the border, at 0 or 8, count as outside. (3, 6) hits the dark pixel set above
    // although it is opaque; (3, 5) reads row 3 and finds the light fill.
    const Case cases[] = {
        {{0, 4}, true},  {{8, 4}, true},  {{4, 0}, true}, {{4, 8}, true},
        {{-1, 4}, true}, {{4, 4}, false}, {{3, 6}, true}, {{3, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PUtils::getPointImageIsTransparent(&img, c.point), c.transparent) << c.point.x << "," << c.point.y;
    }
    // With an all black image an inner point is transparent through its colour alone, as alpha is
    // 255 everywhere.
    engine::Image dark = image(8, 8, 0, 0, 0, 255);
    EXPECT_TRUE(PUtils::getPointImageIsTransparent(&dark, Vec2(0, 4)));
    EXPECT_TRUE(PUtils::getPointImageIsTransparent(&dark, Vec2(4, 4)));
    EXPECT_TRUE(PUtils::getPointImageIsTransparent(nullptr, Vec2(4, 4)));
}

TEST(ImagePixels, BlankSpaceSamplesEveryFourthPixel) {
    // 5 x 5: samples at x, y in {0, 4}, over ceil(5/4)^2 = 4.
    engine::Image img = image(5, 5, 0, 0, 0, 255);
    // Alpha 30 still counts as blank, which makes one of four samples: 0.25. The opaque black
    // around it doesn't count, so colour plays no part.
    setPixel(img, 4, 4, 0, 30);
    setPixel(img, 1, 1, 0, 0); // not sampled
    EXPECT_FLOAT_EQ(PUtils::getImgBlankspace(&img), 0.25f);
    setPixel(img, 0, 4, 0, 31); // 31 is not blank
    EXPECT_FLOAT_EQ(PUtils::getImgBlankspace(&img), 0.25f);
    // A second blank sample next to (4, 4) gives 2 / 4.
    setPixel(img, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(PUtils::getImgBlankspace(&img), 0.5f);
    // An image without pixels has no samples; the result must be 0 and not the NaN of 0 / 0, which
    // would fail this comparison.
    engine::Image empty;
    EXPECT_FLOAT_EQ(PUtils::getImgBlankspace(&empty), 0.0f);
    EXPECT_FLOAT_EQ(PUtils::getImgBlankspace(nullptr), 0.0f);
}

} // namespace
