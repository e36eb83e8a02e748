#include "TestPictures.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "tests/support/SolidPixels.h"

namespace test_pictures {

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("yk-framework-nodes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "base");
        return path.string() + "/";
    }();
    return dir;
}

} // namespace

std::string write(const std::string& name, int w, int h, engine::Color4B c) {
    std::vector<unsigned char> px = solidPixels(w, h, c);
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), w, h);
    image.saveToFile(folder() + name);
    return name;
}

std::string writeText(const std::string& name, const std::string& text) {
    const std::string path = folder() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void install() {
    static const bool written = [] {
        write("base/none.png", 3, 3, {255, 0, 255, 255});
        write("a.png", 10, 10, {255, 0, 0, 255});
        write("b.png", 14, 14, {0, 255, 0, 255});
        write("btn.png", 20, 20, {0, 0, 255, 255});
        write("btn_press.png", 22, 22, {255, 255, 0, 255});
        write("btn_dis.png", 24, 24, {128, 128, 128, 255});
        write("other.png", 26, 26, {255, 255, 255, 255});
        write("mask.png", 4, 4, {255, 255, 255, 255});
        return true;
    }();
    (void)written;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    if (paths.empty() || paths.front() != folder()) files->addSearchPath(folder(), true);
    files->purgeCachedEntries();
}

} // namespace test_pictures
