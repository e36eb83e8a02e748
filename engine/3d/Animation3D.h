#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/3d/ModelData.h"
#include "engine/base/Ref.h"

namespace engine {

// One named animation of a model file: key-framed translation, rotation and
// scale curves of the model's nodes. Shares the file's loaded model.
class Animation3D : public Ref {
public:
    // Through Animation3DCache: the cached animation of (file, name), else
    // loaded and cached. Null when the file does not load or has no
    // animation of that name. Autoreleased.
    static Animation3D* create(const std::string& file, const std::string& name);

    const std::string& getName() const { return _animation->name; }
    float getDuration() const { return _animation->duration; }
    const ModelAnimation& getModelAnimation() const { return *_animation; }
    // The model the curves' node indices refer to.
    const std::shared_ptr<const ModelData>& getModelData() const { return _model; }

    // A curve's value at time t (seconds), holding the end keys outside them:
    // 3 floats for translation and scale, 4 (a quaternion) for rotation.
    static void evaluate(const AnimationCurve& curve, float t, float* out);

private:
    friend class Creation;
    Animation3D(std::shared_ptr<const ModelData> model, const ModelAnimation* animation)
        : _model(std::move(model)), _animation(animation) {}

    std::shared_ptr<const ModelData> _model;
    const ModelAnimation* _animation;
};

// The loaded 3D animations by file and name, each retained until removed or
// until the process ends.
class Animation3DCache {
public:
    static Animation3DCache* getInstance();
    ~Animation3DCache() { removeAllAnimations(); }
    Animation3DCache(const Animation3DCache&) = delete;
    Animation3DCache& operator=(const Animation3DCache&) = delete;

    Animation3D* getAnimation(const std::string& key) const;
    void addAnimation(const std::string& key, Animation3D* animation);
    void removeAllAnimations();
    // Drops the animations nothing else holds.
    void removeUnusedAnimation();

    static std::string keyOf(const std::string& file, const std::string& name) { return file + "#" + name; }

private:
    Animation3DCache() = default;
    std::map<std::string, Animation3D*> _animations;
};

} // namespace engine
