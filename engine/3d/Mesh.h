#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/3d/AABB.h"
#include "engine/3d/ModelData.h"
#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

class Sprite3D;

// One mesh of a Sprite3D: its own visibility, texture and box. Owned by the
// sprite; its vertices are the model's, posed by the sprite's joints.
class Mesh {
public:
    Mesh(Sprite3D& owner, const ModelMesh& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& getName() const { return _data.name; }
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // The texture drawn on the mesh (retained; null draws white).
    void setTexture(Texture2D* texture) { _texture = texture; }
    Texture2D* getTexture() const { return _texture.get(); }

    bool isSkinned() const { return _data.skin >= 0; }
    const ModelMesh& getModelMesh() const { return _data; }

    // Recomputes the box from the vertices in the sprite's current pose, in
    // the model's coordinates.
    void calculateAABB();
    const AABB& getAABB() const { return _aabb; }

    // The matrices that place the vertices in the model's coordinates: one
    // per joint of the skin, or the mesh node's transform for a rigid mesh.
    void getJointPalette(std::vector<Mat4>& palette) const;

    // Draws the triangles with the bound program (GL context required).
    void drawTriangles();

private:
    Sprite3D& _owner;
    const ModelMesh& _data;
    bool _visible = true;
    RefPtr<Texture2D> _texture;
    AABB _aabb;
    uint32_t _vbo = 0;
    uint32_t _ibo = 0;
    uint32_t _bufferGeneration = 0;
};

} // namespace engine
