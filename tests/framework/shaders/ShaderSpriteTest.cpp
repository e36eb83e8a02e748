// Shader sprites: the program cache, effect defaults and uniforms, drawing
// with an effect, and the blend-equation sprite.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "framework/shaders/YKSpriteBlendEquation.h"
#include "framework/shaders/YKSpriteShaderBlur.h"
#include "framework/shaders/YKSpriteShaderColorHSL.h"
#include "framework/shaders/YKSpriteShaderGray.h"
#include "framework/shaders/YKSpriteShaderMaskEffects.h"
#include "framework/shaders/YKSpriteShaderMosaic.h"
#include "tests/framework/nodes/PixelFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/TextureCache.h"

using render_test::drawFrame;
using render_test::pixelNear;

namespace {

// An effect sprite over the file, owned by the test.
template <class Effect>
engine::RefPtr<Effect> effectSprite(const char* file) {
    // The new object starts with one reference and RefPtr adds another. The release gives up the
    // first, so the sprite lives exactly as long as its RefPtrs.
    engine::RefPtr<Effect> sprite(new Effect());
    sprite->release();
    // A failed load is reported but doesn't end the test, since the fatal ASSERT form can't be
    // used in a function that returns a value.
    EXPECT_TRUE(sprite->initWithFile(file, true));
    return sprite;
}

using ShaderSpriteTest = PixelTest;

TEST_F(ShaderSpriteTest, ProgramsAreMadeOncePerNameAndSharedByTheSprites) {
    EXPECT_EQ(YKSpriteShader::getShader("never-added"), nullptr);
    engine::GLProgram* first = YKSpriteShader::addShader("test-shared", ykshader_sprite_multiply_frag);
    ASSERT_NE(first, nullptr);
    // The name alone is the key. A second call with another source gets the first program back and
    // its source is ignored, so two effects must never share a name.
    EXPECT_EQ(YKSpriteShader::addShader("test-shared", ykshader_sprite_screen_frag), first);
    EXPECT_EQ(YKSpriteShader::getShader("test-shared"), first);

    auto one = effectSprite<YKSpriteShaderMultiply>("a.png");
    auto two = effectSprite<YKSpriteShaderMultiply>("b.png");
    EXPECT_EQ(one->getGLProgram(), two->getGLProgram());
    EXPECT_EQ(one->getGLProgram(), YKSpriteShader::getShader("multiply"));
    // The program is shared, but uniform values belong to the program state. If that were shared
    // too, setting a mask on one sprite would change the other.
    EXPECT_NE(one->getProgramState(), two->getProgramState()) << "each sprite has its own uniforms";
}

TEST_F(ShaderSpriteTest, FailedProgramIsNotCached) {
    REQUIRE_GL();
    // The failure must leave no entry under the name. Otherwise the second attempt, with a source
    // that compiles, would be given the failed result instead of a usable program.
    EXPECT_EQ(YKSpriteShader::addShader("test-broken", "this is no shader"), nullptr);
    EXPECT_EQ(YKSpriteShader::getShader("test-broken"), nullptr);
    engine::GLProgram* mended = YKSpriteShader::addShader("test-broken", ykshader_sprite_gray_frag);
    ASSERT_NE(mended, nullptr);
    EXPECT_TRUE(mended->isUsable());
    EXPECT_EQ(YKSpriteShader::getShader("test-broken"), mended);
}

TEST_F(ShaderSpriteTest, BindingTheProgramResetsTheEffectDefaults) {
    engine::RefPtr<YKSpriteShaderBlur> blur(new YKSpriteShaderBlur());
    blur->release();
    // Values set before initWithFile are lost: binding the program puts the radius back from 9 to
    // 5 and the sample number from 4 to 3. Callers have to set effect values after initialising.
    blur->setBlurRadius(9);
    blur->setBlurSampleNum(4);
    EXPECT_EQ(blur->getBlurRadius(), 9);
    ASSERT_TRUE(blur->initWithFile("a.png", true));
    EXPECT_EQ(blur->getBlurRadius(), 5);
    EXPECT_EQ(blur->getBlurSampleNum(), 3);
    // A radius of 0 and a sample number of 1 are refused, and the values in place stay as they
    // were.
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    EXPECT_EQ(blur->getBlurRadius(), 5);
    EXPECT_EQ(blur->getBlurSampleNum(), 3);

    engine::RefPtr<YKSpriteShaderMosaic> mosaic(new YKSpriteShaderMosaic());
    mosaic->release();
    mosaic->setMosaic(3);
    ASSERT_TRUE(mosaic->initWithFile("a.png", true));
    EXPECT_EQ(mosaic->getMosaic(), 12);
    mosaic->setMosaic(-1);
    EXPECT_EQ(mosaic->getMosaic(), 12);

    // A failed base initialisation binds nothing.
    engine::RefPtr<YKSpriteShaderMosaic> missing(new YKSpriteShaderMosaic());
    missing->release();
    missing->setMosaic(3);
    EXPECT_FALSE(missing->initWithFile("missing.png", true));
    // The 3 survives because the defaults are set while binding, which a failed load never
    // reaches. The mask location stays at -1, the value GL uses for a uniform that isn't there.
    EXPECT_EQ(missing->getMosaic(), 3);
    EXPECT_EQ(missing->getMaskLocation(), -1);
}

TEST_F(ShaderSpriteTest, MaskEffectsBlendTheTextureWithTheMask) {
    REQUIRE_GL();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    struct Case {
        const char* name;
        const char* mask;
        engine::Color4B expected;
    };
    // a.png is red; other.png white, btn.png blue, b.png green.
    const Case cases[] = {
        {"white mask keeps red", "other.png", {255, 0, 0, 255}},
        {"blue mask leaves nothing", "btn.png", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = effectSprite<YKSpriteShaderMultiply>("a.png");
        EXPECT_NE(sprite->getMaskLocation(), -1);
        sprite->setMaskTexture(cache->addImage(c.mask));
        sprite->setPosition(32, 32);
        // The grey background differs from both expected colours, so a sprite that draws nothing
        // can't pass for the black result.
        EXPECT_TRUE(pixelNear(drawFrame({sprite.get()}, {60, 60, 60, 255}), 32, 32, c.expected));
    }
    // Hue from a green mask, saturation and lightness from red.
    auto hue = effectSprite<YKSpriteShaderHue>("a.png");
    hue->setMaskTexture(cache->addImage("b.png"));
    hue->setPosition(32, 32);
    // Red has saturation 1 and lightness 0.5. With the hue of green these give pure green, so the
    // texture's own hue must be gone completely.
    EXPECT_TRUE(pixelNear(drawFrame({hue.get()}), 32, 32, {0, 255, 0, 255}));
}

TEST_F(ShaderSpriteTest, ColourHslTakesTheHueOfTheMaskColour) {
    REQUIRE_GL();
    struct Case {
        const char* name;
        bool setColour;
        engine::Color4B expected;
    };
    // Red texel (saturation 1, lightness 0.5) with mask red (lightness 0.5):
    // lightness 0.25. The default mask (black) has lightness 0.
    const Case cases[] = {
        {"default mask colour", false, {0, 0, 0, 255}},
        {"red mask colour", true, {128, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = effectSprite<YKSpriteShaderColorHSL>("a.png");
        if (c.setColour) sprite->setMaskColor(engine::Color3B(255, 0, 0));
        sprite->setPosition(32, 32);
        EXPECT_TRUE(pixelNear(drawFrame({sprite.get()}, {90, 90, 90, 255}), 32, 32, c.expected, 3));
    }
}

TEST_F(ShaderSpriteTest, MosaicIgnoresTheNodeColourAndBlurKeepsAFlatPicture) {
    REQUIRE_GL();
    auto mosaic = effectSprite<YKSpriteShaderMosaic>("other.png");
    mosaic->setColor(engine::Color3B(255, 0, 0));
    mosaic->setPosition(32, 32);
    // The picture is white and the node red, so white on the screen shows that the node colour had
    // no part in it.
    EXPECT_TRUE(pixelNear(drawFrame({mosaic.get()}), 32, 32, {255, 255, 255, 255}));

    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick blur" : "blur");
        // Both branches need the same type, hence the base class pointer. The temporary from
        // effectSprite lives until the end of the statement, so the new RefPtr holds the sprite
        // before the temporary lets go.
        engine::RefPtr<YKSprite> blur =
            quick ? engine::RefPtr<YKSprite>(effectSprite<YKSpriteShaderBlurQuick>("other.png").get())
                  : engine::RefPtr<YKSprite>(effectSprite<YKSpriteShaderBlur>("other.png").get());
        blur->setColor(engine::Color3B(0, 0, 255));
        blur->setPosition(32, 32);
        // Averaging equal texels changes nothing, so white stays white and is then tinted by the
        // node's blue. This is where the blurs differ from the mosaic.
        EXPECT_TRUE(pixelNear(drawFrame({blur.get()}), 32, 32, {0, 0, 255, 255}, 3));
    }
}

TEST_F(ShaderSpriteTest, BlendEquationIsSwitchedAroundTheSubtreeOnly) {
    REQUIRE_GL();
    struct Case {
        const char* name;
        int mode;
        GLint before; // the equation when the sprite's subtree starts
        GLint during;
    };
    const Case cases[] = {
        {"add leaves it untouched", 0, GL_FUNC_SUBTRACT, GL_FUNC_SUBTRACT},
        {"subtract", 1, GL_FUNC_ADD, GL_FUNC_SUBTRACT},
        {"reverse subtract", 2, GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLint during = 0, after = 0;
        engine::RefPtr<engine::Node> root = engine::Node::create();
        const GLint before = c.before;
        // Children with equal order are drawn as they were added: this probe sets the equation
        // first, the one inside the sprite reads it during the subtree, and the last reads what is
        // left behind. Adding them in another order would break the measurement.
        root->addChild(RenderProbe::create([before] { engine::gl::blendEquation(before); }));
        YKSpriteBlendEquation* sprite = YKSpriteBlendEquation::create("other.png");
        ASSERT_NE(sprite, nullptr);
        if (c.mode == 1) sprite->setBlendGlFuncSubtract();
        if (c.mode == 2) sprite->setBlendGlFuncReverseSutract();
        sprite->addChild(RenderProbe::create([&during] { glGetIntegerv(GL_BLEND_EQUATION_RGB, &during); }));
        root->addChild(sprite);
        root->addChild(RenderProbe::create([&after] { glGetIntegerv(GL_BLEND_EQUATION_RGB, &after); }));
        drawFrame({root.get()});
        // In the first case the sprite leaves GL_FUNC_SUBTRACT in force, so the default has to be
        // put back by hand before anything else is drawn.
        engine::gl::blendEquation(GL_FUNC_ADD);
        EXPECT_EQ(during, c.during);
        // The other two modes end with GL_FUNC_ADD, while add changes nothing and so passes on
        // whatever was set before it.
        EXPECT_EQ(after, c.mode == 0 ? c.before : GL_FUNC_ADD);
    }
    // Reverse subtract takes an opaque white sprite off the background, alpha included.
    YKSpriteBlendEquation* sprite = YKSpriteBlendEquation::create("other.png");
    sprite->setBlendGlFuncReverseSutract();
    sprite->setPosition(32, 32);
    // Reverse subtract takes the source from the destination, and results below 0 are clamped.
    // White takes 255 from at most 100 in each colour channel, and the opaque alpha takes 255 from
    // 255.
    EXPECT_TRUE(pixelNear(drawFrame({sprite}, {100, 100, 100, 255}), 32, 32, {0, 0, 0, 0}));
    EXPECT_EQ(YKSpriteBlendEquation::create("missing.png"), nullptr);
}

} // namespace
