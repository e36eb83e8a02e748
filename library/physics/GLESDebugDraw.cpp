/*
 * Draws a Box2D world's debug shapes with OpenGL ES in one uniform-colour program. draw() only
 * queues a command. When the renderer runs it, onDebugDraw puts the transform on the model-view
 * stack and lets the world call back the shape methods, which all pass their vertices to
 * drawArray. Vertices stay in metres until drawArray scales them into the shared _scaled buffer.
 * The world and this object must therefore still exist when the renderer runs the command.
 */
#include "GLESDebugDraw.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/director/Director.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"

namespace {

// circlePoints steps by b2_pi / 8, which is a full turn divided by 16. The two must change
// together, or circles no longer close evenly.
constexpr int kCircleSegments = 16;
// Length of the axes drawn for a transform, in metres.
constexpr float kAxisLength = 0.4f;

} // namespace

GLESDebugDraw::GLESDebugDraw() { initShader(); }

GLESDebugDraw::GLESDebugDraw(float ratio) : _ratio(ratio) { initShader(); }

// Without a program the locations stay -1 and drawArray stops after counting, so the object can
// still be used.
void GLESDebugDraw::initShader() {
    _program = engine::ProgramCache::getInstance()->getGLProgram(engine::ProgramCache::UNIFORM_COLOR);
    if (_program) {
        _colorLocation = _program->getUniformLocation("u_color");
        _pointSizeLocation = _program->getUniformLocation("u_pointSize");
    }
}

void GLESDebugDraw::draw(b2World* world, float globalZ, engine::Renderer* renderer, const engine::Mat4& transform) {
    if (world == nullptr || renderer == nullptr) return;
    // Kept for drawArray's statistics. If onDebugDraw is called without an earlier draw(), this is
    // still null and nothing is counted.
    _renderer = renderer;
    _command.init(globalZ);
    // The matrix is copied, but the world is held as a plain pointer until the command runs. There
    // is one command per object, so a second draw() before that replaces this function.
    _command.func = [this, world, transform] { onDebugDraw(world, transform); };
    renderer->addCommand(&_command);
}

void GLESDebugDraw::onDebugDraw(b2World* world, const engine::Mat4& transform) {
    if (world == nullptr) return;
    engine::Director* director = engine::Director::getInstance();
    director->pushMatrix(engine::MATRIX_STACK_MODELVIEW);
    // Replaces the top matrix instead of multiplying, because the transform is already the node's
    // complete model-view matrix. drawArray reads it back from this stack.
    director->loadMatrix(engine::MATRIX_STACK_MODELVIEW, transform);
    world->DebugDraw();
    director->popMatrix(engine::MATRIX_STACK_MODELVIEW);
}

void GLESDebugDraw::drawArray(uint32_t mode, const b2Vec2* vertices, int count, float r, float g, float b, float a,
                              float pointSize, bool additive) {
    if (count <= 0) return;
    if (_renderer) {
        _renderer->addDrawnBatches(1);
        _renderer->addDrawnVertices(static_cast<size_t>(count));
    }
    if (!_program || !_program->use()) return;
    // A new GL context rebuilds the program, so its locations are asked again.
    _colorLocation = _program->getUniformLocation("u_color");
    _pointSizeLocation = _program->getUniformLocation("u_pointSize");
    _program->setUniformsForBuiltins(engine::Director::getInstance()->getMatrix(engine::MATRIX_STACK_MODELVIEW));
    _program->setUniformLocationWith4f(_colorLocation, r, g, b, a);
    // Only points have a size, so lines and fans leave the uniform as it was.
    if (mode == GL_POINTS) _program->setUniformLocationWith1f(_pointSizeLocation, pointSize);
    if (additive) {
        // Adds colour * alpha to the target: a channel of 0.2 at alpha 0.35 adds 0.07, so
        // overlapping particles grow brighter.
        engine::gl::blendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // The colours are premultiplied: a solid shape is colour * 0.5 at alpha 0.5.
        engine::gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Holds x, y pairs in points: with a ratio of 32 the vertex (1.5, 2) becomes 48, 64. As a
    // member the vector keeps its memory from one call to the next.
    _scaled.resize(static_cast<size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        _scaled[2 * i] = vertices[i].x * _ratio;
        _scaled[2 * i + 1] = vertices[i].y * _ratio;
    }
    // With no buffer bound, GL takes the pointer given below as an address in client memory. With
    // one bound it would be read as an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(engine::GLProgram::VERTEX_ATTRIB_POSITION);
    // Only positions are supplied. A colour or texture array left enabled by an earlier draw would
    // be read through its old pointer.
    glDisableVertexAttribArray(engine::GLProgram::VERTEX_ATTRIB_COLOR);
    glDisableVertexAttribArray(engine::GLProgram::VERTEX_ATTRIB_TEX_COORD);
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, _scaled.data());
    // GL reads _scaled during this call, so the vector must not change between setting the pointer
    // and drawing.
    glDrawArrays(mode, 0, count);
}

