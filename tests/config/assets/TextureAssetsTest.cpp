// The generated cell, hint and placeholder pictures decode at the sizes the
// board and the framework sprites expect.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>

#include "AssetFiles.h"
#include "engine/renderer/Image.h"

namespace {

struct Decoded {
    bool ok = false;
    engine::Image image;
};

// ok stays false both for a file that cannot be read, which gives no bytes, and for bytes the
// decoder rejects. Callers check it before they use the image.
Decoded decode(const std::string& relative) {
    Decoded d;
    std::string bytes = readResource(relative);
    d.ok =
        !bytes.empty() && d.image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return d;
}

} // namespace

TEST(TextureAssets, CellAndHintTexturesAre73PixelSquares) {
    const char* const patterns[] = {"game/tmx/s%02d.png", "game/icon_day/s_%02d.png"};
    for (const char* pattern : patterns) {
        // s00 is the board's hint texture; the place hints start at colour 1.
        int first = std::string(pattern).find("s_") == std::string::npos ? 0 : 1;
        // The first pattern runs from 0 to 6 and the second from 1 to 6, thirteen files in all.
        for (int colour = first; colour <= 6; ++colour) {
            char file[64];
            std::snprintf(file, sizeof file, pattern, colour);
            Decoded d = decode(file);
            ASSERT_TRUE(d.ok) << file;
            EXPECT_EQ(d.image.getWidth(), 73) << file;
            EXPECT_EQ(d.image.getHeight(), 73) << file;
        }
    }
}

TEST(TextureAssets, SixCellColoursDiffer) {
    engine::PremultiplyOffScope straightColours;
    std::set<std::tuple<int, int, int>> centres;
    for (int colour = 1; colour <= 6; ++colour) {
        char file[32];
        std::snprintf(file, sizeof file, "game/tmx/s%02d.png", colour);
        Decoded d = decode(file);
        ASSERT_TRUE(d.ok) << file;
        // Pixel (36, 36) is the middle of a 73-pixel square: (36 * 73 + 36) * 4 = byte 10656. The
        // offset holds only for a picture 73 pixels wide with four bytes per pixel.
        const unsigned char* centre = d.image.getData() + (36 * 73 + 36) * 4;
        EXPECT_EQ(centre[3], 255) << file;
        centres.insert({centre[0], centre[1], centre[2]});
    }
    // The set keeps equal colours once, so two cells with the same centre colour would leave fewer
    // than six.
    EXPECT_EQ(centres.size(), 6u);
}

TEST(TextureAssets, PlaceholderAndTilesetDecode) {
    Decoded none = decode("base/none.png");
    ASSERT_TRUE(none.ok);
    EXPECT_EQ(none.image.getWidth(), 8);
    EXPECT_EQ(none.image.getHeight(), 8);

    // Seven 73-point tiles: the six colours and the blocked tile.
    Decoded cells = decode("game/tmx/cells.png");
    ASSERT_TRUE(cells.ok);
    // 511 pixels, which leaves no room for spacing or margins between the tiles.
    EXPECT_EQ(cells.image.getWidth(), 7 * 73);
    EXPECT_EQ(cells.image.getHeight(), 73);
}
