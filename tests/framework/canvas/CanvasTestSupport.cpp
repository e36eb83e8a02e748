#include "CanvasTestSupport.h"

#include <vector>

#include "engine/renderer/Image.h"
#include "tests/support/SolidPixels.h"

namespace canvas_test {

std::string writePicture(const std::string& name, int w, int h, engine::Color4B colour) {
    std::vector<unsigned char> px = solidPixels(w, h, colour);
    engine::Image image;
    image.initWithRawData(px.data(), px.size(), w, h);
    const std::string path = render_test::tempDir() + name;
    image.saveToFile(path);
    return path;
}

} // namespace canvas_test
