/*
 * Checks how YKUtils spreads points along cubic curves and how it turns plist files into curve
 * entries, point lists and node actions. The file tests write a plist whose points are
 * "{position}|{in}|{out}" strings and whose curves are comma-separated indices into them, then
 * read it back. Expected positions come from a local cubic formula. A file with a bad index or a
 * broken structure must give an empty result as a whole, not the curves that could still be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "bridge/YKUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using engine::Vec2;

namespace {

// The strings go in unescaped, so they must not contain markup characters such as < or &. Empty
// vectors give empty arrays with both keys still present.
std::string bezierPlist(const std::vector<std::string>& points, const std::vector<std::string>& curves) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>points</key><array>";
    for (const std::string& p : points) text += "<string>" + p + "</string>";
    text += "</array><key>curves</key><array>";
    for (const std::string& c : curves) text += "<string>" + c + "</string>";
    return text + "</array></dict></plist>\n";
}

// Three entries on a straight line along x; each entry's handles lie on it,
// a third of the way to the neighbours.
const std::vector<std::string> kLinePoints = {
    "{0,0}|{0,0}|{33.333333,0}",
    "{100,0}|{66.666667,0}|{133.333333,0}",
    "{200,0}|{166.666667,0}|{200,0}",
};

// The reference the results are compared with. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8;
// at 0 and 1 it gives exactly p0 and p1.
Vec2 cubic(const Vec2& p0, const Vec2& c1, const Vec2& c2, const Vec2& p1, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

class YKUtilsBezier : public ::testing::Test {
protected:
    // Nodes and actions are autoreleased, so the pool is emptied after each test to keep them from
    // piling up.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    std::string file(const std::vector<std::string>& points, const std::vector<std::string>& curves) {
        // The counter gives each call its own file, so one test can hold two paths at once, as
        // openPath and closedPath do.
        return temp.write("curve" + std::to_string(++count) + ".plist", bezierPlist(points, curves));
    }

    TempDir temp;
    int count = 0;
};

} // namespace

TEST(YKUtilsPointVector, EvenlySpacedWithoutTheEndPoint) {
    // Handles at one and two thirds make x equal to 100 * t, so equal steps in t are equal
    // distances and each point can be predicted.
    const Vec2 p0(0, 0), c1(100.0f / 3, 0), c2(200.0f / 3, 0), p1(100, 0);
    std::vector<Vec2> out{Vec2(-1, -1)};
    YKUtils::getPointVector(out, p0, c1, c2, p1, 7, 10);
    ASSERT_EQ(out.size(), 15u); // appended after what was there: 100 / 7 -> 14 points
    EXPECT_EQ(out[1], p0);
    for (size_t i = 1; i < out.size(); ++i) {
        // The gap is 100 / 14 = 7.14, not the 7 asked for, because the 14 points share the whole
        // length. The last one is at 92.86. The index is i - 1 since out[0] was there before the
        // call.
        EXPECT_NEAR(out[i].x, 100.0f * (i - 1) / 14, 1e-3f);
        EXPECT_NEAR(out[i].y, 0.0f, 1e-6f);
    }

    struct Case {
        int spacing, steps;
        size_t count;
    };
    // A spacing of zero or less counts as 1, hence 100 points. With 0 or 2 steps the result is the
    // same 2 points, because a straight line measures the same with few chords.
    const Case cases[] = {
        {200, 10, 0}, // spacing beyond the length: nothing
        {101, 10, 0}, {50, 0, 2}, {50, 2, 2}, {-3, 10, 100}, {0, 10, 100},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> points;
        // The end lies slightly beyond 100 so that rounding in the measured length cannot lose a
        // point: 100.001 / 50 still gives 2, never 1.
        YKUtils::getPointVector(points, p0, c1, c2, Vec2(100.001f, 0), c.spacing, c.steps);
        EXPECT_EQ(points.size(), c.count) << "spacing " << c.spacing << " steps " << c.steps;
    }
}

TEST(YKUtilsPointVector, MeasuresTheCurveWithTheGivenChords) {
    // A half-loop: the chord through its ends is 0, its length about 150.
    const Vec2 p0(0, 0), c1(0, 100), c2(100, 100), p1(100, 0);
    std::vector<Vec2> rough, fine;
    YKUtils::getPointVector(rough, p0, c1, c2, p1, 1, 2);
    YKUtils::getPointVector(fine, p0, c1, c2, p1, 1, 200);
    // Two chords meet at the curve's midpoint (50, 75) and measure about 180 together, while 200
    // chords follow the bend and come to about 200. At spacing 1 that length is also the number of
    // points.
    EXPECT_LT(rough.size(), fine.size());
    EXPECT_NEAR(static_cast<float>(fine.size()), 200.0f, 2.0f);
    // Point i of n lies at parameter i / n, so on a bend the points are even in t and not in
    // distance. Here t is about 37 / 200 = 0.185.
    const float t = 37.0f / fine.size();
    EXPECT_NEAR(fine[37].x, cubic(p0, c1, c2, p1, t).x, 1e-3f);
}

TEST(YKUtilsPointVector, AnUnsampleableCurveAppendsNothing) {
    engine::LogCapture log;
    std::vector<Vec2> out;
    // The length is finite, but at spacing 1 it would ask for about 1e30 points, more than a
    // vector can hold.
    YKUtils::getPointVector(out, {0, 0}, {0, 0}, {1e30f, 0}, {1e30f, 0}, 1, 10);
    EXPECT_TRUE(out.empty());
    YKUtils::getPointVector(out, {0, 0}, {0, 0}, {1e38f, 1e38f}, {3e38f, 3e38f}, 1, 10); // length overflows
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(log.count("cannot be sampled"), 2u);
}

TEST_F(YKUtilsBezier, EntriesInCurveOrder) {
    const std::string path = file({"{1,2}|{3,4}|{5,6}", "{7,8}|{x}|{9,10}", "{11,12}"}, {"2,0,1", "1", ""});
    const auto curves = YKUtils::preReadBezierPlist(path);
    ASSERT_EQ(curves.size(), 3u);
    ASSERT_EQ(curves[0].size(), 3u);
    EXPECT_EQ(curves[0][1].point, Vec2(1, 2));
    EXPECT_EQ(curves[0][1].in, Vec2(3, 4));
    EXPECT_EQ(curves[0][1].out, Vec2(5, 6));
    // A position without a comma, or a missing one, keeps the previous entry's value.
    EXPECT_EQ(curves[0][2].point, Vec2(7, 8));
    EXPECT_EQ(curves[0][2].in, Vec2(3, 4));
    EXPECT_EQ(curves[0][2].out, Vec2(9, 10));
    // The previous entry is the one before it in the points list, not in the curve. Entry 2 opens
    // this curve, yet its out comes from entry 1 and its in from entry 0, by way of entry 1.
    EXPECT_EQ(curves[0][0].point, Vec2(11, 12));
    EXPECT_EQ(curves[0][0].in, Vec2(3, 4));
    EXPECT_EQ(curves[0][0].out, Vec2(9, 10));
    EXPECT_EQ(curves[1].size(), 1u);
    // An empty curve string keeps its place in the result, so curve numbers still match the file.
    EXPECT_TRUE(curves[2].empty());
}

TEST_F(YKUtilsBezier, PointListsPerCurve) {
    const auto lists = YKUtils::readBezierPonitsFromPlist(file(kLinePoints, {"0,1,2", "2", "0,2"}), 7, 10);
    ASSERT_EQ(lists.size(), 3u);
    // Two segments of 100: 14 points each, then the last entry's point.
    ASSERT_EQ(lists[0].size(), 29u);
    EXPECT_EQ(lists[0].front(), Vec2(0, 0));
    // The first segment leaves out its end point, so index 14 is the start of the second one. A
    // joint listed twice would fail the strictly rising check below.
    EXPECT_NEAR(lists[0][14].x, 100.0f, 1e-3f);
    EXPECT_EQ(lists[0].back(), Vec2(200, 0));
    for (size_t i = 1; i < lists[0].size(); ++i) {
        EXPECT_GT(lists[0][i].x, lists[0][i - 1].x);
    }
    EXPECT_TRUE(lists[1].empty()); // one entry: no path
    EXPECT_EQ(lists[2].back(), Vec2(200, 0));
}

TEST_F(YKUtilsBezier, DamagedFilesGiveEmptyResults) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Where a file has one good and one bad curve, as in "0,1" with "0,3", the good one is dropped
    // too.
    const Case cases[] = {
        {"index past the points", bezierPlist(kLinePoints, {"0,1", "0,3"})},
        {"negative index", bezierPlist(kLinePoints, {"-1,0"})},
        {"huge index", bezierPlist(kLinePoints, {"0,99999999999"})},
        {"no points at all", bezierPlist({}, {"0"})},
        {"no curves key",
         "<plist version=\"1.0\"><dict><key>points</key><array><string>{0,0}</string></array></dict></plist>"},
        {"points not an array",
         "<plist version=\"1.0\"><dict><key>points</key><string>{0,0}</string>"
         "<key>curves</key><array><string>0</string></array></dict></plist>"},
        {"not a plist", "points curves"},
        {"empty file", ""},
        {"unsampleable curve", bezierPlist({"{0,0}|{0,0}|{0,0}", "{1e30,0}|{1e30,0}|{0,0}"}, {"0,1"})},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        const std::string path = temp.write("damaged.plist", c.text);
        EXPECT_TRUE(YKUtils::readBezierPonitsFromPlist(path, 5, 10).empty()) << c.what;
        // This file is well formed and only fails when points are spread along it, so the readers
        // that do not sample are not held to an empty result.
        if (std::string(c.what) != "unsampleable curve") {
            EXPECT_TRUE(YKUtils::preReadBezierPlist(path).empty()) << c.what;
            EXPECT_TRUE(YKUtils::readBezierActionPlist(path, 1.0f, false).empty()) << c.what;
            EXPECT_TRUE(YKUtils::readBezierActionPlist(path, 1.0f, true).empty()) << c.what;
        }
    }
    EXPECT_TRUE(YKUtils::preReadBezierPlist(temp.path() + "missing.plist").empty());
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(YKUtilsBezier, ActionsUseTheHandlesOfTheFile) {
    // The handles are lopsided on purpose: taking the wrong one moves the midpoint visibly.
    const std::vector<std::string> points = {
        "{0,0}|{-5,-5}|{10,10}",
        "{100,0}|{90,20}|{110,-20}",
        "{200,0}|{190,30}|{210,-30}",
    };
    const std::string openPath = file(points, {"0,2", "1,2"});
    const std::string closedPath = file(points, {"0,2", "1,2,0"});
    engine::RefPtr<engine::Node> node = engine::Node::create();

    // Runs one action of a list on the node and reports where it puts it at t.
    auto at = [&node](engine::FiniteTimeAction* action, float t) {
        // A move starts from wherever the node stands, so its position must be right before each
        // call.
        action->startWithTarget(node);
        action->update(t);
        return node->getPosition();
    };

    const auto open = YKUtils::readBezierActionPlist(openPath, 2.0f, false);
    ASSERT_EQ(open.size(), 2u);
    ASSERT_EQ(open[0].size(), 2u);
    EXPECT_EQ(at(open[0].at(0), 1.0f), Vec2(0, 0)); // placed at the first entry
    EXPECT_FLOAT_EQ(open[0].at(1)->getDuration(), 2.0f);
    // The move to entry 2 takes its first handle from entry 1, the entry
    // before it in the file, not from the curve's previous entry 0.
    node->setPosition(0, 0);
    const Vec2 mid = at(open[0].at(1), 0.5f);
    // The midpoint is (137.5, 3.75). With entry 0's own handle {10,10} it would be (100, 15).
    const Vec2 expected = cubic({0, 0}, {110, -20}, {190, 30}, {200, 0}, 0.5f);
    EXPECT_NEAR(mid.x, expected.x, 1e-3f);
    EXPECT_NEAR(mid.y, expected.y, 1e-3f);
    // The same action starts again from the middle of the path, and still ends at entry 2 because
    // its target is absolute.
    EXPECT_EQ(at(open[0].at(1), 1.0f), Vec2(200, 0));

    // "1,2,0" is only valid closed: the last move returns to entry 0.
    const auto closed = YKUtils::readBezierActionPlist(closedPath, 1.0f, true);
    ASSERT_EQ(closed.size(), 2u);
    ASSERT_EQ(closed[1].size(), 3u);
    node->setPosition(200, 0);
    const Vec2 back = at(closed[1].at(2), 0.5f);
    // The closing move leaves by the out handle of entry 2 and arrives by the in handle of entry
    // 0, which no open curve here uses. Its midpoint is (101.875, -13.125).
    const Vec2 expectedBack = cubic({200, 0}, {210, -30}, {-5, -5}, {0, 0}, 0.5f);
    EXPECT_NEAR(back.x, expectedBack.x, 1e-3f);
    EXPECT_NEAR(back.y, expectedBack.y, 1e-3f);
    // Closed, the last index is not read: the closing move replaces it.
    ASSERT_EQ(closed[0].size(), 2u);
    node->setPosition(0, 0);
    EXPECT_EQ(at(closed[0].at(1), 1.0f), Vec2(0, 0));

    engine::LogCapture log;
    // A move takes its first handle from the entry before its target in the file, and entry 0 has
    // none. That one curve empties the whole result, although "0,2" is valid.
    EXPECT_TRUE(YKUtils::readBezierActionPlist(closedPath, 1.0f, false).empty()); // open "1,2,0" moves to entry 0
    EXPECT_TRUE(log.contains("entry 0"));
}
