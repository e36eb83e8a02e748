/*
 * Writes a one-colour picture into the test folder and returns its path; the name is appended to
 * the folder as it stands.
 */
#include "CanvasTestSupport.h"

#include "tests/support/PictureFiles.h"

namespace canvas_test {

std::string writePicture(const std::string& name, int w, int h, engine::Color4B colour) {
    const std::string path = render_test::tempDir() + name;
    picture_files::write(path, w, h, colour);
    return path;
}

} // namespace canvas_test
