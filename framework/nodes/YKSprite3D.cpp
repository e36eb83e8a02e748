/*
 * Turns a model file into a clickable, animated node. Creation loads the model and derives the
 * content size from its box; the file names recorded on the way later serve as the default
 * animation source and as the recipe for cloning. Hit testing and the debug cube both read
 * getTouchAABB(), so what is drawn is what a touch is tested against. One retained camera pointer
 * is shared by drawing, touch and debug drawing, and setCamera3d() keeps all three in step.
 */
#include "YKSprite3D.h"

#include "engine/3d/Animate3D.h"
#include "engine/3d/Animation3D.h"
#include "engine/3d/Camera.h"
#include "engine/3d/DrawNode3D.h"
#include "engine/3d/OBB.h"
#include "engine/3d/Ray.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace {
const engine::Color4F kDebugColor(0.0f, 1.0f, 0.0f, 1.0f);
} // namespace

YKSprite3D* YKSprite3D::create(const std::string& modelPath, engine::Camera* camera) {
    return engine::createAutoreleased<YKSprite3D>([&](YKSprite3D& node) {
        if (!node.init() || !node.initWithFile(modelPath, camera)) return false;
        const engine::AABB box = node.getAABB();
        // An empty box leaves the content size alone. A box from x -2 to 3 and y 0 to 4 gives a
        // content size of 5 by 4.
        if (!box.isEmpty()) node.setContentSize(engine::Size(box._max.x - box._min.x, box._max.y - box._min.y));
        return true;
    });
}

YKSprite3D* YKSprite3D::create(const std::string& modelPath, const std::string& texturePath, engine::Camera* camera) {
    YKSprite3D* node = create(modelPath, camera);
    if (!node) return nullptr;
    node->setTexture(texturePath);
    node->_textureFileName = texturePath;
    return node;
}

YKSprite3D::~YKSprite3D() {
    if (_camera) _camera->release();
}

// A failed load keeps the new camera but not the path; the destructor still releases that camera.
bool YKSprite3D::initWithFile(const std::string& path, engine::Camera* camera) {
    setCamera3d(camera);
    if (!engine::Sprite3D::initWithFile(path)) return false;
    _modelFileName = path;
    return true;
}

void YKSprite3D::setCamera3d(engine::Camera* camera) {
    if (camera == _camera) return;
    // Retaining the new camera before releasing the old one keeps the count from dropping too
    // early. The equality check above means setting the same camera twice does not retain it
    // twice.
    if (camera) camera->retain();
    if (_camera) _camera->release();
    _camera = camera;
    if (_debugDrawNode) _debugDrawNode->setCamera(_camera);
}

engine::Camera* YKSprite3D::getCameraForDrawing() {
    return _camera ? _camera : engine::Sprite3D::getCameraForDrawing();
}

engine::Action* YKSprite3D::playAnimation(float from, float duration, int repeat, bool stopAll) {
    return playAnimation("", "", from, duration, repeat, stopAll);
}

// Each failure returns before stopAllActions(), so a missing animation leaves the node's running
// actions untouched. Repeat 0 or -1 loops for ever, 3 plays three times.
engine::Action* YKSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName,
                                          float from, float duration, int repeat, bool stopAll) {
    const std::string& file = animationFile.empty() ? _modelFileName : animationFile;
    engine::Animation3D* animation = engine::Animation3D::create(file, animationName);
    if (!animation) return nullptr;
    engine::Animate3D* animate = engine::Animate3D::create(animation, from, duration);
    if (!animate) return nullptr;
    engine::Action* action = nullptr;
    if (repeat < 1) {
        action = engine::RepeatForever::create(animate);
    } else {
        action = engine::Repeat::create(animate, unsigned(repeat));
    }
    if (!action) return nullptr;
    // Stopping has to come before runAction(), or the new action would be stopped too.
    if (stopAll) stopAllActions();
    runAction(action);
    return action;
}

