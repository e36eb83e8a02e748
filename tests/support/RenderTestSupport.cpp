/*
 * Draws scene nodes into an EGL context shared by the whole process and checks the pixels read
 * back. view() makes that context current, drawFrame renders through the Director's Renderer and
 * returns the frame as an Image, and pixelAt and pixelNear look pixels up in it. The views are
 * held in function statics and live until the process ends.
 */
#include "tests/support/RenderTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/base/Mat4.h"
#include "engine/director/Director.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"
#include "tests/support/PictureFiles.h"

using namespace engine;

namespace render_test {

EGLView* view() {
    // The lambda runs once, so a failed create is remembered as null and not tried again. The
    // retained reference is never given back, which keeps the static pointer valid.
    static EGLView* shared = [] {
        EGLView* v = EGLView::create(Size(kFrameW, kFrameH));
        if (v) {
            v->retain();
            Director::getInstance()->setOpenGLView(v);
        }
        return v;
    }();
    // Repeated on each call because windowView() may have made another context current since.
    if (shared) shared->makeCurrent();
    return shared;
}

GLView* anyView() {
    if (EGLView* v = view()) return v;
    static GLView* headless = [] {
        GLView* v = GLView::createHeadless(Size(kFrameW, kFrameH));
        v->retain();
        return v;
    }();
    // Set on each call, whereas view() sets its view on the Director only when it makes it.
    Director::getInstance()->setOpenGLView(headless);
    return headless;
}

EGLView* windowView(const Size& size) {
    // Keyed by the exact width and height. A null result is stored too, so a size that failed once
    // is not tried again. The Director is not told of these views.
    static std::map<std::pair<float, float>, EGLView*> views;
    const std::pair<float, float> key(size.width, size.height);
    auto found = views.find(key);
    if (found == views.end()) {
        EGLView* made = EGLView::create(size);
        if (made) made->retain();
        found = views.emplace(key, made).first;
    }
    if (found->second) found->second->makeCurrent();
    return found->second;
}

std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // No test is running during global set-up or tear-down, and info is null then.
    return info ? info->name() : "frame";
}

void saveFrame(EGLView* view, const std::string& name) {
    const std::string dir = std::string(YK_BINARY_DIR) + "/render-failures/";
    std::filesystem::create_directories(dir);
    view->saveFrame(dir + name + ".png");
}

bool allowNoGL() {
    const char* v = std::getenv("ENGINE_ALLOW_NO_GL");
    // Only the exact value 1 counts; unset, empty or "true" all mean no.
    return v && std::string(v) == "1";
}

// The GL context must already be current, as REQUIRE_GL leaves it: view() is called here only
// after rendering, to read the frame. Without EGL the returned image is left as constructed.
Image drawFrame(std::initializer_list<Node*> nodes, Color4B clear) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    Color4F c(clear);
    renderer->setClearColor(c.r, c.g, c.b, c.a);
    renderer->clear();
    for (Node* node : nodes) node->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    Image image;
    if (EGLView* v = view()) v->readFrame(image);
    return image;
}

Color4B pixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight()) return Color4B(0, 0, 0, 0);
    // Rows are stored top first, so y is flipped. In a 64 x 64 image (3, 0) is pixel 63 * 64 + 3 =
    // 4035, at byte 16140.
    const unsigned char* p = image.getData() + (size_t(image.getHeight() - 1 - y) * image.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// The cast cuts toward zero: 3.9 becomes 3, and -0.5 becomes 0, which is inside the image.
Color4B pixelAt(const Image& image, Vec2 point) { return pixelAt(image, int(point.x), int(point.y)); }

std::vector<uint8_t> pixelsOf(const Texture2D& texture) {
    return std::vector<uint8_t>(texture.getPixels().begin(), texture.getPixels().end());
}

::testing::AssertionResult rgbNear(Color4B got, Color4B want, int tolerance) {
    // The tolerance is inclusive: 250 against 252 passes with tolerance 2, 250 against 253 does
    // not.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") is not within " << tolerance << " of (" << int(want.r) << ", "
                                         << int(want.g) << ", " << int(want.b) << ")";
}

::testing::AssertionResult pixelNear(const Image& image, int x, int y, Color4B expected, int tolerance) {
    Color4B got = pixelAt(image, x, y);
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) && near(got.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "frame";
    // Names of parameterized tests contain slashes, which would act as folders in the path:
    // "Sizes/Draw.fills/0" becomes "Sizes_Draw.fills_0". Failures within one test share one file
    // name.
    for (char& ch : name) {
        if (ch == '/') ch = '_';
    }
    std::string dir = std::string(YK_BINARY_DIR) + "/render-failures/";
    std::filesystem::create_directories(dir);
    std::string path = dir + name + ".png";
    image.saveToFile(path);
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << "," << int(got.a) << "), expected (" << int(expected.r)
                                         << "," << int(expected.g) << "," << int(expected.b) << "," << int(expected.a)
                                         << ") ±" << tolerance << "; frame saved to " << path;
}

// One folder for the whole process, so tests that write the same file name meet in it.
std::string tempDir() { return picture_files::processFolder("render-test"); }

RefPtr<Texture2D> solidTexture(Color4B c, bool premultiplied, int w, int h) {
    std::vector<unsigned char> px = solidPixels(w, h, c);
    RefPtr<Texture2D> t(new Texture2D());
    // Gives back the reference that came with new, leaving the RefPtr as the owner.
    t->release();
    // EXPECT records a failure in the running test but does not stop it, so the texture is
    // returned either way.
    EXPECT_TRUE(t->initWithData(px.data(), w, h, premultiplied));
    return t;
}

} // namespace render_test
