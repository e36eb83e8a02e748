#pragma once

#include <string>

#include "framework/base/YKBase.h"
#include "engine/3d/AABB.h"
#include "engine/3d/Sprite3D.h"

namespace engine {
class Action;
class Camera;
class DrawNode3D;
} // namespace engine

// The framework's 3D model: an engine Sprite3D with the YKBase mixin, so a
// model can be clicked, dragged and cloned like the other framework nodes.
// A touch hits when the ray from the camera through the touch point meets
// the touch box (the visible meshes' boxes, or a box set by hand) placed by
// the node's transform. The camera is the node's own, else the running
// scene's default camera; with neither nothing hits. The node is drawn with
// the same camera. Debug drawing shows the touch box as a green wire cube.
class YKSprite3D : public engine::Sprite3D, public YKBase {
public:
    // Autoreleased; null when the model cannot be loaded. The content size
    // becomes the size of the model's box (x and y).
    static YKSprite3D* create(const std::string& modelPath, engine::Camera* camera);
    // Also sets the texture file on the model and remembers its name.
    static YKSprite3D* create(const std::string& modelPath, const std::string& texturePath, engine::Camera* camera);

    ~YKSprite3D() override;

    using engine::Sprite3D::initWithFile;
    // Takes the camera first, then loads the model; the path is remembered
    // once it loaded.
    virtual bool initWithFile(const std::string& path, engine::Camera* camera);
    virtual engine::Camera* getCamera3d() const { return _camera; }
    // Retains the new camera and releases the old one.
    virtual void setCamera3d(engine::Camera* camera);

    // The model file's animation that has no name.
    virtual engine::Action* playAnimation(float from, float duration, int repeat, bool stopAll);
    // The animation `name` of `animationFile` (the model file when "")
    // through the 3D animation cache, over [from, from + duration]; repeat
    // below 1 plays it for ever, else repeat times; stopAll stops every
    // running action of the node first. Runs and returns the action, or null
    // (running nothing) when there is no such animation.
    virtual engine::Action* playAnimation(const std::string& animationFile, const std::string& animationName,
                                          float from, float duration, int repeat, bool stopAll);

    bool containsTouchLocation(engine::Touch* touch) override;
    // A model has no picture to load or swap: these do nothing.
    void loadSpriteTexture(bool async) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const char* suffix, const char* text, bool async) override {}
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override {}
    // The size of the node's bounding box.
    engine::Size getContentScaleSize() override;
    // The bounding box in world space, and from there in the node's space.
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectInNode() override;
    // The same model (and texture file), no camera, YKBase's properties and
    // children, the same opacity and colour.
    YKBase* clone(bool withTouch, bool plainNodes) override;

    // The custom box when one is set, else the visible meshes' boxes merged
    // (recomputed now); in the model's coordinates.
    const engine::AABB& getTouchAABB();
    void setCustomizeTouchAABB(const engine::AABB& box);
    void cancelCustomizeTouchAABB() { _useCustomTouchAABB = false; }

    const std::string& getModelFileName() const { return _modelFileName; }
    const std::string& getModelTextureFileName() const { return _textureFileName; }
    bool isDebugDrawEnabled() const { return _debugDrawEnabled; }
    // On: a draw node child (made once per switch-on) and the per-frame
    // update; off: the draw node is removed and forgotten.
    void setDebugDrawEnabled(bool enabled);
    engine::DrawNode3D* getDebugDrawNode() const { return _debugDrawNode; }

    void onEnter() override;
    void onExit() override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    // Redraws the debug cube around the current touch box.
    void update(float dt) override;

    int getYKInstanceType() const override { return TYPE_SPRITE3D; }

protected:
    friend class engine::Creation;
    YKSprite3D() = default;
    engine::Camera* getCameraForDrawing() override;

private:
    std::string _modelFileName;
    std::string _textureFileName;
    bool _debugDrawEnabled = false;
    engine::DrawNode3D* _debugDrawNode = nullptr;
    engine::AABB _touchAABB;
    engine::AABB _customTouchAABB;
    bool _useCustomTouchAABB = false;
    engine::Camera* _camera = nullptr;
};
