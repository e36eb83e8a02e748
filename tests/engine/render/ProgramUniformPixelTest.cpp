// Per-node uniforms of one shared program, set by name and by location, as
// they show on screen.
#include <gtest/gtest.h>

#include "tests/support/RenderTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/ProgramState.h"
#include "engine/renderer/Shaders.h"

using namespace engine;
using render_test::drawFrame;
using render_test::pixelNear;

namespace {

// Draws two white sprites that share one GLProgram but have a ProgramState each, and checks on
// screen that a uniform set on one does not reach the other. The fragment shader multiplies by
// u_tint, so over white the pixel shows the tint itself. One state is addressed by uniform name,
// the other by location.
const char* const kTintFrag = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * u_tint;
}
)";

RefPtr<Sprite> spriteAt(Texture2D* texture, float x, GLProgram* program) {
    RefPtr<Sprite> s = Sprite::createWithTexture(texture);
    s->setPosition(x, 32);
    s->setScale(4); // 16 x 16 pixels
    // A new state per sprite is what keeps the values apart; a shared one would give both the same
    // tint.
    RefPtr<ProgramState> state(ProgramState::create(program));
    s->setProgramState(state.get());
    return s;
}

} // namespace

TEST(ProgramPixels, EachNodeDrawsWithItsOwnUniformValues) {
    REQUIRE_GL();
    RefPtr<GLProgram> tint = GLProgram::createWithByteArrays(shaders::textureColorNoMvpVert, kTintFrag);
    ASSERT_TRUE(tint);
    const int location = tint->getUniformLocation("u_tint");
    // A location can be -1 for a uniform the linked program does not use. The shader reads u_tint,
    // and the location is needed below, so the test stops without it.
    ASSERT_GE(location, 0);
    EXPECT_EQ(tint->getUniformLocation("u_missing"), -1);

    auto white = render_test::solidTexture({255, 255, 255, 255}, true);
    auto byName = spriteAt(white.get(), 16, tint.get());
    auto byLocation = spriteAt(white.get(), 48, tint.get());
    byName->getProgramState()->setUniformVec4("u_tint", 1, 0, 0, 1);
    byLocation->getProgramState()->setUniformVec4(location, 0, 0, 1, 1);
    byName->getProgramState()->setUniformFloat("u_missing", 1); // ignored

    Image frame = drawFrame({byName.get(), byLocation.get()});
    EXPECT_TRUE(pixelNear(frame, 16, 32, {255, 0, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 48, 32, {0, 0, 255, 255}));
    // The sprites cover x 8..23 and 40..55 at y 24..39, so this point is background.
    EXPECT_TRUE(pixelNear(frame, 32, 8, {0, 0, 0, 255}));

    // A value changed between frames shows in the next one.
    byName->getProgramState()->setUniformVec4("u_tint", 0, 1, 0, 1);
    // The second sprite's state is not touched again, so its blue must carry over from the first
    // frame.
    Image next = drawFrame({byName.get(), byLocation.get()});
    EXPECT_TRUE(pixelNear(next, 16, 32, {0, 255, 0, 255}));
    EXPECT_TRUE(pixelNear(next, 48, 32, {0, 0, 255, 255}));
}
