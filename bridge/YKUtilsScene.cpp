#include "YKUtils.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/FadeTransition.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"

namespace {

YKUtils::ContentRectQuery s_contentRectQuery;

engine::Vec2 contentCentre(engine::Node* node) {
    engine::Rect rect;
    if (s_contentRectQuery && s_contentRectQuery(node, rect)) {
        return {rect.getMidX(), rect.getMidY()};
    }
    const engine::Size& size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

} // namespace

void YKUtils::setContentRectQuery(ContentRectQuery query) { s_contentRectQuery = std::move(query); }

engine::ParticleSystemQuad* YKUtils::playParticle(const std::string& plist, engine::Node* parent, int zOrder,
                                                  bool autoRemove, bool atCentre, const engine::Vec2& position,
                                                  float scale, float rotation) {
    if (parent == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "playParticle without a parent", plist.c_str());
        return nullptr;
    }
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(plist);
    if (particle == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "playParticle cannot load", plist.c_str());
        return nullptr;
    }
    particle->setAutoRemoveOnFinish(autoRemove);
    particle->setPosition(atCentre ? contentCentre(parent) : position);
    particle->setScale(scale);
    particle->setRotation(rotation);
    parent->addChild(particle, zOrder, plist);
    return particle;
}

void YKUtils::showScene(engine::Scene* scene, float t) {
    if (scene == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "showScene", "no scene");
        return;
    }
    if (t != 0.0f) {
        showScene(engine::FadeTransition::create(t, scene));
        return;
    }
    engine::Director::getInstance()->replaceScene(scene);
}

void YKUtils::showScene(engine::Scene* transition) {
    if (transition == nullptr) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "showScene", "no scene");
        return;
    }
    engine::Director::getInstance()->replaceScene(transition);
}
