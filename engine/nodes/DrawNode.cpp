/*
 * Turns dots, segments, lines and polygons into coloured triangles appended to one vertex list,
 * which grows until it is cleared. Drawing a frame only queues a command; the renderer later calls
 * back into onDraw, which submits the whole list at once. The list is read at that later moment,
 * so shapes added or cleared between the two steps affect what appears.
 */
#include "engine/nodes/DrawNode.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/CreateAutoreleased.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/ProgramCache.h"
#include "engine/renderer/Renderer.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 24;

// Colours are stored premultiplied, as the default blend expects.
Color4B premultiplied(const Color4F& c) { return Color4B(Color4F(c.r * c.a, c.g * c.a, c.b * c.a, c.a)); }

} // namespace

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>([](DrawNode& node) { return node.init(); });
}

bool DrawNode::init() {
    if (!Node::init()) return false;
    setGLProgram(ProgramCache::getInstance()->getGLProgram(ProgramCache::VERTEX_COLOR));
    _command.func = [this] { onDraw(_transform); };
    return true;
}

// Three vertices per call keep the list a whole number of triangles, as GL_TRIANGLES reads it.
void DrawNode::triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    _vertices.push_back({a.x, a.y, 0, color});
    _vertices.push_back({b.x, b.y, 0, color});
    _vertices.push_back({c.x, c.y, 0, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    if (radius <= 0) return;
    Color4B c = premultiplied(color);
    for (int i = 0; i < kCircleSegments; ++i) {
        // Each slice spans 360 / 24 = 15 degrees, and its end angle is computed like the next
        // slice's start, so neighbours share an edge without a gap. A dot adds 72 vertices.
        float a0 = 2 * 3.14159265f * float(i) / kCircleSegments;
        float a1 = 2 * 3.14159265f * float(i + 1) / kCircleSegments;
        triangle(position, position + Vec2(std::cos(a0), std::sin(a0)) * radius,
                 position + Vec2(std::cos(a1), std::sin(a1)) * radius, c);
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    if (radius <= 0) return;
    Vec2 d = to - from;
    // A zero-length segment has no direction to normalise, so it is left to the dots below.
    if (!d.isZero()) {
        Vec2 n = d.getNormalized().getPerp() * radius;
        Color4B c = premultiplied(color);
        triangle(from + n, from - n, to + n, c);
        triangle(to + n, from - n, to - n, c);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    Vec2 d = to - from;
    if (d.isZero()) return;
    // Half a unit to each side gives a width of 1; without end dots a line costs 6 vertices.
    Vec2 n = d.getNormalized().getPerp() * 0.5f;
    Color4B c = premultiplied(color);
    triangle(from + n, from - n, to + n, c);
    triangle(to + n, from - n, to - n, c);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 2) return;
    if (count >= 3 && fillColor.a > 0) {
        Color4B c = premultiplied(fillColor);
        // A fan around the first vertex: five points give (0,1,2), (0,2,3), (0,3,4).
        for (int i = 1; i + 1 < count; ++i) triangle(vertices[0], vertices[i], vertices[i + 1], c);
    }
    if (borderWidth > 0 && borderColor.a > 0) {
        // The modulo closes the outline. The width is passed as a radius, so a borderWidth of 2
        // paints a band 4 wide, centred on the edge.
        for (int i = 0; i < count; ++i) drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
    }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color) {
    drawPolygon(vertices, int(count), color, 0, Color4F());
}

void DrawNode::clear() { _vertices.clear(); }

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || _vertices.empty()) return;
    // Kept in members because the callback set in init runs after this call has returned.
    _transform = transform;
    _renderer = renderer;
    _command.init(getGlobalZOrder());
    renderer->addCommand(&_command);
}

void DrawNode::onDraw(const Mat4& transform) {
    if (_renderer) {
        _renderer->addDrawnBatches(1);
        _renderer->addDrawnVertices(_vertices.size());
    }
    GLProgram* program = getGLProgram();
    if (!program || !program->use()) return;
    program->setUniformsForBuiltins(transform);
    gl::blendFunc(_blendFunc.src, _blendFunc.dst);
    _buffer.draw(_vertices, GL_TRIANGLES);
}

} // namespace engine
