/*
 * Sets up a window-sized root node and lazily makes one default camera, which the scene retains
 * until its destructor releases it.
 */
#include "engine/scene/Scene.h"

#include "engine/3d/Camera.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>([](Scene& scene) { return scene.init(); });
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Scene::~Scene() {
    if (_defaultCamera) _defaultCamera->release();
}

Camera* Scene::getDefaultCamera() {
    const Size window = Director::getInstance()->getWinSize();
    if (!_defaultCamera) {
        _defaultCamera = Camera::createDefault(window);
        _defaultCamera->retain();
    } else if (window != _defaultCameraWindow) {
        // Sets up the existing camera again instead of replacing it, so pointers returned earlier
        // stay valid after a resize.
        _defaultCamera->initDefault(window);
    }
    _defaultCameraWindow = window;
    return _defaultCamera;
}

} // namespace engine
