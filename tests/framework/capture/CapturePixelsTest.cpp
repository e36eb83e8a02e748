// Capturing nodes into the kept screenshot: the pixels match what the screen
// shows, right way up, with parallax layers lined up; the node is left as it
// was; the screenshot's texture lives in the cache.
#include "CaptureFixture.h"

#include "framework/nodes/YKLayer.h"

#include "engine/director/GLView.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/PictureFiles.h"

using engine::Color4B;

namespace {

// Records the capture flags as it is visited.
class FlagProbe : public engine::Node {
public:
    // The probe is autoreleased, so it must be added to a parent before the pool is cleared, or it
    // is freed.
    static FlagProbe* create() {
        auto* probe = new FlagProbe();
        probe->init();
        probe->autorelease();
        return probe;
    }
    // The flags hold only while a capture is running, so they are copied during the visit. A later
    // visit overwrites an earlier one: after a drawn frame and then a capture, the probe holds the
    // capture's values.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override {
        capturing = YKUtils::s_isCaptureScreen;
        frameSize = YKUtils::s_isCaptureScreenFrameSize;
        offset = YKUtils::s_isCaptureScreenOffset;
        Node::visit(renderer, parentTransform, parentFlags);
    }
    bool capturing = false;
    bool frameSize = false;
    engine::Vec2 offset;
};

engine::LayerColor* addColor(engine::Node* parent, Color4B color, float x, float y, float w, float h) {
    engine::LayerColor* layer = engine::LayerColor::create(color, w, h);
    layer->setPosition(x, y);
    parent->addChild(layer);
    return layer;
}

// A grey ground, a red band along the bottom, a green block top-left and a
// parallax layer whose blue child moves at half the speed of the root.
engine::Node* makeScene(FlagProbe** probe = nullptr) {
    engine::Node* root = engine::Node::create();
    addColor(root, Color4B(90, 90, 90, 255), 0, 0, 64, 64);
    addColor(root, Color4B(220, 30, 30, 255), 0, 0, 64, 12);
    addColor(root, Color4B(30, 200, 40, 255), 4, 44, 20, 16);
    engine::ParallaxNode* parallax = engine::ParallaxNode::create();
    engine::LayerColor* blue = engine::LayerColor::create(Color4B(20, 40, 230, 255), 10, 10);
    // The ratio is what makes this child a test. Shifting the scene by (-16, -8) for a capture
    // would move it only (-8, -4), leaving it 8 and 4 pixels out of line unless the capture offset
    // is allowed for.
    parallax->addChild(blue, 0, engine::Vec2(0.5f, 0.5f), engine::Vec2(36, 20));
    root->addChild(parallax);
    FlagProbe* flags = FlagProbe::create();
    root->addChild(flags);
    if (probe) *probe = flags;
    return root;
}

// The kept picture's pixel at (x, y) counted from its bottom-left.
Color4B capturedAt(engine::Image* image, int x, int y) {
    // Rows are stored from the top, so y is turned round: in a picture 48 high, y = 0 reads row
    // 47. Each pixel takes four bytes; x and y are not checked and must lie inside the picture.
    const unsigned char* p = image->getData() + (size_t(image->getHeight() - 1 - y) * image->getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// How many pixels of the picture differ from the screen's rectangle.
int differencesFromScreen(const engine::Image& frame, engine::Image* image, const engine::Rect& rect) {
    int differences = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const Color4B got = capturedAt(image, x, y);
            const Color4B want = render_test::pixelAt(frame, int(rect.origin.x) + x, int(rect.origin.y) + y);
            // The three colour differences are added up and may reach 6, which leaves room for
            // rounding; alpha is not compared.
            if (std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b) > 6) {
                // Only the first three pixels are reported, so a shifted picture does not flood
                // the log, while the count goes on.
                if (++differences <= 3) ADD_FAILURE() << "pixel " << x << "," << y << " differs from the screen";
            }
        }
    }
    return differences;
}