// Fills `out`, which needs room for kCircleSegments points, anticlockwise from angle 0. Point 4 is
// at a quarter turn, centre + (0, radius). The first point is not repeated at the end, since a
// line loop closes itself.
void GLESDebugDraw::circlePoints(const b2Vec2& center, float radius, b2Vec2* out) {
    const float step = b2_pi / 8.0f;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        out[i] = center + radius * b2Vec2(std::cos(angle), std::sin(angle));
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawArray(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // The fill comes first so that the outline lies on top of it. A fan from the first vertex
    // covers the shape correctly only when it is convex, as Box2D's polygons are.
    drawArray(GL_TRIANGLE_FAN, vertices, vertexCount, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    drawArray(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawArray(GL_TRIANGLE_FAN, vertices, vertexCount, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    b2Vec2 points[kCircleSegments];
    circlePoints(center, radius, points);
    drawArray(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    b2Vec2 points[kCircleSegments];
    circlePoints(center, radius, points);
    drawArray(GL_TRIANGLE_FAN, points, kCircleSegments, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    drawArray(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1.0f);
    // The spoke along the axis shows how far the body has turned, which the outline alone would
    // hardly reveal.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    const b2Vec2 points[2] = {p1, p2};
    drawArray(GL_LINES, points, 2, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
    // The x axis is red and the y axis green. Both are unit vectors, so at a ratio of 32 each line
    // is 0.4 * 32 = 12.8 points long.
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float, const b2Color& color) {
    drawArray(GL_POINTS, &p, 1, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawAABB(const b2AABB* aabb, const b2Color& color) {
    if (aabb == nullptr) return;
    // The corners must go round the box, or the loop would cross itself: a box from (0, 0) to (2,
    // 1) gives (0, 0), (2, 0), (2, 1), (0, 1).
    const b2Vec2 corners[4] = {aabb->lowerBound, b2Vec2(aabb->upperBound.x, aabb->lowerBound.y), aabb->upperBound,
                               b2Vec2(aabb->lowerBound.x, aabb->upperBound.y)};
    drawArray(GL_LINE_LOOP, corners, 4, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawParticles(const b2Vec2* centers, float radius, const ParticleColor* colors, int32 count) {
    if (centers == nullptr) return;
    constexpr float kAlpha = 0.35f;
    // A radius of 0.05 m at a ratio of 32 gives points 12.8 pixels wide.
    const float size = radius * _ratio * 8.0f;
    // The count is tested before colors[0] is read, as an empty array has no first colour. A count
    // of 0 takes the other branch, where drawArray returns at once.
    if (colors != nullptr && count > 0) {
        drawArray(GL_POINTS, centers, count, colors[0].r, colors[0].g, colors[0].b, kAlpha, size, true);
    } else {
        drawArray(GL_POINTS, centers, count, 0.1f, 0.2f, 0.3f, kAlpha, size, true);
    }
}

void GLESDebugDraw::DrawString(int, int, const char*, ...) {}
