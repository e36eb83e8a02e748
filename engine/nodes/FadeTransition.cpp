/*
 * Runs a timed colour fade between two scenes and drives their life-cycle calls itself, since
 * neither is its child. Entering starts an action sequence on the colour layer, whose callbacks
 * first swap the scenes' visibility and then ask the Director to replace this scene. The resulting
 * onExit finishes off the old scene and notifies the new one.
 */
#include "engine/nodes/FadeTransition.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<FadeTransition>(
        [&](FadeTransition& t) { return t.initWithDuration(duration, scene, color); });
}

bool FadeTransition::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!scene) {
        log(LOG_ERROR, "FadeTransition", "no scene to fade to");
        return false;
    }
    if (!Scene::init()) return false;
    _duration = duration > 0 ? duration : 0;
    _color = color;
    _inScene = scene;
    Scene* running = Director::getInstance()->getRunningScene();
    // If the target is already running there is no outgoing scene, so it is not exited and cleaned
    // up as its own predecessor.
    if (running != scene) _outScene = running;
    _layer = LayerColor::create(Color4B(color, 0));
    if (!_layer) return false;
    addChild(_layer, 1);
    return true;
}

void FadeTransition::onEnter() {
    Scene::onEnter();
    if (_outScene) _outScene->onExitTransitionDidStart();
    // Entered but hidden until the layer is opaque. With a duration of 1, the swap comes after 0.5
    // and the finish after another 0.5.
    _inScene->setVisible(false);
    _inScene->onEnter();
    _layer->setOpacity(0);
    _layer->runAction(Sequence::create(FadeIn::create(_duration / 2), CallFunc::create([this] { hideOutShowIn(); }),
                                       FadeOut::create(_duration / 2), CallFunc::create([this] { finish(); })));
}

void FadeTransition::hideOutShowIn() {
    _inScene->setVisible(true);
    if (_outScene) _outScene->setVisible(false);
}

void FadeTransition::finish() {
    _inScene->setVisible(true);
    // Undoes the hiding at the swap, so a scene still held elsewhere is not left invisible.
    if (_outScene) _outScene->setVisible(true);
    // Switches at the start of the next frame; the Director exits this scene
    // and does not enter the new one again.
    Director::getInstance()->replaceScene(_inScene.get());
}

void FadeTransition::onExit() {
    Scene::onExit();
    if (_outScene) {
        _outScene->onExit();
        _outScene->cleanup();
        // Dropped only after exit and clean-up, which need the scene alive.
        _outScene = nullptr;
    }
    _inScene->onEnterTransitionDidFinish();
}

void FadeTransition::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The scenes are not children, so they have to be visited explicitly.
    if (_outScene) _outScene->visit(renderer, transform, flags);
    _inScene->visit(renderer, transform, flags);
}

} // namespace engine