TEST_F(CaptureTest, CapturedRectangleMatchesTheScreenRightWayUp) {
    REQUIRE_GL();
    FlagProbe* probe = nullptr;
    engine::Node* root = makeScene(&probe);
    // The screen is drawn before the capture, as the reference for each pixel.
    const engine::Image frame = render_test::drawFrame({root});

    // The origin differs in x and y, so a swapped or ignored offset shows. The picture's top-left
    // pixel is scene point (16, 55), inside the green block, which spans 4 to 24 across and 44 to
    // 60 up.
    const engine::Rect rect(16, 8, 40, 48);
    engine::Texture2D* texture = YKUtils::captureScreen(root, rect, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, engine::TextureCache::getInstance()->getTextureForKey("_K_YK_SC"));
    EXPECT_EQ(texture, YKUtils::getLastScreenShotTexture());
    engine::Image* image = YKUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 40);
    ASSERT_EQ(image->getHeight(), 48);
    // Row 0 of the picture is its top: the green block, not the red band.
    EXPECT_EQ(Color4B(image->getData()[0], image->getData()[1], image->getData()[2], image->getData()[3]),
              Color4B(30, 200, 40, 255));
    EXPECT_EQ(differencesFromScreen(frame, image, rect), 0);
    // The parallax child sits where the screen shows it: (36, 20) - rect.
    EXPECT_EQ(capturedAt(image, 21, 13), Color4B(20, 40, 230, 255));

    // The capture announces itself through the static flags while it visits the node, with the
    // offset being minus the rectangle's origin, and takes the first flag back afterwards.
    EXPECT_TRUE(probe->capturing);
    EXPECT_FALSE(probe->frameSize);
    EXPECT_EQ(probe->offset, engine::Vec2(-16, -8));
    EXPECT_FALSE(YKUtils::s_isCaptureScreen);
}

TEST_F(CaptureTest, ClippedLayerIsClippedWhereTheScreenClipsIt) {
    REQUIRE_GL();
    engine::Node* root = makeScene();
    YKLayer* clipped = YKLayer::create();
    clipped->setContentSize(engine::Size(40, 40));
    clipped->setPosition(8, 6);
    // The area is in the layer's own space: with the layer at (8, 6) it covers 14 to 34 across and
    // 16 to 34 up on the screen. The check at (14, 16) below is its bottom-left pixel.
    clipped->setClipArea(engine::Rect(6, 10, 20, 18), false);
    addColor(clipped, Color4B(250, 220, 20, 255), 0, 0, 40, 40);
    root->addChild(clipped);
    const engine::Image frame = render_test::drawFrame({root});
    ASSERT_EQ(render_test::pixelAt(frame, 14, 16), Color4B(250, 220, 20, 255));

    // The rectangle runs from 10 to 40 and from 12 to 42, so all four clip edges fall inside it. A
    // clip left in screen coordinates would be out by (10, 12).
    const engine::Rect rect(10, 12, 30, 30);
    ASSERT_NE(YKUtils::captureScreen(root, rect, false), nullptr);
    EXPECT_EQ(differencesFromScreen(frame, YKUtils::getLastScreenShotImage(), rect), 0);
}

TEST_F(CaptureTest, NodeIsLeftExactlyAsItWas) {
    REQUIRE_GL();
    engine::Node* root = makeScene();
    // The anchor only shifts a node that has a size; here it is the point (16, 48), which a
    // capture has to reckon with.
    root->setContentSize(engine::Size(64, 64));
    root->setAnchorPoint(engine::Vec2(0.25f, 0.75f));
    root->setPosition(3.5f, -7.25f);
    root->setScaleX(0.8f);
    root->setScaleY(1.3f);
    ASSERT_NE(YKUtils::captureScreen(root, engine::Rect(5, 6, 20, 30), false), nullptr);
    // The values are far from the defaults and compared exactly, so they have to be saved and put
    // back; undoing a scale by arithmetic could miss 0.8f by a rounding.
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(root->getPosition(), engine::Vec2(3.5f, -7.25f));
    EXPECT_EQ(root->getScaleX(), 0.8f);
    EXPECT_EQ(root->getScaleY(), 1.3f);
}

