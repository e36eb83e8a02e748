/*
 * Writes the small test pictures into a folder of this process on the first install() and puts
 * that folder first on the search path on every call.
 */
#include <string>

#include "VariantFixture.h"
#include "tests/support/PictureFiles.h"

namespace variant_pictures {

namespace {

std::string folder() { return picture_files::processFolder("framework-variants"); }

void write(const std::string& name, int w, int h, engine::Color4B left, engine::Color4B right, int split) {
    picture_files::write(folder() + name, w, h, left, right, split);
}

void solid(const std::string& name, int side, engine::Color4B c) {
    picture_files::write(folder() + name, side, side, c);
}

} // namespace

void install() {
    // A static local is initialised once, so later tests skip the writing. The search path call
    // stays outside it and is repeated for each test.
    static const bool written = [] {
        solid("f01.png", 2, {255, 0, 0, 255});
        solid("f02.png", 4, {0, 255, 0, 255});
        solid("f03.png", 6, {0, 0, 255, 255});
        solid("still.png", 8, {255, 255, 255, 255});
        solid("tile.png", 4, {255, 255, 0, 255});
        // The split at column 4 halves the 8 pixel width.
        write("halves.png", 8, 8, {255, 0, 0, 255}, {0, 255, 0, 255}, 4);
        return true;
    }();
    (void)written;
    picture_files::searchFirst(folder());
}

} // namespace variant_pictures