// The result refers to a member: a later call without a custom box overwrites it, so copy it to
// keep it.
const engine::AABB& YKSprite3D::getTouchAABB() {
    if (_useCustomTouchAABB) return _customTouchAABB;
    _touchAABB = getAABB();
    return _touchAABB;
}

void YKSprite3D::setCustomizeTouchAABB(const engine::AABB& box) {
    _customTouchAABB = box;
    _useCustomTouchAABB = true;
}

bool YKSprite3D::containsTouchLocation(engine::Touch* touch) {
    if (!touch) return false;
    engine::Camera* camera = _camera;
    if (!camera) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        camera = scene ? scene->getDefaultCamera() : nullptr;
    }
    if (!camera) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 at = touch->getLocation();
    // Depth 0 and 1 unproject to the near and far ends of the view under the touch, and the ray
    // runs from the first towards the second.
    const engine::Vec3 nearPoint = camera->unproject(window, engine::Vec3(at.x, at.y, 0.0f));
    const engine::Vec3 farPoint = camera->unproject(window, engine::Vec3(at.x, at.y, 1.0f));
    const engine::Ray ray(nearPoint, farPoint - nearPoint);
    // The OBB is a separate object, so the world transform does not alter the stored touch box.
    engine::OBB box(getTouchAABB());
    box.transform(getNodeToWorldTransform());
    return ray.intersects(box);
}

engine::Size YKSprite3D::getContentScaleSize() { return getBoundingBox().size; }

engine::Rect YKSprite3D::getContentRectInWorld() {
    engine::Node* parent = getParent();
    if (!parent) return getBoundingBox();
    // The bounding box is already in the parent's space, so the parent's transform is applied; the
    // node's own would count its position and scale twice.
    return engine::RectApplyAffineTransform(getBoundingBox(), parent->getNodeToWorldAffineTransform());
}

engine::Rect YKSprite3D::getContentRectInNode() {
    return engine::RectApplyAffineTransform(getContentRectInWorld(), getWorldToNodeAffineTransform());
}

YKBase* YKSprite3D::clone(bool withTouch, bool plainNodes) {
    YKSprite3D* copy =
        _textureFileName.empty() ? create(_modelFileName, nullptr) : create(_modelFileName, _textureFileName, nullptr);
    if (!copy) return nullptr;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, withTouch, plainNodes);
    return copy;
}

void YKSprite3D::setDebugDrawEnabled(bool enabled) {
    if (enabled == _debugDrawEnabled) return;
    _debugDrawEnabled = enabled;
    if (enabled) {
        if (!_debugDrawNode) {
            _debugDrawNode = engine::DrawNode3D::create();
            _debugDrawNode->setCamera(_camera);
            addChild(_debugDrawNode);
        }
        scheduleUpdate();
        return;
    }
    // The child list holds the draw node, so the pointer must be cleared once it is removed. The
    // update stays scheduled, and update() returns early on the flag.
    if (_debugDrawNode) {
        removeChild(_debugDrawNode, true);
        _debugDrawNode = nullptr;
    }
}

void YKSprite3D::update(float dt) {
    engine::Sprite3D::update(dt);
    if (!_debugDrawEnabled || !_debugDrawNode) return;
    // Clearing comes before the empty check, so a box that becomes empty leaves no old cube
    // behind.
    _debugDrawNode->clear();
    const engine::AABB& box = getTouchAABB();
    if (box.isEmpty()) return;
    engine::Vec3 corners[8];
    box.getCorners(corners);
    _debugDrawNode->drawCube(corners, kDebugColor);
}

void YKSprite3D::onEnter() {
    // The mixin's hook runs before the engine's step, here and in onExit() alike.
    doOnEnter();
    engine::Sprite3D::onEnter();
}

void YKSprite3D::onExit() {
    doOnExit();
    engine::Sprite3D::onExit();
}

void YKSprite3D::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    engine::Sprite3D::draw(renderer, transform, flags);
}
