/*
 * Keeps the launch on screen for a minimum time and builds the game behind it. The entered layer
 * schedules onCreateNextScene, which calls onGotoNextScene directly or after the time still left.
 * Both steps share nextScene: non-null means built and waiting, null means not built yet or
 * already handed over.
 */
#include "Splash.h"

#include "P002.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

const char kCreateKey[] = "splashCreateNextScene";
const char kGotoKey[] = "splashGotoNextScene";

} // namespace

engine::Scene* Splash::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    Splash* layer = engine::createAutoreleased<Splash>([](Splash& splash) { return splash.init(); });
    if (layer != nullptr) scene->addChild(layer);
    return scene;
}

Splash::~Splash() {
    // Reached with a scene only when the layer goes away before the switch.
    if (nextScene != nullptr) nextScene->release();
}

bool Splash::init() {
    if (!engine::Layer::init()) return false;
    initTimeMs = YKUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    scheduleOnce([this](float dt) { onCreateNextScene(dt); }, 0.0f, kCreateKey);
}

void Splash::onCreateNextScene(float) {
    if (nextScene != nullptr) return;
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return;
    // Built directly, without scene data: not through the scene registry.
    engine::Node* game = P002::createSceneNode(nullptr);
    if (game != nullptr) {
        scene->addChild(game);
    } else {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "Splash", "the game scene could not be built");
    }
    nextScene = scene;
    // The scene is autoreleased, so without this reference it could be gone before a delayed
    // switch.
    nextScene->retain();

    // Started at 1000 and built by 2800, 1000 + 3000 - 2800 leaves 1200 ms, a 1.2 s wait; built at
    // 4500 it gives -500 and switches at once.
    const int64_t remainingMs = initTimeMs + kMinimumShowMs - YKUtils::millisecond();
    if (remainingMs > 0) {
        scheduleOnce([this](float dt) { onGotoNextScene(dt); }, static_cast<float>(remainingMs) / 1000.0f, kGotoKey);
    } else {
        onGotoNextScene(0.0f);
    }
}

void Splash::onGotoNextScene(float) {
    if (nextScene == nullptr) return;
    engine::Director::getInstance()->replaceScene(nextScene);
    YKUtils::callaction_void(kActionLaunchOver, "");
    nextScene->release();
    // Cleared after the release so that the destructor does not release it again.
    nextScene = nullptr;
}
