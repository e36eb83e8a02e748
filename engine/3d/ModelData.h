#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/3d/AABB.h"
#include "engine/3d/Quaternion.h"
#include "engine/base/Mat4.h"
#include "engine/base/Vec3.h"

namespace engine {

// What the 3D nodes take from a model file, checked and in plain arrays.

// A node of the model's hierarchy with its rest pose; joints are nodes.
struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 translation;
    Quaternion rotation;
    Vec3 scale{1, 1, 1};
    // A node given by a matrix keeps it and takes no animation.
    bool hasMatrix = false;
    Mat4 matrix;
};

struct ModelVertex {
    float position[3];
    float texCoord[2];
    // Indices into the skin's joints and their weights (unskinned: 0, 1).
    float joints[4];
    float weights[4];
};

struct ModelMesh {
    std::string name;
    // The node the mesh hangs on; -1 when no node shows it.
    int node = -1;
    // Index into ModelData::skins, or -1 for a rigid mesh.
    int skin = -1;
    std::vector<ModelVertex> vertices;
    // Triangles.
    std::vector<uint16_t> indices;
    // The material's base-colour picture (a file next to the model), or "".
    std::string textureFile;
};

struct ModelSkin {
    std::vector<int> joints; // node indices
    std::vector<Mat4> inverseBindMatrices;
};

struct AnimationCurve {
    enum class Path { TRANSLATION, ROTATION, SCALE };
    int node = 0;
    Path path = Path::TRANSLATION;
    bool step = false;
    std::vector<float> times;  // ascending
    std::vector<float> values; // 3 (translation, scale) or 4 (rotation) per key
};

struct ModelAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimationCurve> curves;
};

struct ModelData {
    std::vector<ModelNode> nodes;
    // Node indices with every parent before its children.
    std::vector<int> order;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    const ModelAnimation* findAnimation(const std::string& name) const;
};

} // namespace engine
