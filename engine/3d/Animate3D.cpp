/*
 * Plays part of a 3D animation by writing sampled curve values into a sprite's nodes. Starting
 * resolves every curve to a node index once, and each update turns progress into an animation time
 * and poses those nodes. The list of node indices runs parallel to the animation's curves, which
 * is how update pairs them.
 */
#include "engine/3d/Animate3D.h"

#include <algorithm>

#include "engine/3d/Sprite3D.h"
#include "engine/base/CreateAutoreleased.h"

namespace engine {

Animate3D* Animate3D::create(Animation3D* animation) {
    // A null animation gets a zero duration here and is then refused by initWithAnimation.
    return create(animation, 0.0f, animation ? animation->getDuration() : 0.0f);
}

Animate3D* Animate3D::create(Animation3D* animation, float fromTime, float duration) {
    return createAutoreleased<Animate3D>(
        [&](Animate3D& action) { return action.initWithAnimation(animation, fromTime, duration); });
}

bool Animate3D::initWithAnimation(Animation3D* animation, float fromTime, float duration) {
    if (!animation) return false;
    _animation = animation;
    _from = std::max(0.0f, fromTime);
    return initWithDuration(duration);
}

void Animate3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Another kind of node leaves this null, and update then returns at once.
    _sprite = dynamic_cast<Sprite3D*>(target);
    _curveNodes.clear();
    if (!_sprite || !_sprite->getModelData()) return;
    // Curves of the sprite's own file name its nodes by index; those of
    // another file by the nodes' names.
    const bool sameModel = _sprite->getModelData() == _animation->getModelData();
    const ModelData& source = *_animation->getModelData();
    for (const AnimationCurve& curve : _animation->getModelAnimation().curves) {
        int node = sameModel ? curve.node : _sprite->getNodeIndex(source.nodes[size_t(curve.node)].name);
        const ModelNode* pose = _sprite->getNodePose(node);
        // Curves that cannot be applied get -1 instead of being skipped, as a missing entry would
        // shift all later curves onto wrong nodes. Nodes that carry a matrix are left as they are.
        _curveNodes.push_back(pose && !pose->hasMatrix ? node : -1);
    }
}

void Animate3D::stop() {
    _sprite = nullptr;
    ActionInterval::stop();
}

void Animate3D::update(float t) {
    if (!_sprite) return;
    const float f = _backwards ? 1.0f - t : t;
    // From 2 for 4 seconds, progress 0.25 samples second 3 forwards and second 5 backwards; in an
    // animation 4.5 seconds long the latter is held at 4.5.
    const float time = std::min(_from + f * getDuration(), _animation->getDuration());
    const auto& curves = _animation->getModelAnimation().curves;
    float value[4];
    for (size_t i = 0; i < curves.size() && i < _curveNodes.size(); ++i) {
        const int node = _curveNodes[i];
        if (node < 0) continue;
        Animation3D::evaluate(curves[i], time, value);
        switch (curves[i].path) {
        case AnimationCurve::Path::TRANSLATION:
            _sprite->setNodeTranslation(node, Vec3(value[0], value[1], value[2]));
            break;
        case AnimationCurve::Path::ROTATION:
            _sprite->setNodeRotation(node, {value[0], value[1], value[2], value[3]});
            break;
        case AnimationCurve::Path::SCALE: _sprite->setNodeScale(node, Vec3(value[0], value[1], value[2])); break;
        }
    }
}

Animate3D* Animate3D::clone() const {
    Animate3D* copy = create(_animation.get(), _from, getDuration());
    if (copy) copy->_backwards = _backwards;
    return copy;
}

Animate3D* Animate3D::reverse() const {
    Animate3D* copy = clone();
    // The flag is flipped, not set, so reversing twice plays forwards again.
    if (copy) copy->_backwards = !_backwards;
    return copy;
}

} // namespace engine
