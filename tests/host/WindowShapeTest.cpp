// The window's shape after a resize: it keeps the game's portrait aspect,
// following the side the user changed more.
#include <gtest/gtest.h>

#include "host/WindowShape.h"

namespace {

TEST(WindowShape, ResizedWindowKeepsThePortraitAspect) {
    const double aspect = 768.0 / 1363.0;
    const WindowShape last{384, 682};
    const struct {
        int width, height;
        WindowShape expected;
    } cases[] = {
        {384, 900, {507, 900}},   // taller: the width follows
        {600, 682, {600, 1065}},  // wider: the height follows
        {500, 700, {500, 887}},   // the width changed more (by its share)
        {390, 1000, {563, 1000}}, // the height changed more
        {384, 682, {384, 682}},   // unchanged
        {1, 1, {1, 1}},           // never below one point
    };
    for (const auto& c : cases) {
        const WindowShape shape = keepAspect(c.width, c.height, last, aspect);
        EXPECT_EQ(shape.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(shape.height, c.expected.height) << c.width << "x" << c.height;
    }
}

} // namespace
