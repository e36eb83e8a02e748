/*
 * Loads a shared model, keeps this sprite's own pose of its nodes and draws its meshes through one
 * renderer command. The node setters only change _pose and set _poseDirty; updatePose() turns the
 * pose into model-space matrices when one is next asked for. Drawing has two stages: draw() picks
 * the camera, stores _mvp and _renderer and queues _command, then onDraw() issues the GL calls
 * from those stored values. The callback set in init() joins the two, so init() has to run before
 * the first draw().
 */
#include "engine/3d/Sprite3D.h"

#include <GLES2/gl2.h>

#include "engine/3d/Camera.h"
#include "engine/3d/GltfLoader.h"
#include "engine/3d/SkinnedProgram.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine/renderer/WhiteTexture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
constexpr const char* kTag = "Sprite3D";
} // namespace

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    return createAutoreleased<Sprite3D>(
        [&](Sprite3D& sprite) { return sprite.init() && sprite.initWithFile(modelPath); });
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
    Sprite3D* sprite = create(modelPath);
    if (sprite) sprite->setTexture(texturePath);
    return sprite;
}

bool Sprite3D::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _command.func = [this] { onDraw(); };
    return true;
}

// Members are destroyed in reverse order of declaration, so the meshes go before the _model that
// their references point into.
Sprite3D::~Sprite3D() = default;

bool Sprite3D::initWithFile(const std::string& path) {
    std::shared_ptr<const ModelData> model = gltf::sharedModel(path);
    // A failed load returns before anything is changed, so a model loaded earlier stays in place.
    if (!model) return false;
    // The meshes refer to data inside the old model, so they are dropped before _model lets go of
    // it.
    _meshes.clear();
    _model = std::move(model);
    _pose = _model->nodes;
    _modelTransforms.assign(_pose.size(), Mat4::IDENTITY);
    _poseDirty = true;
    for (const ModelMesh& data : _model->meshes) {
        auto mesh = std::make_unique<Mesh>(*this, data);
        if (!data.textureFile.empty()) {
            // A picture that does not load is no failure: the mesh stays without a texture and
            // onDraw() uses the white one.
            if (Texture2D* texture = TextureCache::getInstance()->addImage(data.textureFile)) mesh->setTexture(texture);
        }
        _meshes.push_back(std::move(mesh));
    }
    return true;
}

void Sprite3D::setTexture(const std::string& texturePath) {
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log(LOG_ERROR, kTag, "no texture %s", texturePath.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite3D::setTexture(Texture2D* texture) {
    for (auto& mesh : _meshes) mesh->setTexture(texture);
}

Mesh* Sprite3D::getMeshByIndex(int index) const {
    return index >= 0 && size_t(index) < _meshes.size() ? _meshes[size_t(index)].get() : nullptr;
}

Mesh* Sprite3D::getMeshByName(const std::string& name) const {
    for (const auto& mesh : _meshes) {
        if (mesh->getName() == name) return mesh.get();
    }
    return nullptr;
}

AABB Sprite3D::getAABB() {
    AABB box;
    for (auto& mesh : _meshes) {
        if (!mesh->isVisible()) continue;
        // The box depends on the current pose, so it is computed anew on each call, at a cost that
        // grows with the vertices.
        mesh->calculateAABB();
        box.merge(mesh->getAABB());
    }
    return box;
}

int Sprite3D::getNodeIndex(const std::string& name) const {
    for (size_t i = 0; i < _pose.size(); ++i) {
        if (_pose[i].name == name) return int(i);
    }
    return -1;
}

void Sprite3D::setNodeTranslation(int node, const Vec3& translation) {
    if (node < 0 || size_t(node) >= _pose.size()) return;
    // A node with hasMatrix stores the value too, but updatePose() goes by its matrix and the
    // change has no effect.
    _pose[size_t(node)].translation = translation;
    _poseDirty = true;
}

void Sprite3D::setNodeRotation(int node, const Quaternion& rotation) {
    if (node < 0 || size_t(node) >= _pose.size()) return;
    _pose[size_t(node)].rotation = rotation;
    _poseDirty = true;
}

void Sprite3D::setNodeScale(int node, const Vec3& scale) {
    if (node < 0 || size_t(node) >= _pose.size()) return;
    _pose[size_t(node)].scale = scale;
    _poseDirty = true;
}

const ModelNode* Sprite3D::getNodePose(int node) const {
    // The pointer leads into _pose, so it must not be kept across initWithFile(), which replaces
    // the contents.
    return node >= 0 && size_t(node) < _pose.size() ? &_pose[size_t(node)] : nullptr;
}

void Sprite3D::resetPose() {
    if (!_model) return;
    // The shared model is const and serves as the rest pose; only this sprite's copy is
    // overwritten.
    _pose = _model->nodes;
    _poseDirty = true;
}

const Mat4& Sprite3D::getNodeModelTransform(int node) {
    if (node < 0 || size_t(node) >= _pose.size()) return Mat4::IDENTITY;
    updatePose();
    return _modelTransforms[size_t(node)];
}

void Sprite3D::updatePose() {
    if (!_poseDirty || !_model) return;
    _poseDirty = false;
    // Parents come first in the order, so the parent's matrix already belongs to this pose. A
    // child at (0, 2, 0) under an unrotated, unscaled root at (1, 0, 0) ends up at (1, 2, 0).
    for (int index : _model->order) {
        const ModelNode& node = _pose[size_t(index)];
        Mat4 local = node.hasMatrix ? node.matrix : composeTRS(node.translation, node.rotation, node.scale);
        _modelTransforms[size_t(index)] = node.parent >= 0 ? _modelTransforms[size_t(node.parent)] * local : local;
    }
}

void Sprite3D::setScale(float scale) {
    Node::setScale(scale);
    setScaleZ(scale);
}

void Sprite3D::setScaleZ(float scale) {
    if (scale == _scaleZ) return;
    _scaleZ = scale;
    markTransformDirty();
}

void Sprite3D::setPitchYaw(float pitch, float yaw) {
    if (pitch == _pitch && yaw == _yaw) return;
    _pitch = pitch;
    _yaw = yaw;
    markTransformDirty();
}

const Mat4& Sprite3D::getNodeToParentTransform() const {
    const Mat4& flat = Node::getNodeToParentTransform();
    // Without depth scale or turns the 2D matrix is returned as it is, with no extra products.
    if (_scaleZ == 1.0f && _pitch == 0.0f && _yaw == 0.0f) return flat;
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    const Quaternion yaw = Quaternion::fromAxisAngle(Vec3(0, 1, 0), _yaw * kRadians);
    const Quaternion pitch = Quaternion::fromAxisAngle(Vec3(1, 0, 0), _pitch * kRadians);
    // The rightmost factor acts first: depth scale, pitch, yaw, then the 2D transform. With
    // _scaleZ 2, pitch 90 and yaw 0, the point (0, 0, 1) becomes (0, 0, 2) and then (0, -2, 0).
    // The returned reference is to a member that the next call overwrites.
    _transform3D = flat * composeTRS(Vec3(), yaw, Vec3(1, 1, 1)) * composeTRS(Vec3(), pitch, Vec3(1, 1, _scaleZ));
    return _transform3D;
}

Camera* Sprite3D::getCameraForDrawing() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

void Sprite3D::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || _meshes.empty()) return;
    Camera* camera = getCameraForDrawing();
    if (!camera) return;
    // The matrix is stored because the command's callback takes no arguments; onDraw() reads it
    // from here.
    _mvp = camera->getViewProjectionMatrix() * transform;
    _renderer = renderer;
    _command.init(getGlobalZOrder());
    renderer->addCommand(&_command);
}

