#pragma once

#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/renderer/ColorVertexBuffer.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Node.h"

namespace engine {

// Coloured shapes kept as triangles in the node's space and drawn in one
// call with the vertex-colour program: dots, segments with round ends,
// (convex) polygons with an optional border, rectangles.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // A band of half-width `radius` with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A one-pixel line.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    size_t getVertexCount() const { return _vertices.size(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    DrawNode() = default;

private:
    void triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void onDraw(const Mat4& transform);

    std::vector<ColorVertex> _vertices;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand _command;
    Mat4 _transform;
    Renderer* _renderer = nullptr;
    ColorVertexBuffer _buffer;
};

} // namespace engine
