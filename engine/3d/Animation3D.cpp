/*
 * Finds named animations in model files, caches them by file and name, and samples their curves.
 * Creation asks the cache first and touches the model on a miss; failures are not cached, so the
 * next call tries again. The cache owns one reference to each entry and gives it back on
 * replacement or removal.
 */
#include "engine/3d/Animation3D.h"

#include <algorithm>

#include "engine/3d/GltfLoader.h"
#include "engine/3d/Quaternion.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"

namespace engine {

Animation3D* Animation3D::create(const std::string& file, const std::string& name) {
    Animation3DCache* cache = Animation3DCache::getInstance();
    const std::string key = Animation3DCache::keyOf(file, name);
    if (Animation3D* cached = cache->getAnimation(key)) return cached;
    std::shared_ptr<const ModelData> model = gltf::sharedModel(file);
    if (!model) return nullptr;
    const ModelAnimation* animation = model->findAnimation(name);
    if (!animation) {
        log(LOG_WARN, "Sprite3D", "no animation \"%s\" in %s", name.c_str(), file.c_str());
        return nullptr;
    }
    // The animation was found inside the model, so the shared model is handed over with it to keep
    // that pointer valid.
    auto* result = createAutoreleased<Animation3D>(noInit, model, animation);
    if (result) cache->addAnimation(key, result);
    return result;
}

// Needs at least one key, ascending times, and values packed as 3 or 4 floats per key.
void Animation3D::evaluate(const AnimationCurve& curve, float t, float* out) {
    const int width = curve.path == AnimationCurve::Path::ROTATION ? 4 : 3;
    const std::vector<float>& times = curve.times;
    // The first key after t.
    size_t next = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    // With keys at 0, 1 and 3, time 3 finds no later key and takes the last one, and time -1 takes
    // the first. A step curve holds the latest key not after t. Time 2 goes on to blend keys 1 and
    // 3 with f = 0.5.
    if (next == 0 || next == times.size() || curve.step) {
        size_t k = next == 0 ? 0 : next - 1;
        std::copy_n(&curve.values[k * size_t(width)], width, out);
        return;
    }
    const size_t prev = next - 1;
    const float span = times[next] - times[prev];
    const float f = span > 0.0f ? (t - times[prev]) / span : 0.0f;
    const float* a = &curve.values[prev * size_t(width)];
    const float* b = &curve.values[next * size_t(width)];
    // Spherical interpolation keeps the rotation at unit length, which blending the four
    // components would not.
    if (width == 4) {
        Quaternion q = Quaternion::slerp({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, f);
        out[0] = q.x;
        out[1] = q.y;
        out[2] = q.z;
        out[3] = q.w;
        return;
    }
    for (int c = 0; c < 3; ++c) out[c] = a[c] + (b[c] - a[c]) * f;
}

Animation3DCache* Animation3DCache::getInstance() {
    static Animation3DCache instance;
    return &instance;
}

Animation3D* Animation3DCache::getAnimation(const std::string& key) const {
    auto it = _animations.find(key);
    return it == _animations.end() ? nullptr : it->second;
}

void Animation3DCache::addAnimation(const std::string& key, Animation3D* animation) {
    if (!animation) return;
    // Retained before the old entry is released: if the same object is added again and the cache
    // holds its last reference, the other order would destroy it.
    animation->retain();
    auto it = _animations.find(key);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        _animations.emplace(key, animation);
    }
}

void Animation3DCache::removeAllAnimations() {
    for (auto& entry : _animations) entry.second->release();
    _animations.clear();
}

void Animation3DCache::removeUnusedAnimation() {
    for (auto it = _animations.begin(); it != _animations.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _animations.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