void Sprite3D::onDraw() {
    GLProgram* program = skinned_program::get();
    // The program has to be in use before the uniforms below are set, as GL writes them to the
    // current program.
    if (!program || !program->use() || !_renderer) return;
    _renderer->prepareDepthBuffer();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    gl::blendFunc(_blend.src, _blend.dst);

    const float alpha = getDisplayedOpacity() / 255.0f;
    const Color3B& color = getDisplayedColor();
    // The blend expects premultiplied colour, so each channel is multiplied by alpha: opacity 51
    // gives 0.2, and full red becomes (0.2, 0, 0, 0.2).
    program->setUniformLocationWith4f(program->getUniformLocation(skinned_program::UNIFORM_COLOR),
                                      color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha,
                                      alpha);
    program->setUniformLocationWithMatrix4fv(program->getUniformLocation(GLProgram::UNIFORM_NAME_MVP), _mvp.m, 1);
    const int jointsLocation = program->getUniformLocation(std::string(skinned_program::UNIFORM_JOINTS) + "[0]");

    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glDisableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    glEnableVertexAttribArray(skinned_program::ATTRIB_JOINTS);
    glEnableVertexAttribArray(skinned_program::ATTRIB_WEIGHTS);
    // Declared outside the loop so that its storage can be reused from mesh to mesh.
    std::vector<Mat4> palette;
    size_t drawn = 0;
    for (auto& mesh : _meshes) {
        if (!mesh->isVisible()) continue;
        mesh->getJointPalette(palette);
        static_assert(sizeof(Mat4) == 16 * sizeof(float), "Mat4 is 16 floats");
        // The upload starts at front(), so the palette must hold at least one matrix; a rigid mesh
        // supplies its node's transform.
        program->setUniformLocationWithMatrix4fv(jointsLocation, palette.front().m, int(palette.size()));
        Texture2D* texture = mesh->getTexture() ? mesh->getTexture() : whiteTexture();
        gl::bindTexture2D(texture ? texture->getName() : 0);
        mesh->drawTriangles();
        drawn += mesh->getModelMesh().indices.size();
    }
    // The extra arrays, depth test and depth writes are switched off so that they do not carry
    // over into later drawing.
    glDisableVertexAttribArray(skinned_program::ATTRIB_JOINTS);
    glDisableVertexAttribArray(skinned_program::ATTRIB_WEIGHTS);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _renderer->addDrawnBatches(1);
    _renderer->addDrawnVertices(drawn);
}

} // namespace engine
