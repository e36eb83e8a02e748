// Pixel tests of sprites on the headless context: colour, opacity, tint,
// premultiplied blending, scissor clipping, a custom program and the GL
// state custom commands leave for later quads.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Shaders.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;
using render_test::drawFrame;
using render_test::pixelNear;
using render_test::solidTexture;

namespace {

// A 4x4 sprite scaled to cover 32x32 pixels in the middle of the frame.
RefPtr<Sprite> centreSprite(Texture2D* texture) {
    RefPtr<Sprite> s = Sprite::createWithTexture(texture);
    s->setPosition(32, 32);
    s->setScale(8);
    return s;
}

// A node that queues one custom command before drawing its children.
class CustomHook : public Node {
public:
    explicit CustomHook(std::function<void()> fn, float z) : _cmd(z, std::move(fn)) { init(); }
    void draw(Renderer* renderer, const Mat4&, uint32_t) override { renderer->addCommand(&_cmd); }

private:
    CustomCommand _cmd;
};

} // namespace

TEST(SpritePixels, ColourOpacityAndTint) {
    REQUIRE_GL();
    struct Case {
        const char* name;
        Color4B texel;
        Color3B tint;
        uint8_t opacity;
        Color4B background;
        Color4B expected;
    };
    // Premultiplied textures blend (ONE, ONE_MINUS_SRC_ALPHA); the vertex
    // colour is the tint multiplied by the opacity.
    const Case cases[] = {
        {"plain red", {255, 0, 0, 255}, Color3B::WHITE, 255, {0, 0, 0, 255}, {255, 0, 0, 255}},
        {"tinted white", {255, 255, 255, 255}, {255, 128, 0}, 255, {0, 0, 0, 255}, {255, 128, 0, 255}},
        {"half opacity over grey",
         {255, 255, 255, 255},
         Color3B::WHITE,
         128,
         {100, 100, 100, 255},
         {178, 178, 178, 255}},
        {"tint times texel", {200, 100, 50, 255}, {128, 255, 0}, 255, {0, 0, 0, 255}, {100, 100, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = solidTexture(c.texel, true);
        auto sprite = centreSprite(texture.get());
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        Image frame = drawFrame({sprite.get()}, c.background);
        EXPECT_TRUE(pixelNear(frame, 32, 32, c.expected));
        EXPECT_TRUE(pixelNear(frame, 17, 17, c.expected));
        EXPECT_TRUE(pixelNear(frame, 14, 32, c.background));
        EXPECT_TRUE(pixelNear(frame, 32, 50, c.background));
    }
}

TEST(SpritePixels, HalfTransparentTexelBlendsOverBackgroundEitherWay) {
    REQUIRE_GL();
    // (255, 0, 0, 128) over blue: 255 * 128/255 red and 255 * 127/255 blue,
    // whether the texel was premultiplied (ONE) or not (SRC_ALPHA); the alpha
    // composes "over" either way (128 + 127), so the frame stays opaque.
    auto premultiplied = solidTexture({128, 0, 0, 128}, true);
    auto straight = solidTexture({255, 0, 0, 128}, false);
    for (Texture2D* t : {premultiplied.get(), straight.get()}) {
        auto sprite = centreSprite(t);
        EXPECT_EQ(sprite->getBlendFunc(),
                  t->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED);
        Image frame = drawFrame({sprite.get()}, {0, 0, 255, 255});
        EXPECT_TRUE(pixelNear(frame, 32, 32, {128, 0, 127, 255}));
        EXPECT_TRUE(pixelNear(frame, 5, 5, {0, 0, 255, 255}));
    }
}

TEST(SpritePixels, ScissorClipsDrawing) {
    REQUIRE_GL();
    auto texture = solidTexture({0, 255, 0, 255}, true);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture.get());
    sprite->setPosition(32, 32);
    sprite->setScale(16); // covers the whole frame
    CustomHook on([] { gl::enableScissor(10, 20, 12, 8); }, -1);
    CustomHook off([] { gl::disableScissor(); }, 1);
    Image frame = drawFrame({&on, sprite.get(), &off});
    EXPECT_TRUE(pixelNear(frame, 10, 20, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 21, 27, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 9, 20, {0, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 22, 27, {0, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 15, 28, {0, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 15, 19, {0, 0, 0, 255}));
    EXPECT_FALSE(gl::isScissorEnabled());
}

TEST(SpritePixels, GreyProgramTurnsColourToLuminance) {
    REQUIRE_GL();
    RefPtr<GLProgram> grey =
        GLProgram::createWithByteArrays(shaders::textureColorNoMvpVert, shaders::textureColorGrayFrag);
    ASSERT_TRUE(grey);
    auto texture = solidTexture({200, 100, 50, 255}, true);
    auto sprite = centreSprite(texture.get());
    auto plain = centreSprite(texture.get());
    plain->setPosition(8, 8);
    plain->setScale(2);
    sprite->setGLProgram(grey.get());
    // 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2
    Image frame = drawFrame({sprite.get(), plain.get()});
    EXPECT_TRUE(pixelNear(frame, 32, 32, {124, 124, 124, 255}));
    EXPECT_TRUE(pixelNear(frame, 8, 8, {200, 100, 50, 255}));
}

TEST(SpritePixels, BrokenShaderIsRefusedWithOneLogLine) {
    REQUIRE_GL();
    LogCapture capture;
    GLProgram* broken = GLProgram::createWithByteArrays(shaders::textureColorVert, "void main() { nonsense; }");
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(SpritePixels, CustomCommandBlendEquationHoldsForLaterQuads) {
    REQUIRE_GL();
    auto texture = solidTexture({255, 255, 255, 255}, true);
    auto sprite = centreSprite(texture.get());
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128); // premultiplied source (128, 0, 0, 128)
    CustomHook reverse([] { gl::blendEquation(GL_FUNC_REVERSE_SUBTRACT); }, -1);
    CustomHook restore([] { gl::blendEquation(GL_FUNC_ADD); }, 1);
    // dst * (1 - a) - src over white: (127 - 128, 127, 127), clamped.
    Image frame = drawFrame({&reverse, sprite.get(), &restore}, {255, 255, 255, 255});
    EXPECT_TRUE(pixelNear(frame, 32, 32, {0, 127, 127, 0}));
}

TEST(SpritePixels, RotatedFrameShowsTheRightWayUp) {
    REQUIRE_GL();
    // The picture is 4x2: top row red, bottom row green. Stored turned a
    // quarter clockwise it is 2x4 in the atlas: column 1 red, column 0 green.
    std::vector<unsigned char> px(2 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            unsigned char* p = &px[(size_t(y) * 2 + x) * 4];
            p[0] = x == 1 ? 255 : 0;
            p[1] = x == 0 ? 255 : 0;
            p[3] = 255;
        }
    }
    RefPtr<Texture2D> atlas(new Texture2D());
    atlas->release();
    ASSERT_TRUE(atlas->initWithData(px.data(), 2, 4, true));
    atlas->setAliasTexParameters();
    RefPtr<Sprite> sprite = Sprite::createWithTexture(atlas.get(), Rect(0, 0, 4, 2), true);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    sprite->setPosition(32, 32);
    sprite->setScale(8); // 32 x 16 pixels: x 16..47, y 24..39
    Image frame = drawFrame({sprite.get()});
    EXPECT_TRUE(pixelNear(frame, 20, 36, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 44, 36, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 20, 27, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 32, 42, {0, 0, 0, 255}));
}
