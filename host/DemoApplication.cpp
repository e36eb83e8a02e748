/*
 * Sets the design resolution before creating the scene, because DemoScene::init lays out its nodes
 * from the director's visible area. Animation and audio are stopped and resumed together.
 */
#include "DemoApplication.h"

#include "DemoScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

bool DemoApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    if (auto* view = director->getOpenGLView()) {
        view->setDesignResolutionSize(768, 1363, engine::ResolutionPolicy::NO_BORDER);
    }
    auto* scene = DemoScene::create();
    // Reports a failed start, with no scene handed to the director.
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseAll();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeAll();
}
