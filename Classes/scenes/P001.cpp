/*
 * Builds the welcome scene from its JSON layout and ties the layout's named nodes to their
 * handlers. Creation runs init, which loads the layout through the overridden initSceneJson, and
 * that ends by drawing the sound icon. A name the layout lacks just leaves its feature out, and
 * the scene is still built. The start button shows a new game scene; the sound button flips the
 * mute setting held by YKUtils and redraws its icon from it.
 */
#include "P001.h"

#include <string>

#include "Classes/app/Common.h"
#include "Classes/app/GameScale.h"
#include "Classes/scenes/P002.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKUtils.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "framework/nodes/YKSprite.h"

namespace {

constexpr const char* kButtonSound = "Common:button";

void onClick(YKLayerJsonEx* layout, const char* name, std::function<void()> handler) {
    if (YKBase* button = layout->getSubBase(name)) {
        button->setOnClick([handler = std::move(handler)](engine::Node*, YKTouchEvent*) {
            // The click sound is requested before the handler runs, so the sound button's click
            // still falls under the mute setting in force before the flip.
            Common::sound.play(kButtonSound);
            handler();
        });
    }
}

void showGameScene() {
    engine::Node* game = P002::createSceneNode(nullptr);
    engine::Scene* scene = engine::Scene::create();
    // P002 comes back null when its layout or board cannot be made; the welcome scene then stays
    // on screen.
    if (!game || !scene) return;
    scene->addChild(game);
    YKUtils::showScene(scene, P001::START_FADE_SECONDS);
}

} // namespace

engine::Node* P001::createSceneNode(void* data) {
    return engine::createAutoreleased<P001>([&](P001& scene) {
        scene.sceneData = data;
        return scene.init();
    });
}

bool P001::init() {
    colorLayer = nullptr;
    if (!PBase::init()) return false;
    initSceneJson(LAYOUT);
    return true;
}

void P001::initSceneJson(const char* file) {
    PBase::initSceneJson(file);
    YKLayerJsonEx* layout = getLayerJson();
    if (!layout) return;
    onClick(layout, "start", showGameScene);
    onClick(layout, "sound", [this] {
        YKUtils::setIsEffectMute(!YKUtils::getIsEffectMute());
        refreshSound();
    });
    if (engine::Node* logo = layout->getSubNode("logo")) {
        const engine::Rect visible = Common::getVisibleRect();
        const engine::Vec2 top(visible.origin.x + visible.size.width * 0.5f, visible.origin.y + visible.size.height);
        // The point is in world space while setPosition works in the parent's space, hence the
        // conversion.
        if (engine::Node* parent = logo->getParent()) logo->setPosition(parent->convertToNodeSpace(top));
    }
    if (engine::Node* bg = layout->getSubNode("bg")) bg->setScale(1.0f / TO_SCALE_HEIGHT);
    if (engine::Label* score = layout->getSubLabel("score"))
        score->setString(std::to_string(PUtils::getGameMaxScore()));
    onClick(layout, "like", [] { Common::jumpRate(); });
    onClick(layout, "email", [] { Common::showContactEmail(); });
    refreshSound();
}

void P001::refreshSound() {
    YKLayerJsonEx* layout = getLayerJson();
    YKSprite* sound = layout ? layout->getSubSprite("sound") : nullptr;
    if (!sound) return;
    sound->loadSpriteTexture(YKUtils::getIsEffectMute() ? SOUND_OFF_ICON : SOUND_ON_ICON, false, true);
}
