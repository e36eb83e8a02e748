/*
 * Writes solid-colour PNGs and text files into a process folder and puts that folder at the front
 * of the search path.
 */
#include "TestPictures.h"

#include <fstream>

#include "tests/support/PictureFiles.h"

namespace test_pictures {

namespace {

std::string folder() { return picture_files::processFolder("framework-nodes"); }

} // namespace

std::string write(const std::string& name, int w, int h, engine::Color4B c) {
    picture_files::write(folder() + name, w, h, c);
    return name;
}

std::string writeText(const std::string& name, const std::string& text) {
    const std::string path = folder() + name;
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void install() {
    // A static initialiser runs once per process, while the search path is set on each call.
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
    picture_files::searchFirst(folder());
}

} // namespace test_pictures
