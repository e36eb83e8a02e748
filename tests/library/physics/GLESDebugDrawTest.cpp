// Debug drawing of a Box2D world: what each shape costs in draw calls and
// vertices (counted with or without GL), the model-view matrix left as it
// was, and the pixels of a solid box scaled from metres to points.
#include "library/physics/GLESDebugDraw.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Node.h"
#include "tests/support/RenderTestSupport.h"

namespace {

using engine::Director;
using engine::MATRIX_STACK_MODELVIEW;

// A node that draws a world's debug data at its place in the scene.
class WorldDebugNode : public engine::Node {
public:
    WorldDebugNode(b2World* world, GLESDebugDraw* debugDraw) : _world(world), _debugDraw(debugDraw) { init(); }
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t) override {
        _debugDraw->draw(_world, getGlobalZOrder(), renderer, transform);
    }

private:
    b2World* _world;
    GLESDebugDraw* _debugDraw;
};

b2Body* addBody(b2World& world, b2BodyType type, const b2Vec2& position, const b2Shape& shape) {
    b2BodyDef def;
    def.type = type;
    def.position = position;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&shape, 1.0f);
    return body;
}

TEST(GLESDebugDrawTest, EachShapeCountsItsDrawCallsAndVertices) {
    render_test::anyView();
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2CircleShape ball;
    ball.m_radius = 0.25f;
    struct Case {
        const char* name;
        uint32_t flags;
        bool withBall;
        size_t batches;
        size_t vertices;
    };
    const Case cases[] = {
        {"box: fan and loop", b2Draw::e_shapeBit, false, 2, 8},
        {"ball: fan, loop and radius", b2Draw::e_shapeBit, true, 2 + 3, 8 + 16 + 16 + 2},
        {"centres of mass: two axes per body", b2Draw::e_centerOfMassBit, true, 4, 8},
        {"nothing chosen", 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2World world(b2Vec2(0, 0));
        GLESDebugDraw debugDraw(32.0f);
        debugDraw.SetFlags(c.flags);
        world.SetDebugDraw(&debugDraw);
        addBody(world, b2_staticBody, b2Vec2(1, 1), box);
        if (c.withBall) addBody(world, b2_dynamicBody, b2Vec2(3, 1), ball);

        engine::Renderer renderer;
        const engine::Mat4 before = Director::getInstance()->getMatrix(MATRIX_STACK_MODELVIEW);
        engine::Mat4 shifted;
        shifted.m[12] = 5.0f;
        debugDraw.draw(&world, 0.0f, &renderer, shifted);
        renderer.render();
        EXPECT_EQ(renderer.getDrawnBatches(), c.batches);
        EXPECT_EQ(renderer.getDrawnVertices(), c.vertices);
        EXPECT_EQ(Director::getInstance()->getMatrix(MATRIX_STACK_MODELVIEW), before);
    }
}

TEST(GLESDebugDrawTest, ASolidBoxIsHalfItsColourInsideAndScaledToPoints) {
    REQUIRE_GL();
    b2World world(b2Vec2(0, 0));
    GLESDebugDraw debugDraw(16.0f);
    debugDraw.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&debugDraw);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    // One metre square centred at (1, 1) m: points 8 to 24 on both axes.
    addBody(world, b2_staticBody, b2Vec2(1, 1), box);

    engine::RefPtr<WorldDebugNode> node(new WorldDebugNode(&world, &debugDraw));
    node->release();
    const engine::Image frame = render_test::drawFrame({node.get()});
    // Box2D draws static bodies in (0.5, 0.9, 0.5): the fill is half of it.
    EXPECT_TRUE(render_test::pixelNear(frame, 16, 16, engine::Color4B(64, 115, 64, 255), 3));
    EXPECT_TRUE(render_test::pixelNear(frame, 30, 16, engine::Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(render_test::pixelNear(frame, 16, 40, engine::Color4B(0, 0, 0, 255)));
}

// A node that calls the debug draw's particle and text drawing at its place.
class ParticlesNode : public engine::Node {
public:
    ParticlesNode(GLESDebugDraw* debugDraw, std::vector<b2Vec2> centres, std::vector<ParticleColor> colours)
        : _debugDraw(debugDraw), _centres(std::move(centres)), _colours(std::move(colours)) {
        init();
    }
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t) override {
        _command.init(getGlobalZOrder());
        _command.func = [this, transform] {
            Director* director = Director::getInstance();
            director->pushMatrix(MATRIX_STACK_MODELVIEW);
            director->loadMatrix(MATRIX_STACK_MODELVIEW, transform);
            _debugDraw->DrawString(4, 4, "%d particles", int(_centres.size()));
            _debugDraw->DrawParticles(_centres.data(), 0.25f, _colours.empty() ? nullptr : _colours.data(),
                                      int32(_centres.size()));
            director->popMatrix(MATRIX_STACK_MODELVIEW);
        };
        renderer->addCommand(&_command);
    }

private:
    GLESDebugDraw* _debugDraw;
    std::vector<b2Vec2> _centres;
    std::vector<ParticleColor> _colours;
    engine::CustomCommand _command;
};

TEST(GLESDebugDrawTest, ParticlesAreWidePointsAddedInTheFirstColour) {
    REQUIRE_GL();
    GLESDebugDraw debugDraw(16.0f);
    // Radius 0.25 m at 16 points per metre: points 32 pixels wide.
    engine::RefPtr<ParticlesNode> coloured(
        new ParticlesNode(&debugDraw, {b2Vec2(1, 1), b2Vec2(1, 3)}, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
    coloured->release();
    engine::RefPtr<ParticlesNode> plain(new ParticlesNode(&debugDraw, {b2Vec2(3, 1), b2Vec2(3, 1)}, {}));
    plain->release();
    const engine::Image frame = render_test::drawFrame({coloured.get(), plain.get()}, engine::Color4B(0, 0, 0, 255));
    // The first particle's colour for both, at alpha 0.35 over black.
    EXPECT_TRUE(render_test::pixelNear(frame, 16, 16, engine::Color4B(89, 0, 0, 255)));
    EXPECT_TRUE(render_test::pixelNear(frame, 28, 4, engine::Color4B(89, 0, 0, 255)));
    EXPECT_TRUE(render_test::pixelNear(frame, 16, 48, engine::Color4B(89, 0, 0, 255)));
    EXPECT_TRUE(render_test::pixelNear(frame, 40, 40, engine::Color4B(0, 0, 0, 255)));
    // Without colours (0.1, 0.2, 0.3) x 0.35, added once per particle.
    EXPECT_TRUE(render_test::pixelNear(frame, 48, 16, engine::Color4B(18, 36, 54, 255)));
    // The text draws nothing: the corner it names stays black.
    EXPECT_TRUE(render_test::pixelNear(frame, 62, 62, engine::Color4B(0, 0, 0, 255)));
}

TEST(GLESDebugDrawTest, SmoothstepEasesBetweenZeroAndOne) {
    EXPECT_FLOAT_EQ(smoothstep(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(smoothstep(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smoothstep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smoothstep(1.0f), 1.0f);
}

} // namespace
