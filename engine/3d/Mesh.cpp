/*
 * Draws one mesh of a model from GL buffers and computes its bounding box on the CPU. The vertices
 * themselves never change: movement comes from the matrices of getJointPalette(), which
 * calculateAABB() applies to each vertex, while drawTriangles() only supplies positions, joints
 * and weights as attributes.
 */
#include "engine/3d/Mesh.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/3d/SkinnedProgram.h"
#include "engine/3d/Sprite3D.h"
#include "engine/base/MainThread.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"

namespace engine {

Mesh::Mesh(Sprite3D& owner, const ModelMesh& data) : _owner(owner), _data(data) {}

Mesh::~Mesh() {
    // Buffer names belong to the context that made them. After a context loss the same numbers may
    // name other buffers, so they are deleted only in their own generation.
    if (_bufferGeneration == gl::contextGeneration() && gl::isContextCurrent() && isMainThread()) {
        if (_vbo) glDeleteBuffers(1, &_vbo);
        if (_ibo) glDeleteBuffers(1, &_ibo);
    }
}

void Mesh::getJointPalette(std::vector<Mat4>& palette) const {
    palette.clear();
    const ModelData& model = *_owner.getModelData();
    if (_data.skin < 0) {
        palette.push_back(_owner.getNodeModelTransform(_data.node));
        return;
    }
    // A skinned mesh is placed by its joints alone; its own node does not move it.
    const ModelSkin& skin = model.skins[size_t(_data.skin)];
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        // The palette keeps the order of skin.joints, so a vertex's joint number indexes it
        // directly. The inverse bind matrix applies first, then the joint's transform.
        palette.push_back(_owner.getNodeModelTransform(skin.joints[j]) * skin.inverseBindMatrices[j]);
    }
}

void Mesh::calculateAABB() {
    std::vector<Mat4> palette;
    getJointPalette(palette);
    _aabb.reset();
    for (const ModelVertex& v : _data.vertices) {
        const Vec3 p(v.position[0], v.position[1], v.position[2]);
        Vec3 sum;
        for (int k = 0; k < 4; ++k) {
            if (v.weights[k] == 0.0f) continue;
            sum += palette[size_t(v.joints[k])].transformPoint(p) * v.weights[k];
        }
        // The box fits the pose at the time of the call and must be computed again when the nodes
        // move.
        _aabb.updateMinMax(&sum, 1);
    }
}

void Mesh::drawTriangles() {
    if (_data.indices.empty()) return;
    // A new context generation means the old buffers are gone, so they are made and filled again
    // without deleting them.
    if (!_vbo || _bufferGeneration != gl::contextGeneration()) {
        GLuint buffers[2] = {0, 0};
        glGenBuffers(2, buffers);
        _vbo = buffers[0];
        _ibo = buffers[1];
        _bufferGeneration = gl::contextGeneration();
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_data.vertices.size() * sizeof(ModelVertex)), _data.vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_data.indices.size() * sizeof(uint16_t)), _data.indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    constexpr GLsizei stride = sizeof(ModelVertex);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, position)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, texCoord)));
    glVertexAttribPointer(skinned_program::ATTRIB_JOINTS, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, joints)));
    glVertexAttribPointer(skinned_program::ATTRIB_WEIGHTS, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ModelVertex, weights)));
    glDrawElements(GL_TRIANGLES, GLsizei(_data.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    // Left bound, these buffers would make later draws from client memory read their pointers as
    // offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace engine
