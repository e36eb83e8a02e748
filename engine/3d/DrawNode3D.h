#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec3.h"
#include "engine/renderer/ColorVertexBuffer.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class Camera;

// One-pixel 3D lines in the node's coordinates, drawn through a camera over
// whatever is drawn before them (no depth test: it is a debugging aid).
class DrawNode3D : public Node {
public:
    static DrawNode3D* create();
    bool init() override;

    void drawLine(const Vec3& from, const Vec3& to, const Color4F& color);
    // The twelve edges of a box from its eight corners, in the order of
    // AABB::getCorners: each face's four edges and the four joining them.
    void drawCube(const Vec3* vertices, const Color4F& color);
    void clear() { _vertices.clear(); }
    size_t getVertexCount() const { return _vertices.size(); }

    // The camera it is drawn with (retained); null: the running scene's default camera.
    void setCamera(Camera* camera);
    Camera* getCamera() const { return _camera.get(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    DrawNode3D() = default;

private:
    void onDraw();

    std::vector<ColorVertex> _vertices;
    RefPtr<Camera> _camera;
    CustomCommand _command;
    Mat4 _mvp;
    Renderer* _renderer = nullptr;
    ColorVertexBuffer _buffer;
};

} // namespace engine
