/*
 * Turns pixels built in memory into picture files through the engine's Image, and moves a folder
 * to the front of the engine's file search. The folder from processFolder serves both write and
 * searchFirst. Calling searchFirst after writing also drops look-ups cached before the files were
 * there.
 */
#include "tests/support/PictureFiles.h"

#include <filesystem>
#include <map>
#include <unistd.h>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

namespace picture_files {

std::string processFolder(const std::string& name) {
    // Remembered by name, so a folder deleted later is not made again here.
    static std::map<std::string, std::string> made;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    const auto path = std::filesystem::temp_directory_path() / ("yk-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return made[name] = path.string() + "/";
}

void searchFirst(const std::string& folder) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // Only the front entry is compared; a folder further back is passed to addSearchPath again.
    if (paths.empty() || paths.front() != folder) files->addSearchPath(folder, true);
    files->purgeCachedEntries();
}

bool write(const std::string& path, int w, int h, engine::Color4B left, engine::Color4B right, int split) {
    std::vector<unsigned char> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // With w = 4 and split = 1, column 0 is left and columns 1 to 3 are right; split = w
            // leaves no right part.
            const engine::Color4B c = x < split ? left : right;
            unsigned char* p = &px[(size_t(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    engine::Image image;
    return image.initWithRawData(px.data(), px.size(), w, h) && image.saveToFile(path);
}

bool write(const std::string& path, int w, int h, engine::Color4B colour) {
    return write(path, w, h, colour, colour, w);
}

} // namespace picture_files
