/*
 * Finds an animation by linear search, so the first of several equal names wins.
 */
#include "engine/3d/ModelData.h"

namespace engine {

const ModelAnimation* ModelData::findAnimation(const std::string& name) const {
    for (const ModelAnimation& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

} // namespace engine
