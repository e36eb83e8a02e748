#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class Label;
class LayerColor;
class Node;
class Sprite;
class Touch;
} // namespace engine

// The host's demo: a shaded background, four coloured squares that can be
// dragged (the held one grows), one of them spinning, a marker that jumps
// to every touch elsewhere, and a label that tells what the finger does.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;
    void update(float dt) override;

private:
    engine::LayerColor* squareAt(const engine::Touch* touch) const;

    std::vector<engine::LayerColor*> _squares; // children, so kept alive by the scene
    engine::Sprite* _marker = nullptr;
    engine::Label* _status = nullptr;
    engine::LayerColor* _dragged = nullptr;
    int _touches = 0;
};
