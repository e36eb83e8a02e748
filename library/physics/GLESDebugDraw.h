#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgram.h"

namespace engine {
class Renderer;
}

// A particle's colour as particle systems store it: 0-255 per channel.
struct ParticleColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

// Box2D's debug drawing with the engine's uniform-colour program: shapes,
// joints, boxes and centres of mass of a world, scaled from metres back to
// points by the ratio. Hand it to the world with b2World::SetDebugDraw, choose
// what to draw with SetFlags, and call draw() from a node's draw.
class GLESDebugDraw : public b2Draw {
public:
    GLESDebugDraw();
    // ratio: points per metre.
    explicit GLESDebugDraw(float ratio);
    // The queued command refers to this object.
    GLESDebugDraw(const GLESDebugDraw&) = delete;
    GLESDebugDraw& operator=(const GLESDebugDraw&) = delete;

    // Queues the world's debug drawing on the renderer at this global z,
    // under `transform` (the drawing node's model-view matrix).
    void draw(b2World* world, float globalZ, engine::Renderer* renderer, const engine::Mat4& transform);
    // Draws the world now under `transform`, restoring the model-view matrix.
    void onDebugDraw(b2World* world, const engine::Mat4& transform);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    // The size is not used: points are one pixel.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    // An opaque filled polygon.
    void DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color);
    void DrawAABB(const b2AABB* aabb, const b2Color& color);
    // Particles (for callers with particle systems; Box2D itself has none):
    // one point per centre, radius x ratio x 8 pixels wide, added onto what
    // is drawn. The colour is the first particle's channels as stored (so any
    // channel above 0 shows at full strength) at alpha 0.35, or
    // (0.1, 0.2, 0.3) without colours.
    void DrawParticles(const b2Vec2* centers, float radius, const ParticleColor* colors, int32 count);
    // Text is not drawn.
    void DrawString(int x, int y, const char* format, ...);

    float getRatio() const { return _ratio; }

private:
    void initShader();
    // Draws count vertices (in metres) in one colour; counts one draw call
    // and its vertices in the renderer's statistics even without GL.
    // Points are pointSize pixels wide; additive drawing adds the colour times
    // its alpha onto the target instead of blending premultiplied colour.
    void drawArray(uint32_t mode, const b2Vec2* vertices, int count, float r, float g, float b, float a,
                   float pointSize = 1.0f, bool additive = false);
    static void circlePoints(const b2Vec2& center, float radius, b2Vec2* out);

    float _ratio = 1.0f;
    engine::RefPtr<engine::GLProgram> _program;
    int _colorLocation = -1;
    int _pointSizeLocation = -1;
    engine::CustomCommand _command;
    engine::Renderer* _renderer = nullptr;
    std::vector<float> _scaled;
};

// Hermite smoothing of x in [0, 1]: x * x * (3 - 2 * x).
inline float smoothstep(float x) { return x * x * (3.0f - 2.0f * x); }
