#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "VariantFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

namespace variant_pictures {

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("yk-framework-variants-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return dir;
}

// w x h pixels: columns left of split take `left`, the others `right`.
void write(const std::string& name, int w, int h, engine::Color4B left, engine::Color4B right, int split) {
    std::vector<unsigned char> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = x < split ? left : right;
            unsigned char* p = &px[(size_t(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), w, h);
    image.saveToFile(folder() + name);
}

void solid(const std::string& name, int side, engine::Color4B c) { write(name, side, side, c, c, side); }

} // namespace

void install() {
    static const bool written = [] {
        solid("f01.png", 2, {255, 0, 0, 255});
        solid("f02.png", 4, {0, 255, 0, 255});
        solid("f03.png", 6, {0, 0, 255, 255});
        solid("still.png", 8, {255, 255, 255, 255});
        solid("tile.png", 4, {255, 255, 0, 255});
        write("halves.png", 8, 8, {255, 0, 0, 255}, {0, 255, 0, 255}, 4);
        return true;
    }();
    (void)written;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    if (paths.empty() || paths.front() != folder()) files->addSearchPath(folder(), true);
    files->purgeCachedEntries();
}

} // namespace variant_pictures
