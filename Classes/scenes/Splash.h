#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The first scene: an empty layer over the launch picture of the Java side.
// In the frame after its entering transition it builds the game scene (with
// no scene data) in a new scene, then
// switches to it no earlier than kMinimumShowMs after its own
// initialisation and tells the Java side the launch is over. Main thread
// only.
class Splash : public engine::Layer {
public:
    static constexpr int64_t kMinimumShowMs = 3000;
    // The bridge action that ends the launch picture.
    static constexpr int kActionLaunchOver = 14;

    // A scene holding one Splash layer; the scene has no child when the
    // layer cannot be made.
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Builds the game scene and schedules the switch.
    void onCreateNextScene(float dt);
    // Replaces the running scene by the game scene and ends the launch.
    void onGotoNextScene(float dt);

    int64_t getInitTimeMs() const { return initTimeMs; }
    // The built game scene until the switch, else null.
    engine::Scene* getNextScene() const { return nextScene; }

protected:
    friend class engine::Creation;
    Splash() = default;
    ~Splash() override;

private:
    int64_t initTimeMs = 0;
    engine::Scene* nextScene = nullptr; // retained until the switch
};