TEST_F(CaptureTest, ZeroRectangleIsTheVisibleAreaInPointsOrScreenPixels) {
    REQUIRE_GL();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // The view is shared with the other tests, so its design size and policy are noted here and
    // set back at the end.
    const engine::Size design = view->getDesignResolutionSize();
    const engine::ResolutionPolicy policy = view->getResolutionPolicy();
    // 32 x 32 points on the 64 x 64 frame: two pixels per point.
    view->setDesignResolutionSize(32, 32, engine::ResolutionPolicy::EXACT_FIT);
    struct Case {
        bool frameSize;
        int side;
    };
    for (const Case c : {Case{false, 32}, Case{true, 64}}) {
        FlagProbe* probe = nullptr;
        engine::Node* root = makeScene(&probe);
        ASSERT_NE(YKUtils::captureScreen(root, c.frameSize), nullptr);
        engine::Image* image = YKUtils::getLastScreenShotImage();
        EXPECT_EQ(image->getWidth(), c.side);
        EXPECT_EQ(image->getHeight(), c.side);
        EXPECT_EQ(probe->frameSize, c.frameSize);
        // The red band, 12 points high, is 12 or 24 pixels high.
        EXPECT_EQ(capturedAt(image, 1, c.side * 12 / 32 - 1), Color4B(220, 30, 30, 255)) << c.frameSize;
        // This pixel and the one checked just below it fix the edge of the band: rows 11 and 12 in
        // points, 23 and 24 in screen pixels.
        EXPECT_EQ(capturedAt(image, 1, c.side * 12 / 32), Color4B(90, 90, 90, 255)) << c.frameSize;
        // Any scaling of the root that doubles the picture's size must be gone after the capture.
        EXPECT_EQ(root->getScaleX(), 1.0f);
    }
    // UNKNOWN means the view had no policy to set back, so it gets one point per pixel of its 64 x
    // 64 frame.
    if (policy == engine::ResolutionPolicy::UNKNOWN) {
        view->setDesignResolutionSize(64, 64, engine::ResolutionPolicy::EXACT_FIT);
    } else {
        view->setDesignResolutionSize(design.width, design.height, policy);
    }
}

TEST_F(CaptureTest, CaptureAfterAFileForgetsTheFileAndItsTexture) {
    REQUIRE_GL();
    const std::string file = temp.path() + "kept.png";
    ASSERT_TRUE(picture_files::write(file, 4, 4, Color4B(1, 2, 3, 255)));

    engine::Texture2D* fromFile = YKUtils::captureScreenFromFile(file);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(YKUtils::getLastScreenShotTexture(), fromFile);
    // A kept file has a texture but no image in memory, so callers cannot count on both being
    // there.
    EXPECT_EQ(YKUtils::getLastScreenShotImage(), nullptr);

    ASSERT_NE(YKUtils::captureScreen(makeScene(), engine::Rect(0, 0, 8, 8), false), nullptr);
    // The new capture removes the file's texture from the cache, so fromFile must not be used from
    // here on.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(file), nullptr);
    EXPECT_NE(YKUtils::getLastScreenShotImage(), nullptr);

    // A file that does not load keeps nothing.
    EXPECT_EQ(YKUtils::captureScreenFromFile(temp.path() + "missing.png"), nullptr);
    EXPECT_EQ(YKUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("_K_YK_SC"), nullptr);
}

TEST_F(CaptureTest, NoNodeOrEmptyRectangleCapturesNothing) {
    REQUIRE_GL();
    EXPECT_EQ(YKUtils::captureScreen(nullptr, false), nullptr);
    engine::Node* root = makeScene();
    // Only the height is 0, so this is an empty area and not the all-zero rectangle that stands
    // for the visible area. The capture must give up without moving the root or leaving its flag
    // set.
    EXPECT_EQ(YKUtils::captureScreen(root, engine::Rect(0, 0, 10, 0), false), nullptr);
    EXPECT_EQ(root->getPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(YKUtils::s_isCaptureScreen);
    EXPECT_EQ(YKUtils::getLastScreenShotTexture(), nullptr);
}

} // namespace
