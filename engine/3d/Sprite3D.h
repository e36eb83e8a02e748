#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/3d/AABB.h"
#include "engine/3d/Mesh.h"
#include "engine/3d/ModelData.h"
#include "engine/3d/Quaternion.h"
#include "engine/base/BlendFunc.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class Camera;
class Texture2D;

// A 3D model in the 2D scene: the meshes of a glTF 2.0 file (.gltf or .glb),
// skinned on the GPU by the model's joints, drawn with a depth test at the
// node's place in the scene's drawing order. The node's transform places the
// model's coordinates in the scene (the anchor is the bottom-left, so the
// model's origin sits at the node's position); the camera projects them.
//
// The model's nodes keep a pose (translation, rotation, scale each) that
// Animate3D changes; meshes follow it.
class Sprite3D : public Node {
public:
    // Autoreleased; null (one log line) when the file is missing or damaged.
    static Sprite3D* create(const std::string& modelPath);
    // Also sets the texture of every mesh from the file.
    static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);

    bool init() override;
    virtual bool initWithFile(const std::string& path);
    ~Sprite3D() override;

    // Every mesh's texture; a file that does not load leaves them as they are.
    void setTexture(const std::string& texturePath);
    void setTexture(Texture2D* texture);

    size_t getMeshCount() const { return _meshes.size(); }
    Mesh* getMeshByIndex(int index) const;
    // The first mesh of that name, or null.
    Mesh* getMeshByName(const std::string& name) const;

    // The visible meshes' boxes (each recomputed) merged, in the model's
    // coordinates; empty when no mesh is visible.
    AABB getAABB();

    // --- pose of the model's nodes ---------------------------------------
    const std::shared_ptr<const ModelData>& getModelData() const { return _model; }
    // -1 when no node has the name.
    int getNodeIndex(const std::string& name) const;
    void setNodeTranslation(int node, const Vec3& translation);
    void setNodeRotation(int node, const Quaternion& rotation);
    void setNodeScale(int node, const Vec3& scale);
    const ModelNode* getNodePose(int node) const;
    // Back to the model's rest pose.
    void resetPose();
    // Node to model coordinates in the current pose; identity for a bad index.
    const Mat4& getNodeModelTransform(int node);

    // --- the third dimension of the node's transform ---------------------
    // A uniform scale scales depth too; setScale(x, y) leaves it.
    void setScale(float scale) override;
    using Node::setScale;
    void setScaleZ(float scale);
    float getScaleZ() const { return _scaleZ; }
    // Turns about the model's x axis (pitch), then its y axis (yaw), in
    // degrees counter-clockwise, before the node's own 2D transform.
    void setPitchYaw(float pitch, float yaw);
    float getPitch() const { return _pitch; }
    float getYaw() const { return _yaw; }
    const Mat4& getNodeToParentTransform() const override;
    using Node::getNodeToParentTransform;

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    Sprite3D() = default;

    // The camera the model is drawn with: the running scene's default camera
    // (null without a running scene: nothing is drawn).
    virtual Camera* getCameraForDrawing();

private:
    void updatePose();
    void onDraw();

    std::shared_ptr<const ModelData> _model;
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<ModelNode> _pose;
    std::vector<Mat4> _modelTransforms;
    bool _poseDirty = true;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    float _scaleZ = 1.0f;
    float _pitch = 0.0f;
    float _yaw = 0.0f;
    mutable Mat4 _transform3D;

    CustomCommand _command;
    Mat4 _mvp;
    Renderer* _renderer = nullptr;
};

} // namespace engine
