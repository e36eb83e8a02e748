#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;

// Replaces the running scene through a colour (black by default): the
// colour fades in over half the duration, the scenes swap, the colour fades
// out. The old scene gets exit-transition, the new one enters, the old one
// exits with clean-up, the new one gets transition-finished. Touches are
// ignored while it runs (it is a transition scene).
// Use: Director::getInstance()->replaceScene(FadeTransition::create(t, next)).
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    bool isTransitionScene() const override { return true; }
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }

    void onEnter() override;
    void onExit() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Creation;
    FadeTransition() = default;

private:
    void hideOutShowIn();
    void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    LayerColor* _layer = nullptr; // a child
    float _duration = 0;
    Color3B _color;
};

} // namespace engine
